/*
 * Converts between card values and their written form. ReadCardList narrows the wide separators,
 * splits at commas and then at white space, and passes each word to ParseCardWord once the list
 * has no empty card and the right count. CardWord goes the other way, and both directions share
 * the CardLetters table, so a letter has to be changed in one place only.
 */
#include "CardWords.h"

#include "Cards.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

struct CardLetter {
    char letter;
    std::int32_t card;
};

constexpr CardLetter CardLetters[] = {{'A', Ace}, {'J', Jack}, {'Q', Queen}, {'K', King}};

// False for an empty text, which all_of alone would accept. The cast matters because isdigit is
// undefined for negative char values, as bytes above 127 can be.
bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

} // namespace

CardWordReading ParseCardWord(std::string_view word) {
    // A single character that is no card letter falls through, so "7" is still read as a number
    // below.
    if (word.size() == 1) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        for (const auto& entry : CardLetters) {
            if (entry.letter == letter) {
                return {CardWordKind::Card, entry.card};
            }
        }
    }
    // "-5" and "-0" end here; a lone "-" is too short and becomes NoCard.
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

// ParseCardWord reads the result back to the same value for every card from 1 to 13; 1 is written
// A, never "1".
std::string CardWord(std::int32_t card) {
    for (const auto& entry : CardLetters) {
        if (entry.card == card) {
            return std::string(1, entry.letter);
        }
    }
    return std::to_string(card);
}

namespace {

// The text with the wide separators made ASCII.
std::string Narrowed(std::string_view text) {
    static constexpr std::pair<std::string_view, char> Wide[] = {
        {"\xEF\xBC\x8C", ','}, // full-width comma
        {"\xE3\x80\x81", ','}, // ideographic comma
        {"\xE3\x80\x80", ' '}, // ideographic space
    };
    std::string narrow;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [wide, ascii] : Wide) {
            // Bytes that match no wide separator are copied one at a time, so other UTF-8
            // characters pass through unchanged. Near the end substr returns a shorter piece,
            // which cannot match.
            if (text.substr(i, wide.size()) == wide) {
                narrow += ascii;
                i += wide.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) {
            narrow += text[i++];
        }
    }
    return narrow;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The words of one stretch between commas.
std::vector<std::string> SpaceSeparated(std::string_view field) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : field) {
        if (IsSpace(c)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word is collected.
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

} // namespace

// Commas and spaces may be mixed: "A 5, 10 K" has two fields but four words, and gives 1, 5, 10,
// 13.
CardListReading ReadCardList(std::string_view text) {
    const std::string narrow = Narrowed(text);
    std::vector<std::vector<std::string>> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = narrow.find(',', start);
        // After the last comma, comma is npos; the length is then larger than what remains, and
        // substr cuts it to the end of the text.
        fields.push_back(SpaceSeparated(std::string_view(narrow).substr(start, comma - start)));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    CardListReading reading;
    // Without a comma there is one field, and a blank text is reported as a count of 0 rather than
    // as an empty card.
    if (fields.size() > 1) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (!fields[i].empty()) {
                continue;
            }
            reading.kind = CardListKind::EmptyCard;
            // The leftmost empty field decides: "," alone gives BeforeFirst, "1,,2" Between and
            // "1,2," AfterLast.
            reading.empty = i == 0                   ? EmptyCardPlace::BeforeFirst
                            : i + 1 == fields.size() ? EmptyCardPlace::AfterLast
                                                     : EmptyCardPlace::Between;
            return reading;
        }
    }
    std::vector<std::string> words;
    for (auto& field : fields) {
        words.insert(words.end(), field.begin(), field.end());
    }
    if (words.size() != static_cast<std::size_t>(CardCount)) {
        reading.kind = CardListKind::Count;
        reading.count = words.size();
        return reading;
    }
    for (const std::string& word : words) {
        const CardWordReading card = ParseCardWord(word);
        if (card.kind == CardWordKind::Card) {
            reading.cards.push_back(card.value);
            continue;
        }
        reading.kind =
            card.kind == CardWordKind::OutOfRange ? CardListKind::OutOfRange : CardListKind::NoCard;
        // Drops the cards read before the bad word, so a failed reading never carries part of a
        // deal.
        reading.cards.clear();
        reading.word = word;
        return reading;
    }
    return reading;
}

} // namespace quorvel
