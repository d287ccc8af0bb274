// The operator scanner of the number check and of the evaluator's scan limit.
#include "EvalInternal.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr char ScannedOperators[] = {'-', '+', '*', '/'};

// 1-based position of the first `op`, or NoOperator when it does not occur.
// A position beyond NoOperator is reported as it is.
int FirstOrNoOperator(const std::string& text, char op) {
    const std::size_t p = text.find(op);
    return p == std::string::npos ? NoOperator : static_cast<int>(p) + 1;
}

} // namespace

int AnyFirstPos(const std::string& text) {
    int best = NoOperator;
    for (char op : ScannedOperators) {
        best = std::min(best, FirstOrNoOperator(text, op));
    }
    return best;
}

} // namespace quorvel
