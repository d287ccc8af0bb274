// quorvel-solve CARD CARD CARD CARD | --all | --count | --help | --version
//
// Prints every distinct answer that uses each of four cards once and that the
// game accepts, simplest first; exit code 0, or 1 with one line on stderr
// when there is none, so that standard output carries answers only.
// --all prints one line per multiset of four cards: the cards, the number of
// answers and the simplest answer ("-" for none), separated by tabs.
// --count compares how many of the 1820 multisets the game's rules and the
// usual rules can make. Bad arguments get one line on stderr and exit code 2.
// None of the options takes a value, so "--all=1" is refused as well; --help
// and --version answer wherever they stand.
//
// It speaks English, as quorvel-eval does: both are tools for developers and
// scripts, whose output words (success, wrong 10, input-error) are English
// already. The game's own texts are Chinese and belong to the game.
#include "Arguments.h"
#include "CardWords.h"
#include "Cards.h"
#include "Solver.h"
#include "SolverOrdinary.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvel::cli::Quoted;
using quorvel::cli::UsageError;

int SolveOne(const std::vector<std::string_view>& args) {
    // 3,3,8,8: quorvel-eval's way of writing a deal, not this tool's.
    if (args.size() == 1 && args[0].find(',') != std::string_view::npos) {
        throw UsageError("the four cards are four arguments, as in quorvel-solve 3 3 8 8");
    }
    const quorvel::CardValues cards = quorvel::cli::ReadCards(args);
    const auto answers = quorvel::Solver().Solve(cards);
    if (answers.empty()) {
        std::cerr << "quorvel-solve: no answer: these four cards do not make "
                  << quorvel::TargetValue << '\n';
        return quorvel::cli::ExitNoAnswer;
    }
    for (const auto& answer : answers) {
        std::cout << answer.text << '\n';
    }
    return quorvel::cli::ExitOk;
}

int PrintTable() {
    quorvel::Solver solver;
    std::ostringstream table;
    for (const auto& deal : quorvel::AllDeals()) {
        const auto answers = solver.Solve(deal);
        for (std::size_t i = 0; i < deal.size(); ++i) {
            table << (i == 0 ? "" : " ") << quorvel::CardWord(deal[i]);
        }
        table << '\t' << answers.size() << '\t' << (answers.empty() ? "-" : answers.front().text)
              << '\n';
    }
    std::cout << table.str();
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
    std::cout << "this game's rules (integer division, no negative intermediate result, J, Q, K "
                 "count as 1), solvable: "
              << game << " / " << deals.size() << '\n'
              << "usual rules (fractions, J, Q, K are 11, 12, 13), solvable: " << ordinary << " / "
              << deals.size() << '\n';
    return quorvel::cli::ExitOk;
}

void PrintHelp(std::ostream& out) {
    out << "usage: quorvel-solve CARD CARD CARD CARD\n"
           "       quorvel-solve --all | --count | --help | --version\n"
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
           "  --count      how many deals can be made by this game's rules and by the\n"
           "               usual rules\n"
           "  -h, --help   show this help and exit\n"
           "  --version    show the version and exit\n"
           "\n"
           "Exit status: 0 when answers were printed, 1 when the deal has no answer\n"
           "(said on standard error), 2 for bad arguments.\n";
}

const quorvel::cli::About Tool = {"quorvel-solve", QUORVEL_VERSION, PrintHelp};

int Run(const std::vector<std::string_view>& args) {
    if (const auto answered = quorvel::cli::AnswerHelpOrVersion(Tool, args)) {
        return *answered;
    }
    const auto found = std::find_if(args.begin(), args.end(), quorvel::cli::IsOption);
    if (found == args.end()) {
        return SolveOne(args);
    }
    const quorvel::cli::Option option = quorvel::cli::ReadOption(*found);
    const std::string_view name = option.name;
    const auto at = static_cast<std::size_t>(found - args.begin());
    if (name != "--all" && name != "--count") {
        throw UsageError("unknown option " + Quoted(name));
    }
    quorvel::cli::RefuseRepeated(args);
    quorvel::cli::RequireAlone(option, args, at);
    return name == "--all" ? PrintTable() : PrintCounts();
}

} // namespace

int main(int argc, char** argv) {
    return quorvel::cli::RunMain(Tool.name, argc, argv, Run);
}
