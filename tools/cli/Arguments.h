// What the command-line companions share: their exit codes, how a bad command
// line is reported, how an argument is shown in a message, how options and
// cards are read, and --help and --version.
#pragma once

#include "Cards.h"
#include "RuleSet.h"

#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

constexpr int ExitOk = 0;
constexpr int ExitNoAnswer = 1; // quorvel-solve: the deal has no answer
constexpr int ExitUsage = 2;

// A bad command line. what() is the reason alone; RunMain adds the program's
// name and the pointer to --help.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Runs `run` on the arguments behind the program's name. A UsageError becomes
// one line on stderr, "<program>: <reason> (see <program> --help)", and
// ExitUsage; nothing has been read from standard input by then.
int RunMain(std::string_view program, int argc, char** argv,
            int (*run)(const std::vector<std::string_view>& args));

// The most bytes of an argument that a message shows.
constexpr std::size_t MaxShownBytes = 40;

// The argument in single quotes, fit for one line of a terminal: bytes
// outside printable ASCII, the quote and the backslash are escaped (\x1b,
// \', \\), and an argument longer than MaxShownBytes is cut there and
// followed by "...".
std::string Quoted(std::string_view argument);

// "-h", "--cards", "--cards=A,2,3,K": a '-' and more. A '-' before a digit
// makes a negative number, which the tools take as a value (and refuse as a
// card), and "-" alone is no option either.
bool IsOption(std::string_view arg);

// An option as written. A long option may carry its value behind '='
// ("--cards=A,2,3,K"); the name is then the part before it.
struct Option {
    std::string_view text;                 // the whole argument
    std::string_view name;                 // "--cards"
    std::optional<std::string_view> value; // "A,2,3,K", or none without '='
};
Option ReadOption(std::string_view arg);

// The value of an option that takes one: the value behind '=', or else the
// argument at `next`, which is then used up. Throws UsageError(missing) when
// there is neither.
std::string_view TakeValue(const Option& option, const std::vector<std::string_view>& args,
                           std::size_t& next, const std::string& missing);

// Throws UsageError when an option that takes no value was given one.
void RefuseValue(const Option& option);

// A tool as --help and --version show it.
struct About {
    std::string_view name;                // "quorvel-eval"
    std::string_view version;             // "2.3"
    void (*printHelp)(std::ostream& out); // the whole help text
};

// -h, --help or --version anywhere among args, as GNU tools take them,
// whatever else is given: the first of them prints the help, or the name and
// the version, on standard output, and gives ExitOk. None of them: nullopt.
// Throws UsageError when that option has a value (--help=x).
std::optional<int> AnswerHelpOrVersion(const About& tool,
                                       const std::vector<std::string_view>& args);

// Throws UsageError naming the first option that args give twice (--all
// --all, --cards=1,2,3,4 --cards 5,6,7,8).
void RefuseRepeated(const std::vector<std::string_view>& args);

// Throws UsageError when an option that stands alone (--all) has a value, or
// when any argument but the one at `at` (the option) is given.
void RequireAlone(const Option& option, const std::vector<std::string_view>& args, std::size_t at);

// Takes --rules NAME or --rules=NAME out of args, wherever it stands, and
// gives the rules it names: "game" (the default when there is none) or
// "usual". Throws UsageError when the name is missing or unknown, or when
// --rules is given twice.
RuleSet TakeRules(std::vector<std::string_view>& args);

// What ReadCards takes, for messages and help: "1 to 13 or A, J, Q, K".
std::string AcceptedCardWords();

// Four cards, one word each as ParseCardWord takes them. Throws UsageError
// naming how many cards were given, or the first wrong card and why.
CardValues ReadCards(const std::vector<std::string_view>& words);

// Four cards in one argument, as the choose-cards dialog reads them too
// (quorvel::ReadCardList: "A,2,3,K", "A 2 3 K"); an empty card is refused
// with where it stands. Throws UsageError as ReadCards does.
CardValues ReadCardList(std::string_view text);

} // namespace quorvel::cli
