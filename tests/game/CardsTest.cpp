// The facts of a deal that every room asks: is it a deal, how the number
// check counts it, where its cards lie, and how four cards are read from text.
#include "Cards.h"
#include "CardWords.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace quorvel;

namespace {

TEST(Cards, WhatIsADealAndHowItCounts) {
    // Too few cards, too many, and one value just outside each end of 1 to 13.
    for (const CardValues& bad : {CardValues{}, CardValues{1, 2, 3}, CardValues{1, 2, 3, 4, 5},
                                  CardValues{0, 2, 3, 4}, CardValues{1, 2, 3, 14}}) {
        SCOPED_TRACE(bad.size());
        EXPECT_FALSE(IsDeal(bad));
        EXPECT_THROW(CountedDeal(bad), std::invalid_argument);
        EXPECT_THROW(FromLeft(bad), std::invalid_argument);
    }
    // Both ends of the range are allowed, and so are repeated values.
    EXPECT_TRUE(IsDeal({1, 13, 1, 13}));
    // The king and the jack become 1 and the result is in ascending order, so 13, 10, 11, 2 gives
    // 1, 1, 2, 10.
    EXPECT_EQ(CountedDeal({13, 10, 11, 2}), (CountedCards{1, 1, 2, 10}));
}

// Cards[0], drawn first, lies on the right; the two directions undo each other.
TEST(Cards, PlacesFromTheLeft) {
    EXPECT_EQ(PlaceFromLeft(0), CardCount - 1);
    EXPECT_EQ(PlaceFromLeft(CardCount - 1), 0);
    // The order is reversed but the queen stays 12: placing cards does not count them. The list is
    // no palindrome, so returning it unchanged would fail here.
    EXPECT_EQ(FromLeft({1, 2, 12, 4}), (CardValues{4, 12, 2, 1}));
    EXPECT_EQ(DrawnFromLeft(FromLeft({1, 2, 12, 4})), (CardValues{1, 2, 12, 4}));
}

TEST(Cards, ReadsFourCardsFromText) {
    struct Case {
        const char* text;
        CardListKind kind;
        CardValues cards;
        // The defaults let a row name only what its kind reports; count and empty are compared for
        // their own kinds alone.
        std::size_t count = 0;
        std::string word = {};
        EmptyCardPlace empty = EmptyCardPlace::Between;
    };
    // The row with escaped bytes is split into several literals because a hex escape takes in
    // every hex digit that follows, and would swallow the card's 3 or 8. "3388" counts as one
    // word, since digits are not split into cards. Where two words are bad, the first decides both
    // the kind and the word: "3 14 8 x" is OutOfRange for 14, not NoCard for x.
    const Case cases[] = {
        {"3 3 8 8", CardListKind::Cards, {3, 3, 8, 8}},
        {"A,j, Q ,05", CardListKind::Cards, {1, 11, 12, 5}},
        {" 1\t2 ,3 4 ", CardListKind::Cards, {1, 2, 3, 4}},
        {"3\xEF\xBC\x8C"
         "3\xE3\x80\x81"
         "8\xE3\x80\x80"
         "8",
         CardListKind::Cards,
         {3, 3, 8, 8}},
        {"", CardListKind::Count, {}, 0},
        {"  ", CardListKind::Count, {}, 0},
        {"3388", CardListKind::Count, {}, 1},
        {"1 2 3 4 5", CardListKind::Count, {}, 5},
        {"3,,3,8,8", CardListKind::EmptyCard, {}, 0, "", EmptyCardPlace::Between},
        {",3,3,8,8", CardListKind::EmptyCard, {}, 0, "", EmptyCardPlace::BeforeFirst},
        {"3 3 8 8 ,", CardListKind::EmptyCard, {}, 0, "", EmptyCardPlace::AfterLast},
        {"3 3 8 X", CardListKind::NoCard, {}, 0, "X"},
        {"z 3 14 8", CardListKind::NoCard, {}, 0, "z"}, // the first bad card
        {"3 14 8 x", CardListKind::OutOfRange, {}, 0, "14"},
        {"-1,2,3,4", CardListKind::OutOfRange, {}, 0, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CardListReading reading = ReadCardList(c.text);
        EXPECT_EQ(reading.kind, c.kind);
        // Compared for every kind, so a reading that fails must hand back no cards, not even the
        // good ones before the bad word.
        EXPECT_EQ(reading.cards, c.cards);
        if (c.kind == CardListKind::Count) {
            EXPECT_EQ(reading.count, c.count);
        }
        if (c.kind == CardListKind::EmptyCard) {
            EXPECT_EQ(reading.empty, c.empty);
        }
        // Also compared for every kind: word must be empty unless a single card is at fault.
        EXPECT_EQ(reading.word, c.word);
    }
}

} // namespace
