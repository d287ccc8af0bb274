// Only the evaluator's steps go into it: the first-operator scanner, the
// conversion, the decimal text and the integer operations; nothing of the
// streaming reducer. The other scanners and the split are its own.
#include "PlainRewriter.h"

#include "EvalInternal.h"

#include <algorithm>

namespace quorvel::plain {

namespace {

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

// Computes the operation at 1-based position k with `compute` and puts the
// decimal text of its result in place of it.
template <typename Compute> std::int32_t RewriteAt(std::string& text, int k, Compute compute) {
    const Split split = SplitAtOperator(text, k);
    const std::int32_t a = ParseOperand(split.left);
    const std::int32_t b = ParseOperand(split.right);
    const std::int32_t result = compute(a, b);
    text = split.prefix + DecimalText(result) + split.suffix;
    return result;
}

int Position(std::size_t index) {
    return static_cast<int>(index) + 1;
}

/* Power stage: a ^ b at the first '^', again and again while one is left.
   The exponent runs up to the next scanned operator, across any further '^',
   so two powers in a row fail. */
void PowerStage(std::string& text) {
    for (std::size_t k = text.find('^'); k != std::string::npos; k = text.find('^')) {
        RewriteAt(text, Position(k), Power);
    }
}

/* Multiplicative stage: a * b or a / b at the first '*' or '/', from left to
   right until none is left; a '-' written back stays in front of the next
   operand, out of it. */
void MultiplicativeStage(std::string& text) {
    for (std::size_t k = text.find_first_of("*/"); k != std::string::npos;
         k = text.find_first_of("*/")) {
        const char op = text[k];
        RewriteAt(text, Position(k),
                  [op](std::int32_t a, std::int32_t b) { return Apply(op, a, b); });
    }
}

/* Additive stage: a + b or a - b at the front of the text, from left to
   right while AnyFirstPos sees an operator in bytes 1 to 199; a negative
   sum leaves a '-' at position 1 and the next pass fails on it. */
std::int32_t AdditiveStage(std::string& text) {
    int k = AnyFirstPos(text);
    if (k == NoOperator) {
        return ParseOperand(text);
    }
    for (;;) {
        const char op = AnyFirstF(text);
        const std::int32_t result =
            RewriteAt(text, k, [op](std::int32_t a, std::int32_t b) { return Apply(op, a, b); });
        k = AnyFirstPos(text);
        if (k == NoOperator) {
            return result;
        }
    }
}

} // namespace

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

std::int32_t SubCompute(const std::string& text) {
    std::string work = text;
    PowerStage(work);
    MultiplicativeStage(work);
    return AdditiveStage(work);
}

/* Groups: the last '(' opens a group without groups inside; it is replaced,
   up to the first ')' behind it, by the decimal text of SubCompute of its
   inside. Innermost first, the rightmost of two side by side first. */
std::int32_t TotalCompute(const std::string& text) {
    std::string work = text;
    for (std::size_t a = work.rfind('('); a != std::string::npos; a = work.rfind('(')) {
        const std::size_t c = work.find(')', a + 1);
        // Without a ')' the group is empty and the rest stays behind it.
        const std::string inner =
            c == std::string::npos ? std::string() : work.substr(a + 1, c - a - 1);
        const std::size_t afterStart = c == std::string::npos ? a + 1 : c + 1;
        work = work.substr(0, a) + DecimalText(SubCompute(inner)) + work.substr(afterStart);
    }
    return SubCompute(work);
}

} // namespace quorvel::plain
