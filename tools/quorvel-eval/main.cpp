// quorvel-eval: reads expressions from standard input, one per line, and
// prints for each the value the game's evaluator gives, or "error".
// With --cards A,B,C,D it prints the game's verdict for that deal instead:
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
#include "CardWords.h"
#include "Cards.h"
#include "Evaluator.h"

#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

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
    case quorvel::Outcome::NotDealt:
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

// "A,B,C,D": four card words, each as quorvel-solve takes it.
std::optional<quorvel::CardValues> ParseCards(const std::string& text) {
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
    if (cards.size() != static_cast<std::size_t>(quorvel::CardCount) || text.back() == ',') {
        return std::nullopt;
    }
    return cards;
}

void PrintUsage(std::ostream& out) {
    out << "usage: quorvel-eval [--cards A,B,C,D] < expressions\n"
           "Prints the value of each line of standard input, or \"error\".\n"
           "With --cards (four values from "
        << quorvel::AcceptedCardWords()
        << "), prints the game's verdict for that deal:\n"
           "empty, not-dealt, success, wrong <value> or input-error.\n";
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc == 1) {
        return RunEvaluate(std::cin, std::cout);
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        PrintUsage(std::cout);
        return ExitOk;
    }
    if (argc == 3 && std::string_view(argv[1]) == "--cards") {
        const auto cards = ParseCards(argv[2]);
        if (!cards) {
            std::cerr << "quorvel-eval: --cards takes four values from "
                      << quorvel::AcceptedCardWords() << ", as in --cards A,2,3,K\n";
            return ExitUsage;
        }
        return RunJudge(std::cin, std::cout, *cards);
    }
    PrintUsage(std::cerr);
    return ExitUsage;
}
