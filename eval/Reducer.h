// The linear-time form of SubCompute. The text is held as its operands
// (segments) and the scanned operators between them, and each rewrite
// replaces one operand in that list instead of rebuilding the whole text.
//
// This is exact because every limit of 200 bytes that the rewriting meets is
// counted from the start of an operand: SplitAtOperator scans the text behind
// the operator, which begins with the right operand, and the additive stage
// scans the text that begins with the running sum. Only the length of the one
// operand in front of the next operator matters, never a byte's position in
// the whole text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::detail {

// The bytes between two scanned operators: a slice of the text being
// evaluated, or a value written back, kept as the magnitude whose digits
// stand in the text (the '-' of a negative value is an operator of its own).
struct Segment {
    std::string_view text;
    std::uint32_t magnitude = 0;
    bool written = false;

    static Segment Written(std::uint32_t magnitude) { return {{}, magnitude, true}; }
    std::size_t Length() const;
    void AppendTo(std::string& out) const;
};

// A right operand and whether it ran on to the end of the text (when the next
// scanned operator lies too far behind the operator to be seen).
struct RightOperand {
    std::int32_t value;
    bool reachesEnd;
};

// Reduces texts without parentheses; keeps its buffers between calls so that
// the many groups of one expression allocate nothing after the first.
class Reducer {
  public:
    std::int32_t SubCompute(std::string_view text);

  private:
    void Tokenize(std::string_view text);
    void PowerStage();
    void MultiplicativeStage();
    std::int32_t AdditiveStage() const;

    RightOperand Right(const Segment& head, std::size_t next) const;
    std::int32_t ParseWholeText() const;
    std::string JoinFrom(std::size_t op) const;
    void StartOutput();
    void PushValue(std::int32_t value);
    void SwapOutput();

    // ops_[i] stands between segments_[i] and segments_[i + 1].
    std::vector<Segment> segments_;
    std::vector<char> ops_;
    // The stages write the rewritten text here, then swap it in.
    std::vector<Segment> outSegments_;
    std::vector<char> outOps_;
};

} // namespace quorvel::detail
