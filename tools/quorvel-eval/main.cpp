// quorvel-eval: reads expressions from standard input, one per line, and
// prints for each the value the game's evaluator gives, or "error".
// With --cards A,2,3,K it prints the game's verdict for that deal instead:
// empty, not-dealt, success, wrong <value> or input-error.
//
// A line is every byte up to, not including, '\n'; a '\r' before it belongs
// to the expression, as does any other byte. A last line without '\n' still
// counts.
//
// It speaks English, as quorvel-solve does: both are tools for developers and
// scripts, and the words it prints are read by scripts. The game's verdict
// texts are Chinese and belong to the game; this tool prints words for them.
#include "AnswerCheck.h"
#include "Arguments.h"
#include "CardWords.h"
#include "Cards.h"
#include "Evaluator.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitUsage = 2;

// std::getline keeps every byte but '\n' and returns a last line without one.
bool ReadLine(std::istream& in, std::string& line) {
    return static_cast<bool>(std::getline(in, line));
}

void WriteLine(std::ostream& out, const std::string& text) {
    out << text << '\n';
}

// The value of one expression, or "error" for any failure of the evaluator.
std::string EvaluateLine(const std::string& line) {
    try {
        return quorvel::DecimalText(quorvel::TotalCompute(line));
    } catch (const quorvel::EvalError&) {
        return "error";
    }
}

int RunEvaluate(std::istream& in, std::ostream& out) {
    std::string line;
    while (ReadLine(in, line)) {
        WriteLine(out, EvaluateLine(line));
    }
    out.flush();
    return ExitOk;
}

// The game's verdict on one expression for the dealt cards.
std::string JudgeLine(const std::string& line, const quorvel::CardValues& dealt) {
    quorvel::CardValues cards = dealt; // the number check rewrites J, Q and K in place
    const quorvel::Verdict verdict = quorvel::Judge(line, cards);
    switch (verdict.outcome) {
    case quorvel::Outcome::Empty:
        return "empty";
    case quorvel::Outcome::NumberNotDealt:
        return "not-dealt";
    case quorvel::Outcome::Success:
        return "success";
    case quorvel::Outcome::WrongValue:
        return "wrong " + quorvel::DecimalText(verdict.value);
    case quorvel::Outcome::InputError:
        break;
    }
    return "input-error";
}

int RunJudge(std::istream& in, std::ostream& out, const quorvel::CardValues& cards) {
    std::string line;
    while (ReadLine(in, line)) {
        WriteLine(out, JudgeLine(line, cards));
    }
    out.flush();
    return ExitOk;
}

// "A,2,3,K": four card words, each as quorvel-solve takes it.
std::optional<quorvel::CardValues> ParseCards(const std::string& text) {
    if (text.empty() || text.back() == ',') {
        return std::nullopt;
    }
    quorvel::CardValues cards;
    std::istringstream fields(text);
    std::string field;
    while (std::getline(fields, field, ',')) {
        const quorvel::CardWordReading reading = quorvel::ParseCardWord(field);
        if (reading.kind != quorvel::CardWordKind::Card) {
            return std::nullopt;
        }
        cards.push_back(reading.value);
    }
    if (cards.size() != static_cast<std::size_t>(quorvel::CardCount)) {
        return std::nullopt;
    }
    return cards;
}

void PrintHelp(std::ostream& out) {
    out << "usage: quorvel-eval [--cards CARDS] < expressions\n"
           "       quorvel-eval --help | --version\n"
           "Reads expressions from standard input, one a line, and prints for each the\n"
           "value that the game's evaluator gives, or \"error\".\n"
           "\n"
           "  --cards CARDS  print the game's verdict on each line for the deal CARDS\n"
           "                 instead: empty, not-dealt, success, wrong VALUE or\n"
           "                 input-error; CARDS are four of "
        << quorvel::AcceptedCardWords()
        << "\n"
           "                 separated by commas, as in --cards A,2,3,K\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Exit status: 0 when standard input has been read to its end, 2 for bad\n"
           "arguments.\n";
}

// A bad command line: one line on stderr, exit code 2, standard input unread.
int UsageError(const std::string& message) {
    std::cerr << "quorvel-eval: " << message << " (see quorvel-eval --help)\n";
    return ExitUsage;
}

bool IsOption(std::string_view arg) {
    return arg.size() > 1 && arg[0] == '-';
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) {
        return RunEvaluate(std::cin, std::cout);
    }
    const std::string_view first = args[0];
    if (first == "--help" || first == "-h" || first == "--version") {
        if (args.size() > 1) {
            return UsageError(std::string(first) + " takes no other arguments, got " +
                              quorvel::cli::Quoted(args[1]));
        }
        if (first == "--version") {
            std::cout << "quorvel-eval " << QUORVEL_VERSION << '\n';
        } else {
            PrintHelp(std::cout);
        }
        return ExitOk;
    }
    if (first == "--cards") {
        if (args.size() < 2) {
            return UsageError("--cards needs four cards, as in --cards A,2,3,K");
        }
        if (args.size() > 2) {
            return UsageError("unexpected argument " + quorvel::cli::Quoted(args[2]));
        }
        const auto cards = ParseCards(std::string(args[1]));
        if (!cards) {
            return UsageError("bad --cards value " + quorvel::cli::Quoted(args[1]) +
                              ": four values from " + quorvel::AcceptedCardWords() +
                              " wanted, as in --cards A,2,3,K");
        }
        return RunJudge(std::cin, std::cout, *cards);
    }
    if (IsOption(first)) {
        return UsageError("unknown option " + quorvel::cli::Quoted(first));
    }
    return UsageError("unexpected argument " + quorvel::cli::Quoted(first));
}
