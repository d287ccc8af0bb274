#include "Reducer.h"

#include "Arithmetic.h"
#include "Evaluator.h"
#include "Operand.h"

namespace quorvel::detail {

namespace {

// A scanned operator this many bytes or more behind the start of an operand is
// not seen by AnyFirstPos: the operand then runs on to the end of the text.
constexpr std::size_t UnseenOperatorDistance = NoOperator - 1;

bool IsScanned(char c) {
    return c == '-' || c == '+' || c == '*' || c == '/';
}

std::size_t DigitCount(std::uint32_t value) {
    std::size_t n = 1;
    for (; value >= 10; value /= 10) {
        ++n;
    }
    return n;
}

std::int32_t ParseSegment(const Segment& segment) {
    if (!segment.written) {
        return ParseOperandView(segment.text);
    }
    // The digits of -2147483648 alone are out of range.
    if (segment.magnitude > 0x7FFFFFFFU) {
        throw EvalError("not a number: '" + std::to_string(segment.magnitude) + "'");
    }
    return static_cast<std::int32_t>(segment.magnitude);
}

std::uint32_t Magnitude(std::int32_t value) {
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0U - bits : bits;
}

} // namespace

std::size_t Segment::Length() const {
    return written ? DigitCount(magnitude) : text.size();
}

void Segment::AppendTo(std::string& out) const {
    if (written) {
        out += std::to_string(magnitude);
    } else {
        out.append(text.data(), text.size());
    }
}

std::int32_t Reducer::SubCompute(std::string_view text) {
    Tokenize(text);
    PowerStage();
    MultiplicativeStage();
    return AdditiveStage();
}

void Reducer::Tokenize(std::string_view text) {
    segments_.clear();
    ops_.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsScanned(text[i])) {
            segments_.push_back({text.substr(start, i - start)});
            ops_.push_back(text[i]);
            start = i + 1;
        }
    }
    segments_.push_back({text.substr(start)});
}

/* Power stage: each operand holding a '^', from left to right, becomes
   base ^ exponent, the base before its first '^' and the exponent the rest
   of the operand (so a second '^' fails the conversion). */
void Reducer::PowerStage() {
    StartOutput();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        if (i > 0) {
            outOps_.push_back(ops_[i - 1]);
        }
        const Segment& segment = segments_[i];
        const std::size_t caret = segment.written ? std::string_view::npos : segment.text.find('^');
        if (caret == std::string_view::npos) {
            outSegments_.push_back(segment);
            continue;
        }
        const std::int32_t base = ParseOperandView(segment.text.substr(0, caret));
        const RightOperand exponent = Right({segment.text.substr(caret + 1)}, i);
        PushValue(Power(base, exponent.value));
        if (exponent.reachesEnd) {
            break;
        }
    }
    SwapOutput();
}

/* Multiplicative stage: at each '*' or '/', from left to right, the operand
   before it (the result so far) and the one behind it become one value; a
   '-' written back splits off and stays in front as an operator. */
void Reducer::MultiplicativeStage() {
    StartOutput();
    outSegments_.push_back(segments_[0]);
    for (std::size_t j = 1; j < segments_.size(); ++j) {
        const char op = ops_[j - 1];
        if (op != '*' && op != '/') {
            outOps_.push_back(op);
            outSegments_.push_back(segments_[j]);
            continue;
        }
        const std::int32_t a = ParseSegment(outSegments_.back());
        outSegments_.pop_back();
        const RightOperand b = Right(segments_[j], j);
        PushValue(Apply(op, a, b.value));
        if (b.reachesEnd) {
            break;
        }
    }
    SwapOutput();
}

/* Additive stage: the running sum at the front of the text takes in the
   next operand by '+' or '-', from left to right; a sum below zero would put
   a '-' at position 1, where the next pass finds an empty left operand. */
std::int32_t Reducer::AdditiveStage() const {
    if (ops_.empty() || segments_[0].Length() >= UnseenOperatorDistance) {
        return ParseWholeText();
    }
    std::int32_t sum = ParseSegment(segments_[0]);
    for (std::size_t j = 1; j < segments_.size(); ++j) {
        const RightOperand b = Right(segments_[j], j);
        sum = Apply(ops_[j - 1], sum, b.value);
        if (sum < 0) {
            throw EvalError("negative intermediate value");
        }
        if (b.reachesEnd) {
            break;
        }
    }
    return sum;
}

// The right operand of an operator whose text behind it starts with `head`,
// followed by ops_[next] and the segments after it.
RightOperand Reducer::Right(const Segment& head, std::size_t next) const {
    if (next >= ops_.size() || head.Length() < UnseenOperatorDistance) {
        return {ParseSegment(head), false};
    }
    std::string rest;
    head.AppendTo(rest);
    rest += JoinFrom(next);
    return {ParseOperandView(rest), true};
}

std::int32_t Reducer::ParseWholeText() const {
    if (ops_.empty()) {
        return ParseSegment(segments_[0]);
    }
    std::string text;
    segments_[0].AppendTo(text);
    text += JoinFrom(0);
    return ParseOperandView(text);
}

// ops_[op] and everything behind it, as text.
std::string Reducer::JoinFrom(std::size_t op) const {
    std::string text;
    for (std::size_t i = op; i < ops_.size(); ++i) {
        text += ops_[i];
        segments_[i + 1].AppendTo(text);
    }
    return text;
}

void Reducer::StartOutput() {
    outSegments_.clear();
    outOps_.clear();
}

// Appends the decimal text of a value as it lands in the text: a negative one
// leaves an empty operand, the operator '-' and the digits.
void Reducer::PushValue(std::int32_t value) {
    if (value < 0) {
        outSegments_.push_back({});
        outOps_.push_back('-');
    }
    outSegments_.push_back(Segment::Written(Magnitude(value)));
}

void Reducer::SwapOutput() {
    segments_.swap(outSegments_);
    ops_.swap(outOps_);
}

} // namespace quorvel::detail
