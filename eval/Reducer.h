// An expression text may run to tens of thousands of bytes, and each rewrite
// of the plain rewriter takes out one operation: rewriting the whole text at
// each step would take time that grows with the square of its length.
//
// How SubCompute (EvalInternal.h) reduces a text in linear time.
//
// The text is read as a stream of items, each an operand (the bytes between
// two scanned operators) with the scanned operator in front of it. The three
// stages are filters on that stream, each pulling from the one before:
// tokenizer -> powers -> products and quotients -> sums. Every rewrite of the
// plain rewriter replaces one operand (and the operator in front of the right
// one) by a value, and each stage only ever meets its operators from left to
// right, so a stage needs no more than the item it holds and one item of
// lookahead.
//
// This is exact because every 200-byte limit that the rewriting meets is
// counted from the start of an operand: SplitAtOperator scans the text behind
// the operator, which begins with the right operand, and the additive stage
// scans the text that begins with the running sum. Only the length of the one
// operand in front of the next operator matters, never a byte's position in
// the whole text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::detail {

// The bytes between two scanned operators: a slice of the text being
// evaluated, or a value written back, kept as the magnitude whose digits
// stand in the text (the '-' of a negative value is an operator of its own).
struct Segment {
    static constexpr std::uint32_t NoCaret = 0xFFFFFFFFU;

    std::string_view text;
    std::uint32_t magnitude = 0;
    bool written = false;
    std::uint32_t caret = NoCaret; // index of the first '^' in text

    static Segment Written(std::uint32_t magnitude) { return {{}, magnitude, true}; }
    std::size_t Length() const;
    void AppendTo(std::string& out) const;
};

// An operand and the scanned operator in front of it ('\0' for the first).
struct Item {
    char op = '\0';
    Segment segment;
};

// A stream of items with one item of lookahead, over a Producer that has
// `bool Produce(Item&)`, writing the next item and false when there is none.
// Producing an item may throw EvalError; all failures end the evaluation
// alike, so it does not matter that a lookahead computes a little ahead of
// the plain rewriter's order.
template <typename Producer> class ItemStream {
  public:
    bool AtEnd() { return !Fill(); }

    const Item& Peek() {
        Fill();
        return buffered_;
    }

    Item Take() {
        Fill();
        hasBuffered_ = false;
        return buffered_;
    }

  private:
    bool Fill() {
        if (!hasBuffered_) {
            hasBuffered_ = static_cast<Producer*>(this)->Produce(buffered_);
        }
        return hasBuffered_;
    }

    Item buffered_;
    bool hasBuffered_ = false;
};

} // namespace quorvel::detail
