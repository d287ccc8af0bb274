#include "Reducer.h"

#include "EvalInternal.h"

#include <utility>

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
        return ParseOperand(segment.text);
    }
    // The digits of -2147483648 alone are out of range.
    if (segment.magnitude > 0x7FFFFFFFU) {
        throw EvalError("not a number: '" + DecimalText(segment.magnitude) + "'");
    }
    return static_cast<std::int32_t>(segment.magnitude);
}

std::uint32_t Magnitude(std::int32_t value) {
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    return value < 0 ? 0U - bits : bits;
}

// head, then every item left in `rest`, as text.
template <typename Stream> std::string JoinRest(const Segment& head, Stream& rest) {
    std::string text;
    head.AppendTo(text);
    while (!rest.AtEnd()) {
        const Item item = rest.Take();
        text += item.op;
        item.segment.AppendTo(text);
    }
    return text;
}

// A right operand and whether it took in the rest of the text.
struct RightOperand {
    std::int32_t value;
    bool reachesEnd;
};

// The right operand of an operator whose text behind it starts with `head`
// and goes on with `rest`: head alone when the next scanned operator is seen,
// otherwise everything to the end of the text.
template <typename Stream> RightOperand Right(const Segment& head, Stream& rest) {
    if (head.Length() < UnseenOperatorDistance || rest.AtEnd()) {
        return {ParseSegment(head), false};
    }
    return {ParseOperand(JoinRest(head, rest)), true};
}

// The operands of the text, in order.
class Tokenizer final : public ItemStream<Tokenizer> {
  public:
    explicit Tokenizer(std::string_view text) : text_(text) {}

  private:
    friend class ItemStream<Tokenizer>;

    bool Produce(Item& item) {
        if (done_) {
            return false;
        }
        // One pass finds both the end of the operand and its first '^'.
        std::uint32_t caret = Segment::NoCaret;
        std::size_t end = start_;
        for (; end < text_.size() && !IsScanned(text_[end]); ++end) {
            if (text_[end] == '^' && caret == Segment::NoCaret) {
                caret = static_cast<std::uint32_t>(end - start_);
            }
        }
        item = {op_, {text_.substr(start_, end - start_)}};
        item.segment.caret = caret;
        done_ = end == text_.size();
        if (!done_) {
            op_ = text_[end];
            start_ = end + 1;
        }
        return true;
    }

    std::string_view text_;
    std::size_t start_ = 0;
    char op_ = '\0';
    bool done_ = false;
};

// Writes a value into the stream as its decimal text lands in the text: a
// negative one gives an empty operand, then '-' and the digits.
class ValueWriter {
  public:
    Item Write(char op, std::int32_t value) {
        if (value >= 0) {
            return {op, Segment::Written(Magnitude(value))};
        }
        digits_ = Item{'-', Segment::Written(Magnitude(value))};
        return {op, Segment{}};
    }

    // The digits of a negative value, once, after Write.
    std::optional<Item> TakeDigits() { return std::exchange(digits_, std::nullopt); }

  private:
    std::optional<Item> digits_;
};

/* Power stage: each operand holding a '^', from left to right, becomes
   base ^ exponent, the base before its first '^' and the exponent the rest
   of the operand (so a second '^' fails the conversion). */
template <typename Source> class PowerStage final : public ItemStream<PowerStage<Source>> {
  public:
    explicit PowerStage(Source& source) : source_(source) {}

  private:
    friend class ItemStream<PowerStage>;

    bool Produce(Item& item) {
        if (std::optional<Item> digits = writer_.TakeDigits()) {
            item = *digits;
            return true;
        }
        if (source_.AtEnd()) {
            return false;
        }
        item = source_.Take();
        const std::uint32_t caret = item.segment.caret;
        if (caret != Segment::NoCaret) {
            const std::string_view text = item.segment.text;
            const std::int32_t base = ParseOperand(text.substr(0, caret));
            const RightOperand exponent = Right({text.substr(caret + 1)}, source_);
            item = writer_.Write(item.op, Power(base, exponent.value));
        }
        return true;
    }

    Source& source_;
    ValueWriter writer_;
};

/* Multiplicative stage: at each '*' or '/', from left to right, the operand
   before it (the result so far) and the one behind it become one value; a
   '-' written back splits off and stays in front as an operator. */
template <typename Source>
class MultiplicativeStage final : public ItemStream<MultiplicativeStage<Source>> {
  public:
    explicit MultiplicativeStage(Source& source) : source_(source) {}

  private:
    friend class ItemStream<MultiplicativeStage>;

    bool Produce(Item& item) {
        std::optional<Item> current = writer_.TakeDigits();
        if (!current) {
            if (source_.AtEnd()) {
                return false;
            }
            current = source_.Take();
        }
        while (!source_.AtEnd() && IsMultiplicative(source_.Peek().op)) {
            const Item next = source_.Take();
            const std::int32_t a = ParseSegment(current->segment);
            const std::int32_t value = Apply(next.op, a, Right(next.segment, source_).value);
            current = writer_.Write(current->op, value);
            if (value < 0) {
                break; // the empty operand goes out now, the digits come next
            }
        }
        item = *current;
        return true;
    }

    static bool IsMultiplicative(char op) { return op == '*' || op == '/'; }

    Source& source_;
    ValueWriter writer_;
};

/* Additive stage: the running sum at the front of the text takes in the next
   operand by '+' or '-', from left to right; a sum below zero would put a '-'
   at position 1, where the next pass finds an empty left operand. */
template <typename Source> std::int32_t AdditiveStage(Source& source) {
    const Item first = source.Take();
    if (source.AtEnd()) {
        return ParseSegment(first.segment);
    }
    // AnyFirstPos does not see the first operator: the whole text is one operand.
    if (first.segment.Length() >= UnseenOperatorDistance) {
        return ParseOperand(JoinRest(first.segment, source));
    }
    std::int32_t sum = ParseSegment(first.segment);
    while (!source.AtEnd()) {
        const Item next = source.Take();
        sum = ApplyInSum(next.op, sum, Right(next.segment, source).value);
    }
    return sum;
}

} // namespace

std::size_t Segment::Length() const {
    return written ? DigitCount(magnitude) : text.size();
}

void Segment::AppendTo(std::string& out) const {
    if (written) {
        out += DecimalText(magnitude);
    } else {
        out.append(text.data(), text.size());
    }
}

} // namespace quorvel::detail

namespace quorvel {

std::int32_t SubCompute(std::string_view text) {
    using namespace detail;
    Tokenizer tokens(text);
    // A lone operand without '^' (such as a group's value met again) passes
    // every stage unchanged.
    if (const Segment& first = tokens.Peek().segment;
        first.text.size() == text.size() && first.caret == Segment::NoCaret) {
        return ParseSegment(first);
    }
    PowerStage<Tokenizer> powers(tokens);
    MultiplicativeStage<PowerStage<Tokenizer>> products(powers);
    return AdditiveStage(products);
}

} // namespace quorvel
