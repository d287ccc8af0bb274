// What the player chose in the deal menu, remembered for the next start in
// the desktop's usual configuration file (QSettings: ~/.config/quorvel/
// quorvel.conf, or under $XDG_CONFIG_HOME). The interface holds no Qt.
#pragma once

#include "KeptRecord.h"
#include "Level.h"

#include <optional>
#include <string>

namespace quorvel {

// The deal kind is Any or AtLevel (with its level): chosen cards and the
// daily deals are one-offs and are not remembered, so they are saved as Any.
struct Choices {
    DealKind kind = DealKind::Any;
    std::optional<Level> level; // with AtLevel
    RuleSet rules = RuleSet::Game;
};

bool operator==(const Choices& a, const Choices& b);

// The remembered choices, or the defaults for anything missing or unknown.
// file: an INI file to use instead of the desktop's (tests); empty for the
// desktop's.
Choices LoadChoices(const std::string& file = {});
// false when the file cannot be written.
bool SaveChoices(const Choices& choices, const std::string& file = {});

} // namespace quorvel
