// The evaluator as plain text rewriting: every step rebuilds the whole text
// as prefix + result + suffix. Its cost is quadratic in the length of the
// text; it is kept as the executable definition that the fast evaluator of
// Evaluator.cpp is tested against.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::plain {

std::int32_t SubCompute(const std::string& text);
std::int32_t TotalCompute(const std::string& text);

} // namespace quorvel::plain
