/*
 * Holds pixels row by row in one vector and draws text art onto them. Shapes and art all reach the
 * pixels through Set, which clips at the edges, while At refuses to read outside. Art is checked
 * for equal row lengths by ArtWidth before it is drawn, and its letters become palette colours in
 * ColourOfLetter.
 */
#include "Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace cardgen {

namespace {

// Indexed by the value of Colour, so the order must stay that of the enumerators.
constexpr Rgb Palette[PaletteSize] = {
    {0x00, 0x00, 0x00}, {0x80, 0x00, 0x00}, {0x00, 0x80, 0x00}, {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80}, {0x80, 0x00, 0x80}, {0x00, 0x80, 0x80}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0xFF, 0x00, 0x00}, {0x00, 0xFF, 0x00}, {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF}, {0xFF, 0x00, 0xFF}, {0x00, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF},
};

// Lower case for the eight pure colours the cards use, upper case and other
// letters for the dark shades that only the icon needs.
Colour ColourOfLetter(char letter, Colour ink) {
    // '.' has no case because Draw skips it beforehand; reaching here with it would throw like any
    // unknown letter.
    switch (letter) {
    case '#':
        return ink;
    case 'k':
        return Colour::Black;
    case 'w':
        return Colour::White;
    case 'r':
        return Colour::Red;
    case 'y':
        return Colour::Yellow;
    case 'g':
        return Colour::Green;
    case 'c':
        return Colour::Cyan;
    case 'b':
        return Colour::Blue;
    case 'm':
        return Colour::Magenta;
    case 'R':
        return Colour::Maroon;
    case 'G':
        return Colour::DarkGreen;
    case 'o':
        return Colour::Olive;
    case 'n':
        return Colour::Navy;
    case 'p':
        return Colour::Purple;
    case 't':
        return Colour::Teal;
    case 's':
        return Colour::Silver;
    case 'a':
        return Colour::Grey;
    default:
        throw std::invalid_argument(std::string("unknown colour letter '") + letter + "'");
    }
}

} // namespace

Rgb PaletteRgb(Colour c) {
    const auto index = static_cast<int>(c);
    // Transparent is 16, one past the table, and must be stopped before the lookup.
    if (index >= PaletteSize) {
        throw std::invalid_argument("transparent pixel has no colour");
    }
    return Palette[index];
}

// Draw indexes every row up to this width, so a ragged row throws here instead of being read past
// its end. Empty art has width 0.
int ArtWidth(const Art& art) {
    const int width = art.empty() ? 0 : static_cast<int>(art.front().size());
    for (const auto& row : art) {
        if (static_cast<int>(row.size()) != width) {
            throw std::invalid_argument("art rows differ in length: " + row);
        }
    }
    return width;
}

Art MirrorHalf(const Art& leftHalf) {
    Art full;
    full.reserve(leftHalf.size());
    for (const auto& row : leftHalf) {
        // Starting at rbegin() + 1 leaves out the centre column, so it is not doubled: "abc"
        // becomes "abcba", and a width of w becomes 2w - 1. Each row needs at least one character.
        std::string right(row.rbegin() + 1, row.rend());
        full.push_back(row + right);
    }
    return full;
}

Art Rotate180(const Art& art) {
    // Reversing the order of the rows and then each row's characters makes a half turn, not a
    // mirror image.
    Art turned(art.rbegin(), art.rend());
    for (auto& row : turned) {
        std::reverse(row.begin(), row.end());
    }
    return turned;
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

Colour Canvas::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("pixel outside the canvas");
    }
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::Set(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[static_cast<size_t>(y * width_ + x)] = c;
    }
}

// A width or height of zero or less paints nothing.
void Canvas::FillRect(int x, int y, int w, int h, Colour c) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            Set(col, row, c);
        }
    }
}

// Four one-pixel strips inside the rectangle; the corners are painted twice and the interior is
// left alone.
void Canvas::FrameRect(int x, int y, int w, int h, Colour c) {
    FillRect(x, y, w, 1, c);
    FillRect(x, y + h - 1, w, 1, c);
    FillRect(x, y, 1, h, c);
    FillRect(x + w - 1, y, 1, h, c);
}

// Uneven rows throw before anything is painted, but an unknown letter throws only when reached,
// with the pixels before it already set.
void Canvas::Draw(const Art& art, int x, int y, Colour ink) {
    const int w = ArtWidth(art);
    for (int row = 0; row < static_cast<int>(art.size()); ++row) {
        for (int col = 0; col < w; ++col) {
            const char letter = art[static_cast<size_t>(row)][static_cast<size_t>(col)];
            if (letter != '.') {
                Set(x + col, y + row, ColourOfLetter(letter, ink));
            }
        }
    }
}

void Canvas::DrawTurned(const Art& art, int x, int y, Colour ink) {
    const int w = ArtWidth(art);
    const int h = static_cast<int>(art.size());
    // x and y are where the upright art would go. On a 71 x 96 canvas, 5 x 3 art at (4, 6) lands
    // at 71-4-5 = 62 and 96-6-3 = 87, as far from the bottom right corner as the original is from
    // the top left.
    Draw(Rotate180(art), width_ - x - w, height_ - y - h, ink);
}

} // namespace cardgen
