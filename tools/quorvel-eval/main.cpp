// quorvel-eval: reads expressions from standard input, one per line, and
// prints for each the value the game's evaluator gives, or "error".
//
// A line is every byte up to, not including, '\n'; a '\r' before it belongs
// to the expression, as does any other byte. A last line without '\n' still
// counts.
#include "Evaluator.h"

#include <iostream>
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

int Usage(std::ostream& err) {
    err << "usage: quorvel-eval < expressions\n"
           "Prints the value of each line of standard input, or \"error\".\n";
    return ExitUsage;
}

} // namespace

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    if (argc == 1) {
        return RunEvaluate(std::cin, std::cout);
    }
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        Usage(std::cout);
        return ExitOk;
    }
    return Usage(std::cerr);
}
