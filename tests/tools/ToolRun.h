// Runs quorvel-eval and quorvel-solve as a user does: the real binaries,
// with standard input, output, error and the exit code.
#pragma once

#include <string>
#include <vector>

namespace quorvel::test {

inline const std::string Eval = QUORVEL_EVAL_BINARY;
inline const std::string Solve = QUORVEL_SOLVE_BINARY;

struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the binary with exactly these arguments (no shell in between) and
// `input` as its standard input.
ToolRun RunTool(const std::string& binary, const std::vector<std::string>& args,
                const std::string& input = "");

// The lines of text, without their newlines.
std::vector<std::string> Lines(const std::string& text);

} // namespace quorvel::test
