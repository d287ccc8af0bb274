#include "CardWords.h"

#include "Cards.h"

#include <algorithm>
#include <cctype>

namespace quorvel {

namespace {

struct CardLetter {
    char letter;
    std::int32_t card;
};

constexpr CardLetter CardLetters[] = {{'A', Ace}, {'J', Jack}, {'Q', Queen}, {'K', King}};

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

CardWordReading ParseCardWord(std::string_view word) {
    if (word.size() == 1) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        for (const auto& entry : CardLetters) {
            if (entry.letter == letter) {
                return {CardWordKind::Card, entry.card};
            }
        }
    }
    if (word.size() > 1 && word[0] == '-' && AllDigits(word.substr(1))) {
        return {CardWordKind::OutOfRange, 0};
    }
    if (!AllDigits(word)) {
        return {CardWordKind::NoCard, 0};
    }
    std::int32_t value = 0;
    for (const char digit : word) {
        // Capped just above the range, so that a long digit string cannot
        // overflow.
        value = std::min(value * 10 + (digit - '0'), HighestCard + 1);
    }
    if (value < LowestCard || value > HighestCard) {
        return {CardWordKind::OutOfRange, 0};
    }
    return {CardWordKind::Card, value};
}

std::string CardWord(std::int32_t card) {
    for (const auto& entry : CardLetters) {
        if (entry.card == card) {
            return std::string(1, entry.letter);
        }
    }
    return std::to_string(card);
}

} // namespace quorvel
