// quorvel-solve CARD CARD CARD CARD | --all | --count | --help | --version
//
// Prints every distinct answer that uses each of four cards once and that the
// game accepts, simplest first; exit code 0, or 1 with one line on stderr
// when there is none, so that standard output carries answers only.
// --all prints one line per multiset of four cards: the cards, the number of
// answers and the simplest answer ("-" for none), separated by tabs.
// --count compares how many of the 1820 multisets the game's rules and the
// usual rules can make. Bad arguments get one line on stderr and exit code 2.
//
// It speaks English, as quorvel-eval does: both are tools for developers and
// scripts, whose output words (success, wrong 10, input-error) are English
// already. The game's own texts are Chinese and belong to the game.
#include "Arguments.h"
#include "CardWords.h"
#include "Cards.h"
#include "Solver.h"
#include "SolverOrdinary.h"

#include <cctype>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitNoAnswer = 1;
constexpr int ExitUsage = 2;
constexpr const char* SeeHelp = "see quorvel-solve --help";

// A bad argument; its text is the line shown on stderr.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

int ParseCard(const std::string& arg) {
    const quorvel::CardWordReading reading = quorvel::ParseCardWord(arg);
    switch (reading.kind) {
    case quorvel::CardWordKind::Card:
        return reading.value;
    case quorvel::CardWordKind::OutOfRange:
        throw UsageError("card value " + quorvel::cli::Quoted(arg) + " out of range: cards are " +
                         quorvel::AcceptedCardWords());
    case quorvel::CardWordKind::NoCard:
        break;
    }
    throw UsageError(quorvel::cli::Quoted(arg) + " is not a card: cards are " +
                     quorvel::AcceptedCardWords());
}

int SolveOne(const std::vector<std::string>& args) {
    if (args.size() != static_cast<std::size_t>(quorvel::CardCount)) {
        throw UsageError("four cards wanted, " + std::to_string(args.size()) + " given (" +
                         SeeHelp + ")");
    }
    quorvel::CardValues cards;
    for (const auto& arg : args) {
        cards.push_back(ParseCard(arg));
    }
    const auto answers = quorvel::Solver().Solve(cards);
    if (answers.empty()) {
        std::cerr << "quorvel-solve: no answer: these four cards do not make 24\n";
        return ExitNoAnswer;
    }
    for (const auto& answer : answers) {
        std::cout << answer.text << '\n';
    }
    return ExitOk;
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
    return ExitOk;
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
    std::cout << "this game's rules (integer division, no negative result on the way, J, Q, K "
                 "count 1), solvable: "
              << game << " / " << deals.size() << '\n'
              << "ordinary rules (fractions, J, Q, K are 11, 12, 13), solvable: " << ordinary
              << " / " << deals.size() << '\n';
    return ExitOk;
}

void PrintHelp() {
    std::cout << "usage: quorvel-solve CARD CARD CARD CARD\n"
                 "       quorvel-solve --all | --count | --help | --version\n"
                 "Prints every distinct answer to a deal of four cards that uses each card\n"
                 "once and that the game accepts, one a line, simplest first.\n"
                 "A CARD is "
              << quorvel::AcceptedCardWords()
              << ", in either case.\n"
                 "\n"
                 "  --all        one line for each of the 1820 deals: the cards, the number\n"
                 "               of answers and the simplest answer (- for none), by tabs\n"
                 "  --count      how many deals can be made by this game's rules and by the\n"
                 "               usual rules\n"
                 "  -h, --help   show this help and exit\n"
                 "  --version    show the version and exit\n"
                 "\n"
                 "Exit status: 0 answers printed, 1 no answer (said on standard error),\n"
                 "2 bad arguments.\n";
}

bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1]));
}

int Run(const std::vector<std::string>& args) {
    std::string option;
    for (const auto& arg : args) {
        if (IsOption(arg)) {
            option = arg;
            break;
        }
    }
    if (option.empty()) {
        return SolveOne(args);
    }
    if (option != "--all" && option != "--count" && option != "--help" && option != "-h" &&
        option != "--version") {
        throw UsageError("unknown option " + quorvel::cli::Quoted(option) + " (" + SeeHelp + ")");
    }
    if (args.size() > 1) {
        throw UsageError(option + " takes no other arguments (" + SeeHelp + ")");
    }
    if (option == "--help" || option == "-h") {
        PrintHelp();
        return ExitOk;
    }
    if (option == "--version") {
        std::cout << "quorvel-solve " << QUORVEL_VERSION << '\n';
        return ExitOk;
    }
    return option == "--all" ? PrintTable() : PrintCounts();
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "quorvel-solve: " << error.what() << '\n';
        return ExitUsage;
    }
}
