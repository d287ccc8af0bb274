#include "CardNames.h"

#include "Cards.h"

namespace {

QString SuitName(quorvel::Suit suit) {
    switch (suit) {
    case quorvel::Suit::Hearts:
        return QStringLiteral("红桃");
    case quorvel::Suit::Spades:
        return QStringLiteral("黑桃");
    case quorvel::Suit::Diamonds:
        return QStringLiteral("方块");
    case quorvel::Suit::Clubs:
        return QStringLiteral("梅花");
    }
    return {};
}

QString RankName(int card) {
    switch (card) {
    case 1:
        return QStringLiteral("A");
    case 11:
        return QStringLiteral("J");
    case 12:
        return QStringLiteral("Q");
    case 13:
        return QStringLiteral("K");
    default:
        return QString::number(card);
    }
}

} // namespace

QString CardName(int pictureNumber) {
    if (pictureNumber == quorvel::CardBackPicture) {
        return QStringLiteral("牌背");
    }
    // Like the picture loader, an unknown number gives nothing.
    if (pictureNumber < quorvel::CardBackPicture || pictureNumber > quorvel::LastCardPicture) {
        return {};
    }
    const int card = pictureNumber - quorvel::CardBackPicture;
    return SuitName(quorvel::SuitOf(card)) + RankName(card);
}
