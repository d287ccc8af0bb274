#include "CardNames.h"

#include "CardWords.h"
#include "Cards.h"

namespace quorvel {

namespace {

QString SuitName(Suit suit) {
    switch (suit) {
    case Suit::Hearts:
        return QStringLiteral("红桃");
    case Suit::Spades:
        return QStringLiteral("黑桃");
    case Suit::Diamonds:
        return QStringLiteral("方块");
    case Suit::Clubs:
        return QStringLiteral("梅花");
    }
    return {};
}

} // namespace

QString CardName(int pictureNumber) {
    if (pictureNumber == CardBackPicture) {
        return QStringLiteral("牌背");
    }
    // Like the picture loader, an unknown number gives nothing.
    if (pictureNumber < CardBackPicture || pictureNumber > LastCardPicture) {
        return {};
    }
    const int card = pictureNumber - CardBackPicture;
    return SuitName(SuitOf(card)) + QString::fromStdString(CardWord(card));
}

} // namespace quorvel
