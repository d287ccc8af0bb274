// An evaluator of well-formed expressions in the usual way, by recursive
// descent, written apart from the rewriting evaluator to check it:
//   expr    = term {("+" | "-") term}
//   term    = power {("*" | "/") power}
//   power   = primary ["^" primary]      (a second "^" fails)
//   primary = digits | "(" expr ")"
// Values are 32-bit integers; + - * wrap around, / truncates, and any
// negative intermediate value, division by zero or power outside 32 bits
// fails. Failure is an empty optional.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quorvel::test {

std::optional<std::int32_t> TreeEvaluate(const std::string& text);

} // namespace quorvel::test
