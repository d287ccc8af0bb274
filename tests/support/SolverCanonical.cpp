/*
 * Parses the text into a pool local to the call and returns the key as a string of its own.
 */
#include "SolverCanonical.h"

#include "SolverExpr.h"

namespace quorvel::solver {

std::string CanonicalForm(const std::string& text) {
    ExprPool pool;
    const Expr* tree = ParseExpr(text, pool).tree;
    return tree ? tree->key : std::string();
}

} // namespace quorvel::solver
