// quorvel-solve CARD CARD CARD CARD | --all | --count | --help | --version
//
// Prints every distinct answer that uses each of four cards once and that the
// game accepts, simplest first; exit code 0, or 1 with one line on stderr
// when there is none, so that standard output carries answers only.
// --all prints one line per multiset of four cards: the cards, the number of
// answers and the simplest answer ("-" for none), separated by tabs.
// --count compares how many of the 1820 multisets the game's rules and the
// usual rules can make. Bad arguments get one line on stderr and exit code 2.
// --level prints the deal's level and number (Difficulty.h) instead of its
// answers, and --levels adds both to each line of --all.
// --daily YYYY-MM-DD prints the day's five deals (DailyDeals.h).
// --rules usual (or --rules=usual), wherever it stands, does all of this
// under the usual rules (UsualRules.h) instead of the game's own; --rules
// game is the default. Apart from --rules and --daily, none of the options
// takes a value, so "--all=1" is refused as well; --help and --version
// answer wherever they stand.
//
// It speaks English, as quorvel-eval does: both are tools for developers and
// scripts, whose output words (success, wrong 10, input-error) are English
// already. The game's own texts are Chinese and belong to the game.
#include "Arguments.h"
#include "CardWords.h"
#include "Cards.h"
#include "DailyDeals.h"
#include "Difficulty.h"
#include "LocalDate.h"
#include "Solver.h"
#include "SolverOrdinary.h"
#include "UsualDifficulty.h"
#include "UsualSolver.h"

#include <algorithm>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvel::RuleSet;
using quorvel::cli::Quoted;
using quorvel::cli::UsageError;

quorvel::CardValues ReadDeal(const std::vector<std::string_view>& args) {
    // 3,3,8,8: quorvel-eval's way of writing a deal, not this tool's.
    if (args.size() == 1 && args[0].find(',') != std::string_view::npos) {
        throw UsageError("the four cards are four arguments, as in quorvel-solve 3 3 8 8");
    }
    return quorvel::cli::ReadCards(args);
}

int NoAnswer() {
    std::cerr << "quorvel-solve: no answer: these four cards do not make " << quorvel::TargetValue
              << " with each card once\n";
    return quorvel::cli::ExitNoAnswer;
}

// The texts of the deal's answers under the rules, in the solver's order.
std::vector<std::string> AnswerTexts(RuleSet rules, const quorvel::CardValues& cards,
                                     quorvel::Solver& solver) {
    std::vector<std::string> texts;
    if (rules == RuleSet::Usual) {
        for (auto& answer : quorvel::SolveUsual(cards)) {
            texts.push_back(std::move(answer.text));
        }
        return texts;
    }
    for (auto& answer : solver.Solve(cards)) {
        texts.push_back(std::move(answer.text));
    }
    return texts;
}

std::optional<quorvel::Difficulty> DifficultyUnder(RuleSet rules,
                                                   const quorvel::CardValues& cards) {
    return rules == RuleSet::Usual ? quorvel::UsualDifficultyOf(cards)
                                   : quorvel::DifficultyOf(cards);
}

int SolveOne(RuleSet rules, const std::vector<std::string_view>& args) {
    const quorvel::CardValues cards = ReadDeal(args);
    quorvel::Solver solver;
    const auto answers = AnswerTexts(rules, cards, solver);
    if (answers.empty()) {
        return NoAnswer();
    }
    for (const auto& answer : answers) {
        std::cout << answer << '\n';
    }
    return quorvel::cli::ExitOk;
}

const char* LevelWord(quorvel::Level level) {
    switch (level) {
    case quorvel::Level::Easy:
        return "easy";
    case quorvel::Level::Medium:
        return "medium";
    case quorvel::Level::Hard:
        break;
    }
    return "hard";
}

// The level and the number, separated by a tab; the number with four
// decimals, which keeps the deals apart whose numbers differ.
void PrintDifficulty(std::ostream& out, const quorvel::Difficulty& difficulty) {
    out << LevelWord(difficulty.level) << '\t' << std::fixed << std::setprecision(4)
        << difficulty.score;
}

