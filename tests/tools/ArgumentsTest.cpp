// The argument helpers that quorvel-eval and quorvel-solve share.
#include "Arguments.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::cli {
namespace {

// Up to forty bytes shown whole, longer arguments cut.
TEST(Quoted, CutsOnlyPastFortyBytes) {
    const struct {
        std::string argument;
        std::string shown;
    } cases[] = {
        {"", "''"},
        {std::string(40, 'y'), "'" + std::string(40, 'y') + "'"},
        {std::string(41, 'y'), "'" + std::string(40, 'y') + "'..."},
        {std::string(100, 'y'), "'" + std::string(40, 'y') + "'..."},
        {"it's", "'it\\'s'"},
        {"a\\b", "'a\\\\b'"},
        {"\x1b\t\x7f\xe4~ ", "'\\x1b\\x09\\x7f\\xe4~ '"},
        // The cut counts bytes of the argument, not of its escaped form.
        {std::string(39, 'y') + "\x1b", "'" + std::string(39, 'y') + "\\x1b'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(Quoted(c.argument), c.shown);
    }
}

// A dash and more, but not a negative number.
TEST(IsOption, DashButNotNegativeNumber) {
    const struct {
        const char* arg;
        bool option;
    } cases[] = {
        {"-h", true}, {"--cards", true}, {"--cards=1", true}, {"-x", true},
        {"--", true}, {"-", false},      {"-3", false},       {"-12", false},
        {"", false},  {"3", false},      {"a-b", false},      {"A,2,3,K", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(IsOption(c.arg), c.option);
    }
}

// A long option splits at its first equals sign.
TEST(ReadOption, SplitsAtTheFirstEquals) {
    const struct {
        const char* arg;
        const char* name;
        std::optional<std::string_view> value;
    } cases[] = {
        {"--cards", "--cards", std::nullopt}, {"--cards=A,2,3,K", "--cards", "A,2,3,K"},
        {"--cards=", "--cards", ""},          {"--cards=a=b", "--cards", "a=b"},
        {"-h=1", "-h=1", std::nullopt}, // short options take no '='
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arg);
        const Option option = ReadOption(c.arg);
        EXPECT_EQ(option.text, c.arg);
        EXPECT_EQ(option.name, c.name);
        EXPECT_EQ(option.value, c.value);
    }
}

} // namespace
} // namespace quorvel::cli
