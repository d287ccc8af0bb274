#include "CardNames.h"

#include "Cards.h"

#include <QCoreApplication>

#include <array>

namespace quorvel {

namespace {

QString SuitName(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return QCoreApplication::translate("CardNames", "红桃");
    case Suit::Spades:
        return QCoreApplication::translate("CardNames", "黑桃");
    case Suit::Diamonds:
        return QCoreApplication::translate("CardNames", "方块");
    case Suit::Clubs:
        return QCoreApplication::translate("CardNames", "梅花");
    }
    return {};
}

// The card words (CardWords.h) as the translation catalogue sees them: its
// tools read only literal texts. A test keeps them equal to CardWord().
const std::array<const char*, HighestCard> RankWords = {
    QT_TRANSLATE_NOOP("CardNames", "A"), QT_TRANSLATE_NOOP("CardNames", "2"),
    QT_TRANSLATE_NOOP("CardNames", "3"), QT_TRANSLATE_NOOP("CardNames", "4"),
    QT_TRANSLATE_NOOP("CardNames", "5"), QT_TRANSLATE_NOOP("CardNames", "6"),
    QT_TRANSLATE_NOOP("CardNames", "7"), QT_TRANSLATE_NOOP("CardNames", "8"),
    QT_TRANSLATE_NOOP("CardNames", "9"), QT_TRANSLATE_NOOP("CardNames", "10"),
    QT_TRANSLATE_NOOP("CardNames", "J"), QT_TRANSLATE_NOOP("CardNames", "Q"),
    QT_TRANSLATE_NOOP("CardNames", "K"),
};

} // namespace

const char* RankWord(int card) {
    return RankWords[static_cast<std::size_t>(card - LowestCard)];
}

QString CardName(int pictureNumber) {
    if (pictureNumber == CardBackPicture) {
        return QCoreApplication::translate("CardNames", "牌背");
    }
    // Like the picture loader, an unknown number gives nothing.
    if (pictureNumber < CardBackPicture || pictureNumber > LastCardPicture) {
        return {};
    }
    const int card = pictureNumber - CardBackPicture;
    //: A card's name for screen readers: %1 is the suit, %2 the rank.
    return QCoreApplication::translate("CardNames", "%1%2")
        .arg(SuitName(SuitOf(card)), QCoreApplication::translate("CardNames", RankWord(card)));
}

} // namespace quorvel
