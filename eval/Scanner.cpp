// The operator scanners and the split of a text around one operator.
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

// Characters from..to (1-based, inclusive) of text; empty when the range is.
std::string Characters(const std::string& text, long long from, long long to) {
    from = std::max(from, 1LL);
    to = std::min(to, static_cast<long long>(text.size()));
    if (from > to) {
        return {};
    }
    return text.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

} // namespace

int AnyFirstPos(const std::string& text) {
    int best = NoOperator;
    for (char op : ScannedOperators) {
        best = std::min(best, FirstOrNoOperator(text, op));
    }
    return best;
}

int AnyLastPos(const std::string& text) {
    const std::size_t p = text.find_last_of("-+*/");
    return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

char AnyFirstF(const std::string& text) {
    // '-' wins ties and every comparison is strict, so an operator that does
    // not occur (counted as NoOperator) can only win against ones beyond it.
    char answer = '-';
    int best = FirstOrNoOperator(text, '-');
    for (char op : {'+', '*', '/'}) {
        const int p = FirstOrNoOperator(text, op);
        if (p < best) {
            answer = op;
            best = p;
        }
    }
    return answer;
}

Split SplitAtOperator(const std::string& text, int k) {
    const long long length = static_cast<long long>(text.size());
    const std::string before = Characters(text, 1, static_cast<long long>(k) - 1);
    const int q = AnyLastPos(before);
    const std::string after = Characters(text, static_cast<long long>(k) + 1, length);
    const int r = AnyFirstPos(after);

    Split split;
    split.prefix = before.substr(0, static_cast<std::size_t>(q));
    split.left = before.substr(static_cast<std::size_t>(q));
    if (r == NoOperator) {
        split.right = after;
    } else {
        split.right = after.substr(0, static_cast<std::size_t>(r - 1));
        split.suffix = after.substr(static_cast<std::size_t>(r - 1));
    }
    return split;
}

} // namespace quorvel
