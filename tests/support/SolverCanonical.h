// The canonical form of an expression text, for tests that compare the
// solver's answers with texts written out by other means.
#pragma once

#include <string>

namespace quorvel::solver {

// The key of the text's tree (SolverExpr.h), or the empty string when
// ParseExpr rejects the text.
std::string CanonicalForm(const std::string& text);

} // namespace quorvel::solver
