// The deal menu's choices, remembered in a settings file.
#include "Choices.h"

#include "StoreSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorvel {

namespace {

using test::TempFolder;

// Every row saves into the same file, so each save has to replace the one before. The Chosen row
// follows a Hard one and must load as Any with no level; a kind left over from the earlier save
// would show here.
TEST(Choices, SavedChoicesComeBack) {
    TempFolder folder;
    const std::string file = folder / "quorvel.conf";
    struct Row {
        Choices saved;
        // Differs from saved only in the Chosen and Daily rows, where kind and level fall back but
        // the rules still come back as saved.
        Choices loaded;
    };
    const Row rows[] = {
        {{DealKind::Any, std::nullopt, RuleSet::Game},
         {DealKind::Any, std::nullopt, RuleSet::Game}},
        {{DealKind::AtLevel, Level::Easy, RuleSet::Usual},
         {DealKind::AtLevel, Level::Easy, RuleSet::Usual}},
        {{DealKind::AtLevel, Level::Medium, RuleSet::Game},
         {DealKind::AtLevel, Level::Medium, RuleSet::Game}},
        {{DealKind::AtLevel, Level::Hard, RuleSet::Usual},
         {DealKind::AtLevel, Level::Hard, RuleSet::Usual}},
        // One-off kinds are not remembered.
        {{DealKind::Chosen, std::nullopt, RuleSet::Usual},
         {DealKind::Any, std::nullopt, RuleSet::Usual}},
        {{DealKind::Daily, Level::Hard, RuleSet::Game},
         {DealKind::Any, std::nullopt, RuleSet::Game}},
    };
    EXPECT_EQ(LoadChoices(file), Choices{}); // nothing saved yet
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.saved.kind));
        ASSERT_TRUE(SaveChoices(row.saved, file));
        EXPECT_EQ(LoadChoices(file), row.loaded);
    }
}

TEST(Choices, UnknownValuesGiveDefaults) {
    TempFolder folder;
    const std::string file = folder / "quorvel.conf";
    // Neither value is one the loader knows, and each falls back by itself without making the load
    // fail.
    test::WriteBytes(file, "[deal]\nkind=impossible\nrules=3\n");
    EXPECT_EQ(LoadChoices(file), Choices{});
}

// The desktop's file: ~/.config/quorvel/quorvel.conf, under XDG_CONFIG_HOME
// (set by the tests' main).
TEST(Choices, DesktopFileIsQuorvelConf) {
    const Choices hard{DealKind::AtLevel, Level::Hard, RuleSet::Game};
    ASSERT_TRUE(SaveChoices(hard));
    EXPECT_EQ(LoadChoices(), hard);
    // Saving and loading through the same default path would agree wherever the file was, so the
    // bytes are read from the expected place.
    const auto text =
        test::ReadBytes(std::string(std::getenv("XDG_CONFIG_HOME")) + "/quorvel/quorvel.conf");
    ASSERT_TRUE(text);
    // The level is written as the kind itself: AtLevel with Hard becomes "kind=hard".
    EXPECT_NE(text->find("kind=hard"), std::string::npos) << *text;
}

} // namespace

} // namespace quorvel
