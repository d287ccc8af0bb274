// The committed card pictures, read byte by byte: format, palette, frame, and
// what each face must show.
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace quorvel::test;

namespace {

constexpr int Width = 71;
constexpr int Height = 96;

Bitmap24 LoadCard(int number) {
    return Bitmap24(ReadFile(ResPath("cards/" + std::to_string(number) + ".bmp")));
}

enum class Suit { Hearts, Diamonds, Spades, Clubs };

Suit SuitOf(int number) {
    static const std::map<int, Suit> Suits = {
        {101, Suit::Hearts},   {102, Suit::Spades}, {103, Suit::Spades}, {104, Suit::Diamonds},
        {105, Suit::Hearts},   {106, Suit::Clubs},  {107, Suit::Hearts}, {108, Suit::Clubs},
        {109, Suit::Diamonds}, {110, Suit::Clubs},  {111, Suit::Clubs},  {112, Suit::Diamonds},
        {113, Suit::Diamonds}};
    return Suits.at(number);
}

bool IsRed(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}

std::set<Rgb> ColoursIn(const Bitmap24& card, int x0, int y0, int x1, int y1) {
    std::set<Rgb> colours;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            colours.insert(card.at(x, y));
        }
    }
    return colours;
}

int Count(const Bitmap24& card, Rgb colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            n += card.at(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

// Separate blobs of the colour inside the rectangle, four-connected.
int Blobs(const Bitmap24& card, Rgb colour, int x0, int y0, int x1, int y1) {
    std::set<std::pair<int, int>> seen;
    int blobs = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (card.at(x, y) != colour || seen.count({x, y})) {
                continue;
            }
            ++blobs;
            std::vector<std::pair<int, int>> todo = {{x, y}};
            seen.insert({x, y});
            while (!todo.empty()) {
                const auto [px, py] = todo.back();
                todo.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    const int nx = px + dx;
                    const int ny = py + dy;
                    if (nx >= x0 && nx <= x1 && ny >= y0 && ny <= y1 && card.at(nx, ny) == colour &&
                        seen.insert({nx, ny}).second) {
                        todo.push_back({nx, ny});
                    }
                }
            }
        }
    }
    return blobs;
}

std::vector<Rgb> Region(const Bitmap24& card, int x0, int y0, int x1, int y1) {
    std::vector<Rgb> pixels;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            pixels.push_back(card.at(x, y));
        }
    }
    return pixels;
}

// Every picture, the back and the faces; the rows are named by picture number.
class Picture : public testing::TestWithParam<int> {};

