#include "Encoders.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace cardgen {

namespace {

// PNG palette: entry 0 is the see-through one, entries 1 to 16 the Windows
// colours in their own order, so a pixel's entry is its colour index plus one.
constexpr unsigned SeeThroughEntry = 0;
constexpr size_t MaxStoredBlock = 65535;

std::uint32_t Crc32(const std::uint8_t* data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const Bytes& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return b << 16 | a;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
    Put32BE(out, static_cast<std::uint32_t>(data.size()));
    const size_t typeStart = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32BE(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

Bytes HeaderChunk(int width, int height) {
    Bytes data;
    Put32BE(data, static_cast<std::uint32_t>(width));
    Put32BE(data, static_cast<std::uint32_t>(height));
    Put8(data, 8); // bits per palette index
    Put8(data, 3); // colour type: palette
    Put8(data, 0); // deflate
    Put8(data, 0); // adaptive filtering (every row uses filter 0)
    Put8(data, 0); // not interlaced
    return data;
}

Bytes PaletteChunk() {
    Bytes data = {0, 0, 0};
    for (int i = 0; i < PaletteSize; ++i) {
        const Rgb rgb = PaletteRgb(static_cast<Colour>(i));
        data.insert(data.end(), {rgb.r, rgb.g, rgb.b});
    }
    return data;
}

unsigned PaletteEntry(Colour c) {
    return c == Colour::Transparent ? SeeThroughEntry : static_cast<unsigned>(c) + 1;
}

Bytes ScaledScanlines(const Canvas& picture, int scale) {
    Bytes raw;
    for (int y = 0; y < picture.Height() * scale; ++y) {
        Put8(raw, 0); // filter: none
        for (int x = 0; x < picture.Width() * scale; ++x) {
            Put8(raw, PaletteEntry(picture.At(x / scale, y / scale)));
        }
    }
    return raw;
}

// zlib stream of uncompressed deflate blocks: larger than real compression,
// but trivially the same bytes everywhere.
Bytes ZlibStored(const Bytes& raw) {
    Bytes out = {0x78, 0x01};
    size_t offset = 0;
    do {
        const size_t length = std::min(MaxStoredBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        Put8(out, last ? 1 : 0);
        Put16LE(out, static_cast<unsigned>(length));
        Put16LE(out, static_cast<unsigned>(~length & 0xFFFFu));
        out.insert(out.end(), raw.begin() + static_cast<long>(offset),
                   raw.begin() + static_cast<long>(offset + length));
        offset += length;
    } while (offset < raw.size());
    Put32BE(out, Adler32(raw));
    return out;
}

} // namespace

Bytes EncodePng(const Canvas& picture, int scale) {
    if (scale < 1) {
        throw std::invalid_argument("PNG scale must be at least 1");
    }
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", HeaderChunk(picture.Width() * scale, picture.Height() * scale));
    PutChunk(out, "PLTE", PaletteChunk());
    PutChunk(out, "tRNS", Bytes{0}); // entry 0 fully transparent, all others opaque
    PutChunk(out, "IDAT", ZlibStored(ScaledScanlines(picture, scale)));
    PutChunk(out, "IEND", Bytes{});
    return out;
}

} // namespace cardgen
