/*
 * Turns bitmap and icon files into pixel values by computing offsets straight into the loaded
 * bytes. The readers parse nothing up front, so header fields are decoded again on each call. Byte
 * reads go through at(), so a truncated file throws std::out_of_range.
 */
#include "PictureFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quorvel::test {

std::string ResPath(const std::string& relative) {
    return std::string(QUORVEL_RES_DIR) + "/" + relative;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Low byte first: bytes 18 00 (hex) give 24.
std::uint32_t U16(const Bytes& bytes, size_t offset) {
    return static_cast<std::uint32_t>(bytes.at(offset) | bytes.at(offset + 1) << 8);
}

std::uint32_t U32(const Bytes& bytes, size_t offset) {
    return U16(bytes, offset) | U16(bytes, offset + 2) << 16;
}

Bitmap24::Bitmap24(Bytes file) : bytes_(std::move(file)) {}

int Bitmap24::width() const {
    return static_cast<int>(U32(bytes_, 18));
}
int Bitmap24::height() const {
    return static_cast<int>(U32(bytes_, 22));
}

Rgb Bitmap24::at(int x, int y) const {
    // Rows are padded to a multiple of 4 bytes: width 71 needs 213, stored as 216.
    const size_t stride = (static_cast<size_t>(width()) * 3 + 3) / 4 * 4;
    const size_t row = static_cast<size_t>(height() - 1 - y); // stored bottom-up
    const size_t p = U32(bytes_, 10) + row * stride + static_cast<size_t>(x) * 3;
    return {bytes_.at(p + 2), bytes_.at(p + 1), bytes_.at(p)};
}

Icon4::Icon4(Bytes file) : bytes_(std::move(file)) {}

// Colour rows of 16 bytes after the 40-byte header and the 64-byte palette,
// then mask rows of 4 bytes; both bottom-up.
int Icon4::index(int x, int y) const {
    const size_t p =
        imageOffset() + 40 + 64 + static_cast<size_t>(31 - y) * 16 + static_cast<size_t>(x) / 2;
    // The left pixel of each pair is the high half: x = 5 takes the low half of byte 2.
    return x % 2 == 0 ? bytes_.at(p) >> 4 : bytes_.at(p) & 0x0F;
}

bool Icon4::seeThrough(int x, int y) const {
    // The 512 skips 32 colour rows of 16 bytes.
    const size_t p = imageOffset() + 40 + 64 + 512 + static_cast<size_t>(31 - y) * 4 +
                     static_cast<size_t>(x) / 8;
    // The top bit is the leftmost pixel: x = 10 shifts byte 1 right by 5.
    return (bytes_.at(p) >> (7 - x % 8) & 1) != 0;
}

} // namespace quorvel::test
