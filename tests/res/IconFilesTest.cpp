// The committed icon file and the About window's copy, read byte by byte.
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <set>

using namespace quorvel::test;

namespace {

// Windows' 16-colour palette in its own order.
constexpr std::uint32_t VgaPalette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr int BlackIndex = 0;
constexpr int MaroonIndex = 1;
constexpr int PurpleIndex = 5;
constexpr int RedIndex = 9;
constexpr int YellowIndex = 11;

Icon4 LoadIcon() {
    return Icon4(ReadFile(ResPath("icons/MAINICON.ico")));
}

std::set<int> OpaqueIndices(const Icon4& icon, int x0, int y0, int x1, int y1) {
    std::set<int> indices;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!icon.seeThrough(x, y)) {
                indices.insert(icon.index(x, y));
            }
        }
    }
    return indices;
}

// One 32 x 32 image in sixteen colours, with a mask.
TEST(IconFile, Is32x32In16Colours) {
    const Icon4 icon = LoadIcon();
    const Bytes& b = icon.bytes();
    ASSERT_EQ(b.size(), 6u + 16u + 40u + 64u + 32u * 16u + 32u * 4u);
    EXPECT_EQ(U16(b, 0), 0u);
    EXPECT_EQ(U16(b, 2), 1u) << "type: icon";
    EXPECT_EQ(U16(b, 4), 1u) << "exactly one image";
    EXPECT_EQ(b[6], 32);
    EXPECT_EQ(b[7], 32);
    EXPECT_EQ(b[8], 16) << "colour count";
    EXPECT_EQ(U16(b, 10), 1u) << "planes";
    EXPECT_EQ(U16(b, 12), 4u) << "bits per pixel";
    EXPECT_EQ(U32(b, 14), b.size() - 22u) << "image bytes";
    ASSERT_EQ(icon.imageOffset(), 22u);
    EXPECT_EQ(U32(b, 22), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(U32(b, 26), 32u);
    EXPECT_EQ(U32(b, 30), 64u) << "height counts the colour bitmap and the mask";
    EXPECT_EQ(U16(b, 34), 1u);
    EXPECT_EQ(U16(b, 36), 4u);
    EXPECT_EQ(U32(b, 38), 0u) << "BI_RGB";
    for (size_t i = 0; i < 16; ++i) {
        const size_t p = 62 + i * 4;
        const std::uint32_t rgb = b[p + 2] << 16 | b[p + 1] << 8 | b[p];
        EXPECT_EQ(rgb, VgaPalette[i]) << "palette entry " << i;
        EXPECT_EQ(b[p + 3], 0) << "palette entry " << i;
    }
}

// See-through around the signs and between them.
TEST(IconFile, IsSeeThroughAroundSigns) {
    const Icon4 icon = LoadIcon();
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_TRUE(icon.seeThrough(x, y)) << "corner " << x << "," << y;
    }
    // The gaps between the signs, above and below the number and beside it.
    for (int i = 0; i <= 8; ++i) {
        for (int across : {15, 16}) {
            EXPECT_TRUE(icon.seeThrough(across, i)) << across << "," << i;
            EXPECT_TRUE(icon.seeThrough(across, 31 - i)) << across << "," << 31 - i;
        }
    }
    // A see-through pixel must be index 0, or Windows would tint the desktop
    // behind it with the pixel's colour.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (icon.seeThrough(x, y)) {
                EXPECT_EQ(icon.index(x, y), 0) << x << "," << y;
            }
        }
    }
}

// Four suit signs two by two, and a yellow number.
TEST(IconFile, ShowsFourSignsAnd24) {
    const Icon4 icon = LoadIcon();
    EXPECT_TRUE(OpaqueIndices(icon, 0, 0, 15, 8).count(BlackIndex)) << "black spade, top left";
    EXPECT_FALSE(OpaqueIndices(icon, 0, 0, 15, 8).count(RedIndex))
        << "no heart in the spade's place";
    EXPECT_TRUE(OpaqueIndices(icon, 16, 0, 31, 8).count(RedIndex)) << "red heart, top right";
    EXPECT_TRUE(OpaqueIndices(icon, 0, 23, 15, 31).count(MaroonIndex))
        << "dark red heart, bottom left";
    EXPECT_TRUE(OpaqueIndices(icon, 16, 23, 31, 31).count(PurpleIndex))
        << "purple heart, bottom right";
    int yellow = 0;
    for (int y = 9; y <= 22; ++y) {
        for (int x = 0; x < 32; ++x) {
            yellow += !icon.seeThrough(x, y) && icon.index(x, y) == YellowIndex ? 1 : 0;
        }
    }
    EXPECT_GT(yellow, 80) << "large digits across the middle";
}

TEST(IconFile, AboutCopyIsTheSame) {
    EXPECT_EQ(ReadFile(ResPath("about/Image1.ico")), LoadIcon().bytes());
}

} // namespace
