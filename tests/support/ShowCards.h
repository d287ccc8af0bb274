// The cards of a deal as a test's trace shows them.
#pragma once

#include "Cards.h"

#include <string>

namespace quorvel::test {

// "3 3 8 8 ": the values, each followed by a space.
inline std::string Show(const CardValues& cards) {
    std::string text;
    for (const auto card : cards) {
        text += std::to_string(card) + ' ';
    }
    return text;
}

} // namespace quorvel::test