int LevelOfOne(RuleSet rules, const std::vector<std::string_view>& args) {
    const auto difficulty = DifficultyUnder(rules, ReadDeal(args));
    if (!difficulty) {
        return NoAnswer();
    }
    PrintDifficulty(std::cout, *difficulty);
    std::cout << '\n';
    return quorvel::cli::ExitOk;
}

int PrintTable(RuleSet rules, bool levels) {
    quorvel::Solver solver;
    std::ostringstream table;
    for (const auto& deal : quorvel::AllDeals()) {
        const auto answers = AnswerTexts(rules, deal, solver);
        for (std::size_t i = 0; i < deal.size(); ++i) {
            table << (i == 0 ? "" : " ") << quorvel::CardWord(deal[i]);
        }
        table << '\t' << answers.size() << '\t' << (answers.empty() ? "-" : answers.front());
        if (levels) {
            table << '\t';
            if (const auto difficulty = DifficultyUnder(rules, deal)) {
                PrintDifficulty(table, *difficulty);
            } else {
                table << "-\t-";
            }
        }
        table << '\n';
    }
    std::cout << table.str();
    return quorvel::cli::ExitOk;
}

// Under the usual rules, their line of the comparison alone, counted from
// their solver.
int PrintUsualCount() {
    int usual = 0;
    const auto deals = quorvel::AllDeals();
    for (const auto& deal : deals) {
        usual += quorvel::SolveUsual(deal).empty() ? 0 : 1;
    }
    std::cout << "usual rules (fractions, J, Q, K are 11, 12, 13), solvable: " << usual << " / "
              << deals.size() << '\n';
    return quorvel::cli::ExitOk;
}

int PrintCounts() {
    quorvel::Solver solver;
    int game = 0;
    int ordinary = 0;
    const auto deals = quorvel::AllDeals();
    for (const auto& deal : deals) {
        game += solver.Solve(deal).empty() ? 0 : 1;
        ordinary += quorvel::SolvableByOrdinaryRules(deal) ? 1 : 0;
    }
    std::cout << game << " of the " << deals.size() << " deals make " << quorvel::TargetValue
              << " by this game's rules, with each card once: division drops the remainder, no "
                 "step may go below zero, and J, Q and K count as 1.\n"
              << ordinary << " of the " << deals.size() << " deals make " << quorvel::TargetValue
              << " by the usual rules, with each card once: fractions are allowed, and J, Q and "
                 "K are 11, 12 and 13.\n";
    return quorvel::cli::ExitOk;
}

// The day's five deals under the rules, one a line: the cards from the left,
// a tab, the level. The date is the one argument after --daily.
int PrintDaily(RuleSet rules, const quorvel::cli::Option& option,
               const std::vector<std::string_view>& args, std::size_t at) {
    std::size_t next = at + 1;
    const std::string_view text = quorvel::cli::TakeValue(
        option, args, next, "--daily takes a date, as in quorvel-solve --daily 2026-12-14");
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i < at || i >= next) {
            throw UsageError("--daily takes one date, got " + Quoted(args[i]));
        }
    }
    const auto date = quorvel::ParseDate(text);
    if (!date) {
        throw UsageError("--daily takes a date as YYYY-MM-DD, got " + Quoted(text));
    }
    for (const auto& deal : quorvel::DailyDeals(*date, rules)) {
        for (std::size_t i = 0; i < deal.cards.size(); ++i) {
            std::cout << (i == 0 ? "" : " ") << quorvel::CardWord(deal.cards[i]);
        }
        std::cout << '\t' << LevelWord(deal.level) << '\n';
    }
    return quorvel::cli::ExitOk;
}

