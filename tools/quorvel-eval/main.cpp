// quorvel-eval: reads expressions from standard input, one per line, and
// prints for each the value the game's evaluator gives, or "error".
// With --cards A,2,3,K (or --cards=A,2,3,K) it prints the game's verdict for
// that deal instead: empty, not-dealt, success, wrong <value> or input-error.
//
// With --rules usual (or --rules=usual) it works by the usual rules
// (UsualRules.h) instead: each value exact ("8", "-4", "73/3") or the fault
// ("malformed N", N counting bytes from 1, "division-by-zero", "overflow");
// with --cards, the usual verdict: empty, malformed N, not-dealt N, extra N,
// missing N, division-by-zero, overflow, wrong VALUE or success.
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
#include "Cards.h"
#include "Evaluator.h"
#include "UsualRules.h"

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using quorvel::RuleSet;
using quorvel::cli::Quoted;
using quorvel::cli::UsageError;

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
    return quorvel::cli::ExitOk;
}

// The game's verdict on one expression for the dealt cards.
std::string JudgeLine(const std::string& line, const quorvel::CardValues& dealt) {
    const quorvel::Verdict verdict = quorvel::Judge(line, dealt);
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
    return quorvel::cli::ExitOk;
}

// The usual rules' words for a malformed line: where it goes wrong, counted
// from 1 as editors count columns.
std::string MalformedAt(std::size_t position) {
    return "malformed " + std::to_string(position + 1);
}

std::string EvaluateUsualLine(const std::string& line) {
    const quorvel::UsualEvaluation evaluation = quorvel::EvaluateUsual(line);
    switch (evaluation.fault) {
    case quorvel::UsualFault::None:
        return quorvel::RationalText(evaluation.value);
    case quorvel::UsualFault::Malformed:
        return MalformedAt(evaluation.position);
    case quorvel::UsualFault::DivisionByZero:
        return "division-by-zero";
    case quorvel::UsualFault::Overflow:
        break;
    }
    return "overflow";
}

// The usual verdict on one expression for the dealt cards.
std::string JudgeUsualLine(const std::string& line, const quorvel::CardValues& dealt) {
    const quorvel::UsualVerdict verdict = quorvel::JudgeUsual(line, dealt);
    switch (verdict.outcome) {
    case quorvel::UsualOutcome::Empty:
        return "empty";
    case quorvel::UsualOutcome::Malformed:
        return MalformedAt(verdict.position);
    case quorvel::UsualOutcome::NotDealt:
        return "not-dealt " + verdict.number;
    case quorvel::UsualOutcome::ExtraNumber:
        return "extra " + verdict.number;
    case quorvel::UsualOutcome::MissingCard:
        return "missing " + std::to_string(quorvel::UsualValue(verdict.card));
    case quorvel::UsualOutcome::DivisionByZero:
        return "division-by-zero";
    case quorvel::UsualOutcome::Overflow:
        return "overflow";
    case quorvel::UsualOutcome::WrongValue:
        return "wrong " + quorvel::RationalText(verdict.value);
    case quorvel::UsualOutcome::Success:
        break;
    }
    return "success";
}

int RunLines(std::istream& in, std::ostream& out,
             const std::function<std::string(const std::string&)>& answer) {
    std::string line;
    while (ReadLine(in, line)) {
        WriteLine(out, answer(line));
    }
    out.flush();
    return quorvel::cli::ExitOk;
}

void PrintHelp(std::ostream& out) {
    out << "usage: quorvel-eval [--rules RULES] [--cards CARDS] < expressions\n"
           "       quorvel-eval --help | --version\n"
           "Reads expressions from standard input, one per line, and prints for each the\n"
           "value that the game's evaluator gives, or \"error\".\n"
           "\n"
           "  --cards CARDS  print the game's verdict on each line for the deal CARDS\n"
           "                 instead: empty, not-dealt, success, wrong VALUE or\n"
           "                 input-error; CARDS are four of "
        << quorvel::cli::AcceptedCardWords()
        << "\n"
           "                 in one argument, separated by commas, as in\n"
           "                 --cards A,2,3,K or --cards=A,2,3,K\n"
           "  --rules RULES  game (the default): the game's own rules; usual: exact\n"
           "                 fractions, J, Q, K are 11, 12, 13, each card exactly once.\n"
           "                 Values are then exact (8, -4, 73/3) or division-by-zero,\n"
           "                 overflow or malformed N (the first wrong byte, counted\n"
           "                 from 1); verdicts are empty, malformed N, not-dealt N,\n"
           "                 extra N, missing N, division-by-zero, overflow,\n"
           "                 wrong VALUE or success\n"
           "  -h, --help     show this help and exit\n"
           "  --version      show the version and exit\n"
           "\n"
           "Exit status: 0 when standard input has been read to its end, 2 for bad\n"
           "arguments.\n";
}

const quorvel::cli::About Tool = {"quorvel-eval", QUORVEL_VERSION, PrintHelp};

// --cards CARDS or --cards=CARDS, and nothing behind it.
quorvel::CardValues ReadCardsOption(const quorvel::cli::Option& option,
                                    const std::vector<std::string_view>& args) {
    std::size_t next = 1;
    const std::string_view value = quorvel::cli::TakeValue(
        option, args, next, "--cards needs four cards, as in --cards A,2,3,K");
    quorvel::CardValues cards;
    try {
        cards = quorvel::cli::ReadCardList(value);
    } catch (const UsageError& error) {
        if (next < args.size()) {
            // --cards 3 3 8 8: the shell's way of listing, not this option's.
            throw UsageError("--cards takes the four cards as one argument, separated by "
                             "commas, as in --cards 3,3,8,8");
        }
        throw UsageError("bad --cards value " + Quoted(value) + ": " + error.what());
    }
    if (next < args.size()) {
        throw UsageError("unexpected argument " + Quoted(args[next]));
    }
    return cards;
}

int Run(const std::vector<std::string_view>& given) {
    if (given.empty()) {
        return RunEvaluate(std::cin, std::cout);
    }
    if (const auto answered = quorvel::cli::AnswerHelpOrVersion(Tool, given)) {
        return *answered;
    }
    std::vector<std::string_view> args = given;
    const RuleSet rules = quorvel::cli::TakeRules(args);
    if (args.empty()) {
        return rules == RuleSet::Usual ? RunLines(std::cin, std::cout, EvaluateUsualLine)
                                       : RunEvaluate(std::cin, std::cout);
    }
    if (!quorvel::cli::IsOption(args[0])) {
        throw UsageError("unexpected argument " + Quoted(args[0]));
    }
    const quorvel::cli::Option option = quorvel::cli::ReadOption(args[0]);
    if (option.name == "--cards") {
        quorvel::cli::RefuseRepeated(args);
        const quorvel::CardValues cards = ReadCardsOption(option, args);
        if (rules == RuleSet::Usual) {
            return RunLines(std::cin, std::cout, [&cards](const std::string& line) {
                return JudgeUsualLine(line, cards);
            });
        }
        return RunJudge(std::cin, std::cout, cards);
    }
    throw UsageError("unknown option " + Quoted(option.name));
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    return quorvel::cli::RunMain(Tool.name, argc, argv, Run);
}
