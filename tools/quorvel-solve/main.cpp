// quorvel-solve A B C D | --all | --count
//
// Prints the distinct answers that the game accepts for four cards, simplest
// first; exit code 0, or 1 with one line saying so when there is none.
// --all prints one line per multiset of four cards: the cards, the number of
// answers and the simplest answer ("-" for none), separated by tabs.
// --count compares how many of the 1820 multisets the game's rules and the
// usual rules can make; --help shows the usage. Bad arguments get one line
// on stderr and exit code 2.
//
// It speaks English, as quorvel-eval does: both are tools for developers and
// scripts, whose output words (success, wrong 10, input-error) are English
// already. The game's own texts are Chinese and belong to the game.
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
constexpr const char* Usage = "usage: quorvel-solve A B C D | --all | --count";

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
        throw UsageError("card value " + arg + " out of range: cards are " +
                         quorvel::AcceptedCardWords());
    case quorvel::CardWordKind::NoCard:
        break;
    }
    throw UsageError("'" + arg + "' is not a card: cards are " + quorvel::AcceptedCardWords());
}

int SolveOne(const std::vector<std::string>& args) {
    if (args.size() != static_cast<std::size_t>(quorvel::CardCount)) {
        throw UsageError("four cards wanted, " + std::to_string(args.size()) + " given (" + Usage +
                         ")");
    }
    quorvel::CardValues cards;
    for (const auto& arg : args) {
        cards.push_back(ParseCard(arg));
    }
    const auto answers = quorvel::Solver().Solve(cards);
    if (answers.empty()) {
        std::cout << "no answer: these four cards do not make 24\n";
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
    if (option != "--all" && option != "--count" && option != "--help") {
        throw UsageError("unknown option " + option + " (" + Usage + ")");
    }
    if (args.size() > 1) {
        throw UsageError(option + " takes no other arguments (" + Usage + ")");
    }
    if (option == "--help") {
        std::cout << Usage << '\n';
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
