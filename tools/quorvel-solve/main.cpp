// quorvel-solve A B C D | --all | --count
//
// Prints the distinct answers that the game accepts for four cards, simplest
// first; exit code 0, or 1 with one line saying so when there is none.
// --all prints one line per multiset of four cards: the cards, the number of
// answers and the simplest answer ("-" for none), separated by tabs.
// --count compares how many of the 1820 multisets the game's rules and the
// usual rules can make; --help shows the usage. Bad arguments get one line
// on stderr and exit code 2.
#include "Solver.h"
#include "SolverOrdinary.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int ExitNoAnswer = 1;
constexpr int ExitUsage = 2;
constexpr const char* Usage = "用法：quorvel-solve A B C D | --all | --count";

// A bad argument; its text is the line shown on stderr.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool AllDigits(const std::string& text) {
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return !text.empty();
}

int ParseCard(const std::string& arg) {
    if (arg.size() == 1) {
        switch (std::toupper(static_cast<unsigned char>(arg[0]))) {
        case 'A':
            return 1;
        case 'J':
            return 11;
        case 'Q':
            return 12;
        case 'K':
            return 13;
        default:
            break;
        }
    }
    const bool negative = arg.size() > 1 && arg[0] == '-' && AllDigits(arg.substr(1));
    if (negative || AllDigits(arg)) {
        int value = 0;
        if (!negative) {
            for (const char digit : arg) {
                // Capped, so that a long digit string cannot overflow.
                value = std::min(value * 10 + (digit - '0'), 100);
            }
        }
        if (value < 1 || value > 13) {
            throw UsageError("牌值 " + arg + " 超出范围：应为 1 到 13，或 A、J、Q、K");
        }
        return value;
    }
    throw UsageError("“" + arg + "”不是牌：应为 1 到 13，或 A、J、Q、K");
}

std::string CardName(int value) {
    switch (value) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(value);
    }
}

int SolveOne(const std::vector<std::string>& args) {
    if (args.size() != 4) {
        throw UsageError("要四张牌，却给了 " + std::to_string(args.size()) + " 个值（" + Usage +
                         "）");
    }
    quorvel::CardValues cards;
    for (const auto& arg : args) {
        cards.push_back(ParseCard(arg));
    }
    const auto answers = quorvel::Solver().Solve(cards);
    if (answers.empty()) {
        std::cout << "这四张牌凑不出24点\n";
        return ExitNoAnswer;
    }
    for (const auto& answer : answers) {
        std::cout << answer.text << '\n';
    }
    return 0;
}

int PrintTable() {
    quorvel::Solver solver;
    std::ostringstream table;
    for (const auto& deal : quorvel::AllDeals()) {
        const auto answers = solver.Solve(deal);
        table << CardName(deal[0]) << ' ' << CardName(deal[1]) << ' ' << CardName(deal[2]) << ' '
              << CardName(deal[3]) << '\t' << answers.size() << '\t'
              << (answers.empty() ? "-" : answers.front().text) << '\n';
    }
    std::cout << table.str();
    return 0;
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
    std::cout << "本游戏规则（除法取整，中间结果不得为负，J、Q、K 算 1）可解：" << game << " / "
              << deals.size() << '\n'
              << "普通规则（分数运算，J、Q、K 为 11、12、13）可解：" << ordinary << " / "
              << deals.size() << '\n';
    return 0;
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
        throw UsageError("未知选项 " + option + "（" + Usage + "）");
    }
    if (args.size() > 1) {
        throw UsageError(option + " 不能与其他参数同用（" + Usage + "）");
    }
    if (option == "--help") {
        std::cout << Usage << '\n';
        return 0;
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
