#include "CardArt.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace cardgen {

namespace {

// Pip columns and rows (top-left corners of the 11 x 12 pip cells). The places
// come in pairs that are each other's 180-degree turn on the 71 x 96 card, so
// the card reads the same from either end.
constexpr int Left = 14;
constexpr int Centre = 30;
constexpr int Right = 46;
constexpr int Top = 9;
constexpr int Middle = 42; // the only row centred on the card
constexpr int Bottom = 75;
constexpr int UpperQuarter = 31; // rows of the four-row cards (9 and 10)
constexpr int LowerQuarter = 53;
constexpr int TenUpper = 20; // between the first two of four rows
constexpr int TenLower = 64;
constexpr int SevenUpper = 25; // between the top and the middle row
constexpr int EightLower = 59;

struct Place {
    int x;
    int y;
};

std::vector<Place> PipPlaces(int value) {
    const std::vector<Place> corners = {{Left, Top}, {Right, Top}, {Left, Bottom}, {Right, Bottom}};
    auto with = [](std::vector<Place> places, std::initializer_list<Place> more) {
        places.insert(places.end(), more);
        return places;
    };
    const auto six = with(corners, {{Left, Middle}, {Right, Middle}});
    const auto eightSides = with(
        corners,
        {{Left, UpperQuarter}, {Right, UpperQuarter}, {Left, LowerQuarter}, {Right, LowerQuarter}});
    switch (value) {
    case 2:
        return {{Centre, Top}, {Centre, Bottom}};
    case 3:
        return {{Centre, Top}, {Centre, Middle}, {Centre, Bottom}};
    case 4:
        return corners;
    case 5:
        return with(corners, {{Centre, Middle}});
    case 6:
        return six;
    case 7:
        return with(six, {{Centre, SevenUpper}});
    case 8:
        return with(six, {{Centre, SevenUpper}, {Centre, EightLower}});
    case 9:
        return with(eightSides, {{Centre, Middle}});
    case 10:
        return with(eightSides, {{Centre, TenUpper}, {Centre, TenLower}});
    default:
        throw std::invalid_argument("no pip layout for value " + std::to_string(value));
    }
}

void DrawPips(Canvas& card, int value, Suit suit) {
    const Art upright = Pip(suit);
    const Art turned = Rotate180(upright);
    for (const Place& place : PipPlaces(value)) {
        // Pips below the middle row face the other end, as on printed cards.
        card.Draw(place.y > Middle ? turned : upright, place.x, place.y, SuitColour(suit));
    }
}

void DrawAce(Canvas& card, Suit suit) {
    if (suit != Suit::Hearts) {
        throw std::invalid_argument("only the ace of hearts has a picture");
    }
    const Art heart = AceHeart();
    card.Draw(heart, (CardWidth - ArtWidth(heart)) / 2,
              (CardHeight - static_cast<int>(heart.size())) / 2, SuitColour(suit));
}

// Rank over a small suit sign in the top-left corner, and the same pair
// upside down in the bottom-right corner.
void DrawIndex(Canvas& card, int value, Suit suit) {
    const Art rank = RankGlyph(value);
    const Art sign = SmallSuitSign(suit);
    const int rankX = ArtWidth(rank) > 6 ? 2 : 3;
    for (bool turned : {false, true}) {
        auto put = [&](const Art& art, int x, int y) {
            turned ? card.DrawTurned(art, x, y, SuitColour(suit))
                   : card.Draw(art, x, y, SuitColour(suit));
        };
        put(rank, rankX, 4);
        put(sign, 2, 15);
    }
}

// The court figure stands in a box, its upper half drawn and its lower half
// the upper one turned round, like the double-headed figures of printed cards.
void DrawCourt(Canvas& card, int value, Suit suit) {
    constexpr int BoxX = 12;
    constexpr int BoxY = 7;
    card.FrameRect(BoxX, BoxY, CourtHalfWidth + 2, 2 * CourtHalfHeight + 2, Colour::Black);
    const Art half = CourtHalf(value, suit);
    card.Draw(half, BoxX + 1, BoxY + 1, SuitColour(suit));
    card.DrawTurned(half, BoxX + 1, BoxY + 1, SuitColour(suit));
}

} // namespace

Canvas DrawFace(int value, Suit suit) {
    Canvas card(CardWidth, CardHeight, Colour::White);
    if (value == quorvel::LowestCard) {
        DrawAce(card, suit);
    } else if (value < Jack) {
        DrawPips(card, value, suit);
    } else {
        DrawCourt(card, value, suit);
    }
    DrawIndex(card, value, suit);
    card.FrameRect(0, 0, CardWidth, CardHeight, Colour::Black);
    return card;
}

Canvas DrawCardPicture(int pictureNumber) {
    if (pictureNumber < quorvel::CardBackPicture || pictureNumber > quorvel::LastCardPicture) {
        throw std::invalid_argument("no card picture " + std::to_string(pictureNumber));
    }
    if (pictureNumber == quorvel::CardBackPicture) {
        return DrawCardBack();
    }
    const int value = pictureNumber - quorvel::CardBackPicture;
    return DrawFace(value, quorvel::SuitOf(value));
}

} // namespace cardgen
