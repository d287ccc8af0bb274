#include "CardArt.h"

#include <algorithm>

namespace cardgen {

namespace {

// The scene's window inside the white margin; all positions are whole
// pixels and all arithmetic is integer, so the picture is the same bytes on
// every machine.
constexpr int SceneLeft = 4;
constexpr int SceneTop = 4;
constexpr int SceneRight = CardWidth - 5; // inclusive
constexpr int SceneBottom = CardHeight - 5;
constexpr int Horizon = 50;

// clang-format off
const Art Cloud = {
    "...kkk.....",
    "..kwwwkkk..",
    ".kwwwwwwwk.",
    "kwwwwwwwwwk",
    ".kkkkkkkkk.",
};

const Art Gull = {
    "k...k",
    ".k.k.",
    "..k..",
};

// A small boat with a white sail out on the water.
const Art Boat = {
    "....k....",
    "....kk...",
    "....kwk..",
    "....kwwk.",
    "....kwwwk",
    "....kwwwk",
    "....kkkkk",
    "kkkkkkkkk",
    ".krrrrrk.",
    "..kkkkk..",
};
// clang-format on

// 4 x 4 Bayer matrix: a pixel takes the second colour when its entry is
// below the level (0 to 16), which spreads that colour evenly.
bool Dither(int x, int y, int level) {
    static const int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return Bayer[y % 4][x % 4] < level;
}

// Where the water meets the sand, a gentle wave along the width.
int Shoreline(int x) {
    static const int Wave[] = {0, 1, 1, 2, 2, 2, 1, 1, 0, 0, -1, -1, -1, -1, 0, 0};
    return 68 + Wave[(x / 4) % 16];
}

// Calls paint(x, y) for every pixel of the disc; r * r + r rounds the rim
// the way pixel artists draw small circles.
template <typename Paint> void ForDisc(int cx, int cy, int r, Paint paint) {
    for (int y = cy - r; y <= cy + r; ++y) {
        for (int x = cx - r; x <= cx + r; ++x) {
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r) {
                paint(x, y);
            }
        }
    }
}

void FillDisc(Canvas& c, int cx, int cy, int r, Colour colour) {
    ForDisc(cx, cy, r, [&](int x, int y) { c.Set(x, y, colour); });
}

struct Point {
    int x;
    int y;
};

// Point t/n of the way along the quadratic Bezier curve a-b-c, rounded.
Point Bezier(Point a, Point b, Point c, int t, int n) {
    const int u = n - t;
    const int d = n * n;
    auto mix = [&](int pa, int pb, int pc) {
        const int v = u * u * pa + 2 * u * t * pb + t * t * pc;
        return (v + d / 2) / d;
    };
    return {mix(a.x, b.x, c.x), mix(a.y, b.y, c.y)};
}

// A curve of discs whose radius goes from r0 to r1 along it.
void Stroke(Canvas& c, Point a, Point b, Point e, int r0, int r1, Colour colour) {
    constexpr int Steps = 64;
    for (int t = 0; t <= Steps; ++t) {
        const Point p = Bezier(a, b, e, t, Steps);
        FillDisc(c, p.x, p.y, (r0 * (Steps - t) + r1 * t + Steps / 2) / Steps, colour);
    }
}

void DrawSky(Canvas& c) {
    c.FillRect(SceneLeft, SceneTop, SceneRight - SceneLeft + 1, Horizon - SceneTop, Colour::Cyan);
}

void DrawSun(Canvas& c) {
    constexpr int Cx = 57;
    constexpr int Cy = 13;
    const Point rays[] = {{0, -10}, {7, -7}, {10, 0}, {7, 7}, {0, 10}, {-7, 7}, {-10, 0}, {-7, -7}};
    for (const Point& ray : rays) {
        for (int step = 7; step <= 8; ++step) {
            c.Set(Cx + ray.x * step / 10, Cy + ray.y * step / 10, Colour::Yellow);
        }
    }
    FillDisc(c, Cx, Cy, 5, Colour::Yellow);
}

// Deep blue far out, turning turquoise towards the beach.
void DrawSea(Canvas& c) {
    for (int y = Horizon; y <= SceneBottom; ++y) {
        for (int x = SceneLeft; x <= SceneRight; ++x) {
            const int level = std::min(16, (y - Horizon) * 16 / (Shoreline(x) - Horizon + 4));
            c.Set(x, y, Dither(x, y, level) ? Colour::Cyan : Colour::Blue);
        }
    }
}

// Foam where the waves break, then sand: pale where the water has just
// drawn back, plain further up and grainy in the foreground.
void DrawSand(Canvas& c) {
    for (int x = SceneLeft; x <= SceneRight; ++x) {
        const int shore = Shoreline(x);
        c.Set(x, shore - 2, Dither(x, shore - 2, 8) ? Colour::White : Colour::Cyan);
        c.Set(x, shore - 1, Colour::White);
        for (int y = shore; y <= SceneBottom; ++y) {
            const int depth = y - shore;
            Colour colour = Colour::Yellow;
            if (depth < 6 && Dither(x, y, 6 - depth)) {
                colour = Colour::White;
            } else if (depth > 12 && Dither(x + 2, y + 1, std::min(2, (depth - 10) / 3))) {
                colour = Colour::Red;
            }
            c.Set(x, y, colour);
        }
    }
}

// The trunk: stamped discs in alternating bands of red and dithered orange,
// which read as the rings of a palm's bark.
void DrawTrunk(Canvas& c, Point base, Point bend, Point crown) {
    constexpr int Steps = 64;
    Stroke(c, base, bend, crown, 4, 2, Colour::Black);
    for (int t = 0; t <= Steps; ++t) {
        const Point p = Bezier(base, bend, crown, t, Steps);
        const int r = (3 * (Steps - t) + 1 * t + Steps / 2) / Steps;
        const bool ring = (t / 4) % 2 == 1;
        ForDisc(p.x, p.y, r, [&](int x, int y) {
            c.Set(x, y, ring || !Dither(x, y, 8) ? Colour::Red : Colour::Yellow);
        });
    }
}

void DrawPalm(Canvas& c) {
    const Point crown = {40, 30};
    DrawTrunk(c, {18, 88}, {17, 52}, crown);
    // Fronds: each a drooping curve from the crown, outlined in black.
    const Point fronds[][2] = {{{30, 16}, {12, 30}}, {{38, 14}, {22, 16}}, {{46, 14}, {60, 22}},
                               {{56, 24}, {63, 40}}, {{32, 26}, {20, 44}}, {{46, 30}, {50, 46}}};
    for (const auto& frond : fronds) {
        Stroke(c, crown, frond[0], frond[1], 3, 1, Colour::Black);
    }
    for (const auto& frond : fronds) {
        Stroke(c, crown, frond[0], frond[1], 2, 0, Colour::Green);
    }
    // The midrib of each frond, leaving the crown itself green.
    constexpr int Steps = 64;
    for (const auto& frond : fronds) {
        for (int t = 12; t < Steps - 8; ++t) {
            const Point p = Bezier(crown, frond[0], frond[1], t, Steps);
            c.Set(p.x, p.y, Colour::Black);
        }
    }
    for (const Point nut : {Point{37, 33}, Point{42, 34}, Point{39, 36}}) {
        FillDisc(c, nut.x, nut.y, 1, Colour::Black);
        c.Set(nut.x, nut.y, Colour::Red);
    }
}

} // namespace

Canvas DrawCardBack() {
    Canvas back(CardWidth, CardHeight, Colour::White);
    DrawSky(back);
    DrawSun(back);
    DrawSea(back);
    DrawSand(back);
    back.Draw(Cloud, 6, 8);
    back.Draw(Gull, 27, 8);
    back.Draw(Gull, 34, 5);
    back.Draw(Boat, 50, 46);
    DrawPalm(back);
    back.FrameRect(SceneLeft - 1, SceneTop - 1, SceneRight - SceneLeft + 3,
                   SceneBottom - SceneTop + 3, Colour::Black);
    back.FrameRect(0, 0, CardWidth, CardHeight, Colour::Black);
    return back;
}

} // namespace cardgen
