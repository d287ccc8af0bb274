/*
 * Encodes a Canvas in memory as an uncompressed 24-bit BMP: file header, info header, then the
 * pixel rows. The sizes in the headers are worked out before any pixel is written, so they hold
 * only because PutRow24 pads each row to the same RowStride24.
 */
#include "Encoders.h"

namespace cardgen {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
// 96 dots per inch / 0.0254 m = 3779.5, rounded up.
constexpr std::uint32_t PixelsPerMetreAt96Dpi = 3780;

// BMP rows fill whole 4-byte units: 71 pixels take 213 bytes, rounded up to 216.
std::uint32_t RowStride24(int width) {
    return (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
}

void PutInfoHeader24(Bytes& out, const Canvas& picture, std::uint32_t imageSize) {
    Put32LE(out, InfoHeaderSize);
    Put32LE(out, static_cast<std::uint32_t>(picture.Width()));
    Put32LE(out, static_cast<std::uint32_t>(picture.Height())); // positive: bottom-up rows
    Put16LE(out, 1);                                            // planes
    Put16LE(out, 24);                                           // bits per pixel
    Put32LE(out, 0);                                            // BI_RGB
    Put32LE(out, imageSize);
    Put32LE(out, PixelsPerMetreAt96Dpi);
    Put32LE(out, PixelsPerMetreAt96Dpi);
    Put32LE(out, 0); // no colour table
    Put32LE(out, 0);
}

void PutRow24(Bytes& out, const Canvas& picture, int y) {
    const size_t start = out.size();
    for (int x = 0; x < picture.Width(); ++x) {
        // Throws on a transparent pixel, which this format has no way to store here.
        const Rgb rgb = PaletteRgb(picture.At(x, y));
        Put8(out, rgb.b);
        Put8(out, rgb.g);
        Put8(out, rgb.r);
    }
    // Counts from the row's own start, as the headers before it are not a multiple of 4 bytes
    // long.
    out.resize(start + RowStride24(picture.Width()), 0);
}

} // namespace

Bytes EncodeBmp24(const Canvas& picture) {
    const std::uint32_t imageSize =
        RowStride24(picture.Width()) * static_cast<std::uint32_t>(picture.Height());
    const std::uint32_t pixelOffset = FileHeaderSize + InfoHeaderSize;
    Bytes out;
    Put8(out, 'B');
    Put8(out, 'M');
    Put32LE(out, pixelOffset + imageSize);
    Put32LE(out, 0); // two reserved words
    Put32LE(out, pixelOffset);
    PutInfoHeader24(out, picture, imageSize);
    // Bottom row first, to match the positive height in the header.
    for (int y = picture.Height() - 1; y >= 0; --y) {
        PutRow24(out, picture, y);
    }
    return out;
}

} // namespace cardgen