// 71 x 96, 24 bits a pixel, uncompressed, no colour table.
TEST_P(Picture, IsA71x96Bmp24) {
    const Bitmap24 card = LoadCard(GetParam());
    const Bytes& b = card.bytes();
    ASSERT_EQ(b.size(), 14u + 20776u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size()) << "file size field";
    EXPECT_EQ(U32(b, 10), 14u + 40u) << "pixels follow the headers directly: no colour table";
    EXPECT_EQ(U32(b, 14), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(U32(b, 18), 71u);
    EXPECT_EQ(U32(b, 22), 96u) << "positive height: bottom-up rows";
    EXPECT_EQ(U16(b, 26), 1u) << "planes";
    EXPECT_EQ(U16(b, 28), 24u) << "bits per pixel";
    EXPECT_EQ(U32(b, 30), 0u) << "BI_RGB";
    EXPECT_EQ(U32(b, 34), 96u * 216u) << "image size";
    EXPECT_EQ(U32(b, 46), 0u) << "colours used";
    for (size_t row = 0; row < 96; ++row) {
        const size_t pad = 54 + row * 216 + 213;
        EXPECT_EQ(b[pad] | b[pad + 1] | b[pad + 2], 0) << "row padding of row " << row;
    }
}

TEST_P(Picture, UsesPureColours) {
    const Bitmap24 card = LoadCard(GetParam());
    for (const Rgb& c : ColoursIn(card, 0, 0, Width - 1, Height - 1)) {
        for (int channel : {c.r, c.g, c.b}) {
            EXPECT_TRUE(channel == 0 || channel == 255) << c.r << "," << c.g << "," << c.b;
        }
    }
}

// One pixel of black all round, with square corners.
TEST_P(Picture, HasBlackFrame) {
    const Bitmap24 card = LoadCard(GetParam());
    EXPECT_EQ(ColoursIn(card, 0, 0, Width - 1, 0), std::set<Rgb>{Black}) << "top edge";
    EXPECT_EQ(ColoursIn(card, 0, Height - 1, Width - 1, Height - 1), std::set<Rgb>{Black})
        << "bottom edge";
    EXPECT_EQ(ColoursIn(card, 0, 0, 0, Height - 1), std::set<Rgb>{Black}) << "left edge";
    EXPECT_EQ(ColoursIn(card, Width - 1, 0, Width - 1, Height - 1), std::set<Rgb>{Black})
        << "right edge";
    // One pixel thick: the ring just inside it has no black at all.
    for (const auto& ring : {ColoursIn(card, 1, 1, Width - 2, 1),
                             ColoursIn(card, 1, Height - 2, Width - 2, Height - 2),
                             ColoursIn(card, 1, 1, 1, Height - 2),
                             ColoursIn(card, Width - 2, 1, Width - 2, Height - 2)}) {
        EXPECT_EQ(ring.count(Black), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Card, Picture, testing::Range(100, 114),
                         testing::PrintToStringParamName());

class Face : public testing::TestWithParam<int> {};

// White, with the index in the suit colour, turned round in the opposite corner.
TEST_P(Face, HasTurnedIndex) {
    const int number = GetParam();
    const Bitmap24 card = LoadCard(number);
    const Rgb ink = IsRed(SuitOf(number)) ? Red : Black;
    EXPECT_GT(Count(card, White, 1, 1, Width - 2, Height - 2), (Width - 2) * (Height - 2) / 2);
    // The corner holding rank and suit sign, and its 180-degree turn.
    const auto corner = ColoursIn(card, 1, 1, 11, 23);
    EXPECT_EQ(corner, (std::set<Rgb>{White, ink}));
    for (int y = 1; y <= 23; ++y) {
        for (int x = 1; x <= 11; ++x) {
            ASSERT_EQ(card.at(x, y), card.at(Width - 1 - x, Height - 1 - y))
                << "at " << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Card, Face, testing::Range(101, 114), testing::PrintToStringParamName());

// Ace and number cards: nothing but white and the suit colour, and as many
// separate pips as the card's value between the two corner indices.
class PipCard : public testing::TestWithParam<int> {};

TEST_P(PipCard, ValueInPips) {
    const int number = GetParam();
    const Bitmap24 card = LoadCard(number);
    const Rgb ink = IsRed(SuitOf(number)) ? Red : Black;
    EXPECT_EQ(ColoursIn(card, 1, 1, Width - 2, Height - 2), (std::set<Rgb>{White, ink}));
    EXPECT_EQ(Blobs(card, ink, 12, 1, 58, Height - 2), number - 100);
}

INSTANTIATE_TEST_SUITE_P(Card, PipCard, testing::Range(101, 111),
                         testing::PrintToStringParamName());

TEST(CourtCards, ShowAColourfulFigure) {
    for (int number : {111, 112, 113}) {
        SCOPED_TRACE(number);
        const Bitmap24 card = LoadCard(number);
        const auto colours = ColoursIn(card, 13, 8, 57, 87);
        EXPECT_GE(colours.size(), 5u) << "a figure, not a pip";
        EXPECT_TRUE(colours.count(Yellow)) << "gold: crown, hair or trim";
    }
}

// Each face carries the suit of its value and a rank of its own.
TEST(Faces, ShowSuitAndOwnRank) {
    // Suit signs under the rank: identical within a suit, different between
    // suits, so that a face drawn in the wrong suit stands out.
    std::map<Suit, std::vector<Rgb>> signs;
    std::set<std::vector<Rgb>> ranks;
    for (int number = 101; number <= 113; ++number) {
        SCOPED_TRACE(number);
        const Bitmap24 card = LoadCard(number);
        const auto sign = Region(card, 2, 15, 8, 22);
        const auto [known, inserted] = signs.emplace(SuitOf(number), sign);
        if (!inserted) {
            EXPECT_EQ(known->second, sign) << "suit sign differs from the rest of its suit";
        }
        EXPECT_TRUE(ranks.insert(Region(card, 2, 3, 11, 13)).second)
            << "rank drawn like another card's";
    }
    ASSERT_EQ(signs.size(), 4u);
    std::set<std::vector<Rgb>> distinct;
    for (const auto& [suit, sign] : signs) {
        distinct.insert(sign);
    }
    EXPECT_EQ(distinct.size(), 4u) << "two suits share one sign";
}

// A beach under a cyan sky, the sun top right.
TEST(CardBack, IsABeachUnderTheSun) {
    const Bitmap24 back = LoadCard(100);
    // Sky: the top of the scene is mostly cyan, the sun yellow in the top-right corner.
    EXPECT_GT(Count(back, Cyan, 4, 4, 66, 12), (63 * 9) / 2);
    EXPECT_GT(Count(back, Yellow, 48, 4, 66, 22), 40);
    EXPECT_EQ(Count(back, Yellow, 4, 4, 30, 22), 0) << "the sun belongs to the right";
    // Sea: blue dithered with cyan in a band below the horizon.
    EXPECT_GT(Count(back, Blue, 30, 52, 66, 62), 100);
    EXPECT_GT(Count(back, Cyan, 30, 52, 66, 62), 20);
    // Sand: mostly yellow at the bottom, dithered with another colour.
    const int sand = Count(back, Yellow, 30, 78, 66, 90);
    EXPECT_GT(sand, (37 * 13) / 2);
    EXPECT_LT(sand, 37 * 13);
    // The palm's fronds.
    EXPECT_GT(Count(back, Green, 4, 4, 66, 49), 100);
}

} // namespace
