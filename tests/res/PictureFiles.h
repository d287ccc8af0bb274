// Small readers for the committed picture files, independent of the
// generator's code, so that the tests check the bytes against the formats and
// not against the code that wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::test {

using Bytes = std::vector<std::uint8_t>;

std::string ResPath(const std::string& relative); // under the source tree's res/
Bytes ReadFile(const std::string& path);

std::uint32_t U16(const Bytes& bytes, size_t offset);
std::uint32_t U32(const Bytes& bytes, size_t offset);

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
    bool operator<(const Rgb& o) const {
        return (r << 16 | g << 8 | b) < (o.r << 16 | o.g << 8 | o.b);
    }
};

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Green{0, 255, 0};
constexpr Rgb Cyan{0, 255, 255};
constexpr Rgb Blue{0, 0, 255};

// A 24-bit BI_RGB bitmap file, pixels addressed top-down.
class Bitmap24 {
  public:
    explicit Bitmap24(Bytes file);
    const Bytes& bytes() const { return bytes_; }
    int width() const;
    int height() const;
    Rgb at(int x, int y) const;

  private:
    Bytes bytes_;
};

// The single 4-bit image of an icon file: palette indices and mask bits,
// top-down.
class Icon4 {
  public:
    explicit Icon4(Bytes file);
    const Bytes& bytes() const { return bytes_; }
    size_t imageOffset() const { return U32(bytes_, 18); }
    int index(int x, int y) const;
    bool seeThrough(int x, int y) const;

  private:
    Bytes bytes_;
};

} // namespace quorvel::test
