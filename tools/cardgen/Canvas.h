// A picture as a grid of colours from the Windows 16-colour palette, with the
// small set of drawing operations that the card art and the icon need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cardgen {

// Palette indices in the order of the standard Windows 16-colour palette, so
// that the icon's 4-bit pixels are these values unchanged.
enum class Colour : std::uint8_t {
    Black = 0,
    Maroon = 1,
    DarkGreen = 2,
    Olive = 3,
    Navy = 4,
    Purple = 5,
    Teal = 6,
    Silver = 7,
    Grey = 8,
    Red = 9,
    Green = 10,
    Yellow = 11,
    Blue = 12,
    Magenta = 13,
    Cyan = 14,
    White = 15,
    Transparent = 16, // only the icon has see-through pixels
};

constexpr int PaletteSize = 16;

struct Rgb {
    std::uint8_t r, g, b;
};

Rgb PaletteRgb(Colour c);

// Hand-made pixel art: one string per row, one character per pixel. '.' leaves
// the canvas as it is, '#' takes the ink colour given when drawing, and the
// letters name palette colours (see ColourOfLetter).
using Art = std::vector<std::string>;

int ArtWidth(const Art& art);
// Mirrors a left half (whose last column is the centre line) into a full,
// left-right symmetric picture.
Art MirrorHalf(const Art& leftHalf);
Art Rotate180(const Art& art);

class Canvas {
  public:
    Canvas(int width, int height, Colour fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour At(int x, int y) const;
    // Pixels outside the canvas are dropped, so shapes may overhang an edge.
    void Set(int x, int y, Colour c);
    void FillRect(int x, int y, int w, int h, Colour c);
    void FrameRect(int x, int y, int w, int h, Colour c);
    void Draw(const Art& art, int x, int y, Colour ink = Colour::Black);
    // Draws the art turned upside down into the place that is the 180-degree
    // turn of (x, y, art size) on this canvas, as the lower half of a card.
    void DrawTurned(const Art& art, int x, int y, Colour ink = Colour::Black);

  private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

} // namespace cardgen
