/*
 * Paints the icon in two layers on a see-through canvas: four card suit signs first, then a rimmed
 * number over their inner parts. The digits are prepared on a canvas of their own, because the rim
 * is found by looking at neighbouring digit pixels and the signs must not disturb that test.
 * Pixels that neither layer paints stay Transparent.
 */
#include "IconArt.h"

namespace cardgen {

namespace {

// clang-format off
const Art Spade = {
    "......##......",
    ".....####.....",
    "....######....",
    "...########...",
    "..##########..",
    ".############.",
    "##############",
    "##############",
    "##############",
    ".#####..#####.",
    "..###.##.###..",
    "......##......",
    ".....####.....",
    "...########...",
};

const Art Heart = {
    ".####....####.",
    "######..######",
    "##############",
    "##############",
    "##############",
    "##############",
    ".############.",
    "..##########..",
    "...########...",
    "....######....",
    ".....####.....",
    "......##......",
};

const Art Two = {
    ".######.",
    "########",
    "##....##",
    "......##",
    ".....###",
    "....###.",
    "...###..",
    "..###...",
    ".###....",
    "###.....",
    "########",
    "########",
};

const Art Four = {
    ".....##.",
    "....###.",
    "...####.",
    "..##.##.",
    ".##..##.",
    "##...##.",
    "########",
    "########",
    ".....##.",
    ".....##.",
    ".....##.",
    ".....##.",
};
// clang-format on

// The signs two by two, each heart with a glint of white.
void DrawSigns(Canvas& icon) {
    // Each glint is set after its sign is drawn, since it replaces a pixel inside the filled
    // shape.
    icon.Draw(Spade, 1, 1, Colour::Black);
    icon.Set(4, 7, Colour::Silver);
    // A heart has 12 rows to the spade's 14, so the one beside the spade starts at row 2 instead
    // of 1 and both are centred on the same height.
    const struct {
        int x, y;
        Colour colour;
    } hearts[] = {{17, 2, Colour::Red}, {1, 18, Colour::Maroon}, {17, 18, Colour::Purple}};
    for (const auto& heart : hearts) {
        icon.Draw(Heart, heart.x, heart.y, heart.colour);
        icon.Set(heart.x + 2, heart.y + 1, Colour::White);
    }
}

// "24" in yellow with a one-pixel black rim, so that the digits stand out
// from the signs behind them.
void DrawNumber(Canvas& icon) {
    Canvas digits(IconSize, IconSize, Colour::Transparent);
    digits.Draw(Two, 6, 10, Colour::Yellow);
    digits.Draw(Four, 18, 10, Colour::Yellow);
    // The bounds test is needed because the neighbour search below steps to -1 and to IconSize at
    // the canvas edges.
    auto isDigit = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < IconSize && y < IconSize &&
               digits.At(x, y) == Colour::Yellow;
    };
    for (int y = 0; y < IconSize; ++y) {
        for (int x = 0; x < IconSize; ++x) {
            bool nearDigit = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The search includes the pixel itself, so digit pixels pass as well as those
                    // touching one, even diagonally. At the cut corner of the 2, (6, 10) is empty
                    // but touches (7, 10) and turns black, while (5, 9) touches nothing and keeps
                    // the sign layer.
                    nearDigit = nearDigit || isDigit(x + dx, y + dy);
                }
            }
            if (nearDigit) {
                icon.Set(x, y, isDigit(x, y) ? Colour::Yellow : Colour::Black);
            }
        }
    }
}

} // namespace

// The number must come second, or the signs would cover its digits and rim.
Canvas DrawIcon() {
    Canvas icon(IconSize, IconSize, Colour::Transparent);
    DrawSigns(icon);
    DrawNumber(icon);
    return icon;
}

} // namespace cardgen
