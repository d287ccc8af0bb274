/*
 * Packs a picture into the bytes of a one-image icon file, each Put helper appending its part to
 * the same buffer. The parts must go out in the order EncodeIco4 calls them: directory, info
 * header, palette, colour rows, mask rows. The first two state the sizes of what follows, so those
 * are worked out from the width and height before a byte is written.
 */
#include "Encoders.h"

#include <stdexcept>

namespace cardgen {

namespace {

constexpr std::uint32_t DirSize = 6;
constexpr std::uint32_t EntrySize = 16;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PaletteBytes = PaletteSize * 4;

// Rows of both the colour and the mask bitmap are padded to 32 bits.
std::uint32_t Stride(int width, int bitsPerPixel) {
    // Rounds up to whole 32-bit words, then turns words into bytes: 32 pixels take 16 bytes at 4
    // bits and 4 bytes at 1 bit, while 8 mask pixels still take 4.
    return ((static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(bitsPerPixel) + 31) /
            32) *
           4;
}

void PutDirectory(Bytes& out, const Canvas& icon, std::uint32_t imageBytes) {
    Put16LE(out, 0); // reserved
    Put16LE(out, 1); // resource type: icon
    Put16LE(out, 1); // one image
    Put8(out, static_cast<unsigned>(icon.Width()));
    Put8(out, static_cast<unsigned>(icon.Height()));
    Put8(out, PaletteSize);
    Put8(out, 0);    // reserved
    Put16LE(out, 1); // planes
    Put16LE(out, 4); // bits per pixel
    Put32LE(out, imageBytes);
    // The image starts right behind the single directory entry, at byte 22.
    Put32LE(out, DirSize + EntrySize);
}

void PutInfoHeader(Bytes& out, const Canvas& icon, std::uint32_t bitsBytes) {
    Put32LE(out, InfoHeaderSize);
    Put32LE(out, static_cast<std::uint32_t>(icon.Width()));
    Put32LE(out, static_cast<std::uint32_t>(icon.Height() * 2)); // colour bitmap + mask
    Put16LE(out, 1);
    Put16LE(out, 4);
    Put32LE(out, 0); // BI_RGB
    Put32LE(out, bitsBytes);
    Put32LE(out, 0);
    Put32LE(out, 0);
    Put32LE(out, 0); // all 16 palette entries
    Put32LE(out, 0);
}

void PutPalette(Bytes& out) {
    for (int i = 0; i < PaletteSize; ++i) {
        const Rgb rgb = PaletteRgb(static_cast<Colour>(i));
        // Bitmap palettes store blue first and end each entry with a zero byte.
        Put8(out, rgb.b);
        Put8(out, rgb.g);
        Put8(out, rgb.r);
        Put8(out, 0);
    }
}

unsigned ColourIndex(Colour c) {
    return c == Colour::Transparent ? 0u : static_cast<unsigned>(c);
}

void PutColourRows(Bytes& out, const Canvas& icon) {
    // Bitmap rows run bottom-up, so the last picture row is written first; the mask keeps the same
    // order to line up with it.
    for (int y = icon.Height() - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < icon.Width(); x += 2) {
            // Two pixels share a byte, the left one in the high half. Reading x + 1 relies on the
            // even width that EncodeIco4 enforces.
            Put8(out, ColourIndex(icon.At(x, y)) << 4 | ColourIndex(icon.At(x + 1, y)));
        }
        out.resize(start + Stride(icon.Width(), 4), 0);
    }
}

void PutMaskRows(Bytes& out, const Canvas& icon) {
    for (int y = icon.Height() - 1; y >= 0; --y) {
        const size_t start = out.size();
        for (int x = 0; x < icon.Width(); x += 8) {
            unsigned bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                const bool seeThrough = icon.At(x + bit, y) == Colour::Transparent;
                // The leftmost of the eight pixels lands in the highest bit.
                bits |= (seeThrough ? 1u : 0u) << (7 - bit);
            }
            Put8(out, bits);
        }
        out.resize(start + Stride(icon.Width(), 1), 0);
    }
}

} // namespace

Bytes EncodeIco4(const Canvas& icon) {
    // A multiple of 8 fills whole mask bytes and whole colour pairs, so neither row loop reads
    // past the right edge. The 255 limit comes from the one-byte size fields of the directory.
    if (icon.Width() % 8 != 0 || icon.Width() > 255 || icon.Height() > 255) {
        throw std::invalid_argument("icon size must be a multiple of 8 below 256");
    }
    // For a 32 x 32 icon this is (16 + 4) * 32 = 640 bytes.
    const std::uint32_t bitsBytes = (Stride(icon.Width(), 4) + Stride(icon.Width(), 1)) *
                                    static_cast<std::uint32_t>(icon.Height());
    Bytes out;
    PutDirectory(out, icon, InfoHeaderSize + PaletteBytes + bitsBytes);
    PutInfoHeader(out, icon, bitsBytes);
    PutPalette(out);
    PutColourRows(out, icon);
    PutMaskRows(out, icon);
    return out;
}

} // namespace cardgen