void PrintHelp(std::ostream& out) {
    out << "usage: quorvel-solve CARD CARD CARD CARD\n"
           "       quorvel-solve --level CARD CARD CARD CARD\n"
           "       quorvel-solve --all --levels\n"
           "       quorvel-solve --daily YYYY-MM-DD\n"
           "       quorvel-solve --all | --count | --help | --version\n"
           "       quorvel-solve --rules usual [any of the above]\n"
           "Prints every distinct answer to a deal of four cards that uses each card\n"
           "once and that the game accepts, one per line, simplest first.\n"
           "A CARD is "
        << quorvel::cli::AcceptedCardWords()
        << ", in either case; the four cards are four\n"
           "arguments, as in quorvel-solve 3 3 8 8.\n"
           "\n"
           "  --all        one line for each of the 1820 deals: the cards, the number\n"
           "               of answers and the simplest answer (- for none), separated\n"
           "               by tabs\n"
           "  --level      instead of the answers, the deal's level (easy, medium or\n"
           "               hard) and its number (higher is harder), separated by a tab\n"
           "  --levels     with --all: the level and the number after each line\n"
           "               (- - for none)\n"
           "  --daily DATE the day's five deals (easy, easy, medium, medium, hard),\n"
           "               the same on every machine: the cards and the level, one\n"
           "               deal a line\n"
           "  --count      how many of the 1820 deals make 24 with each card once, by\n"
           "               this game's rules and by the usual rules (with --rules\n"
           "               usual: by the usual rules)\n"
           "  --rules RULES  the rules for all of the above: game (the default), this\n"
           "               game's own, or usual: exact fractions, A, J, Q, K are 1,\n"
           "               11, 12, 13, and each card is used exactly once\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Exit status: 0 when answers were printed, 1 when the deal has no answer\n"
           "with each card once (said on standard error), 2 for bad arguments. The\n"
           "game itself accepts more, as a card may serve twice: 6+6+6+6 wins 6 1 1 1.\n";
}

// The arguments but --level at `at`; none of them may be an option.
std::vector<std::string_view> CardsAfterLevel(const quorvel::cli::Option& option,
                                              const std::vector<std::string_view>& args,
                                              std::size_t at) {
    quorvel::cli::RefuseValue(option);
    std::vector<std::string_view> cards;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i == at) {
            continue;
        }
        if (quorvel::cli::IsOption(args[i])) {
            throw UsageError("--level takes four cards, got " + Quoted(args[i]));
        }
        cards.push_back(args[i]);
    }
    return cards;
}

// --all alone (false), or --all and --levels in either order (true).
bool TableWithLevels(const quorvel::cli::Option& option, const std::vector<std::string_view>& args,
                     std::size_t at) {
    quorvel::cli::RefuseValue(option);
    bool all = option.name == "--all";
    bool levels = !all;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i == at) {
            continue;
        }
        if (!(all && levels) && quorvel::cli::IsOption(args[i])) {
            const quorvel::cli::Option other = quorvel::cli::ReadOption(args[i]);
            if (other.name == (all ? "--levels" : "--all")) {
                quorvel::cli::RefuseValue(other);
                all = levels = true;
                continue;
            }
        }
        const std::string named = all && levels ? "--all --levels" : std::string(option.name);
        throw UsageError(named + " takes no other arguments, got " + Quoted(args[i]));
    }
    if (!all) {
        throw UsageError("--levels goes with --all, as in quorvel-solve --all --levels");
    }
    return levels;
}

const quorvel::cli::About Tool = {"quorvel-solve", QUORVEL_VERSION, PrintHelp};

int Run(const std::vector<std::string_view>& given) {
    if (const auto answered = quorvel::cli::AnswerHelpOrVersion(Tool, given)) {
        return *answered;
    }
    std::vector<std::string_view> args = given;
    const RuleSet rules = quorvel::cli::TakeRules(args);
    const auto found = std::find_if(args.begin(), args.end(), quorvel::cli::IsOption);
    if (found == args.end()) {
        return SolveOne(rules, args);
    }
    const quorvel::cli::Option option = quorvel::cli::ReadOption(*found);
    const std::string_view name = option.name;
    const auto at = static_cast<std::size_t>(found - args.begin());
    if (name != "--all" && name != "--count" && name != "--level" && name != "--levels" &&
        name != "--daily") {
        throw UsageError("unknown option " + Quoted(name));
    }
    quorvel::cli::RefuseRepeated(args);
    if (name == "--daily") {
        return PrintDaily(rules, option, args, at);
    }
    if (name == "--level") {
        return LevelOfOne(rules, CardsAfterLevel(option, args, at));
    }
    if (name == "--all" || name == "--levels") {
        return PrintTable(rules, TableWithLevels(option, args, at));
    }
    quorvel::cli::RequireAlone(option, args, at);
    return rules == RuleSet::Usual ? PrintUsualCount() : PrintCounts();
}

} // namespace

int main(int argc, char** argv) {
    return quorvel::cli::RunMain(Tool.name, argc, argv, Run);
}
