/*
 * Works out fractions exactly, each operation in the same two steps: it forms an unreduced
 * numerator and denominator by cross-multiplying, then hands the pair to RationalMaker, which
 * fixes the sign, divides by the greatest common divisor and sets the fields. Operands that are
 * all small take a path in plain 64-bit arithmetic; the others go through 128 bits, where the
 * reduced result may still be too large for the fields. Faults come back in the result beside a
 * default value, and no state is kept between calls.
 */
#include "Rational.h"

#include <limits>

namespace quorvel {

namespace {

// Products of two 64-bit values, and sums of two such products, fit in 128
// bits: |a| <= 2^63 and 0 < den < 2^63 keep each product below 2^126.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideUnsigned;

// Negates in unsigned arithmetic, which wraps by definition, so even the most negative Wide has a
// magnitude.
WideUnsigned Magnitude(Wide value) {
    return value < 0 ? WideUnsigned(0) - static_cast<WideUnsigned>(value)
                     : static_cast<WideUnsigned>(value);
}

// Euclid's algorithm. Gcd(0, b) gives b, which is how a zero numerator over any denominator
// reduces to 0/1; the result is 0 only when both are 0, and Reduced rules that out before it
// divides.
WideUnsigned Gcd(WideUnsigned a, WideUnsigned b) {
    while (b != 0) {
        const WideUnsigned r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::uint64_t Gcd64(std::uint64_t a, std::uint64_t b) {
    while (b != 0) {
        const std::uint64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Both fields within 32 bits: products and their sums fit 64 bits, and the
// work needs no 128-bit division.
bool Small(const Rational& a, const Rational& b) {
    // With every field below 2^31 in magnitude a product stays below 2^62 and a sum of two below
    // 2^63, so a raised limit would let the sums in Add and Subtract overflow.
    constexpr std::int64_t Limit = std::int64_t{1} << 31;
    return a.Numerator() > -Limit && a.Numerator() < Limit && a.Denominator() < Limit &&
           b.Numerator() > -Limit && b.Numerator() < Limit && b.Denominator() < Limit;
}

// Reduced asks this only after dividing by the common divisor: a large unreduced product is no
// overflow if its lowest terms fit.
bool Fits(Wide value) {
    return value >= std::numeric_limits<std::int64_t>::min() &&
           value <= std::numeric_limits<std::int64_t>::max();
}

} // namespace

// Rational's friend, which writes num_ and den_ directly; both functions must leave them in lowest
// terms with den_ at least 1, because operator== compares field by field.
struct RationalMaker {
    // Both below 2^63 in magnitude.
    static RationalResult ReducedSmall(std::int64_t num, std::int64_t den) {
        // Divide relies on this test: a divisor of 0 has numerator 0, which becomes the
        // denominator here.
        if (den == 0) {
            return {Rational(), ArithmeticFault::DivisionByZero};
        }
        if (den < 0) {
            num = -num;
            den = -den;
        }
        // Needs no check for the result's size, since dividing by g can only make the fields
        // smaller. For 1/6 + 1/3 it gets 9 and 18, g is 9, and the value is 1/2.
        const auto magnitude = static_cast<std::uint64_t>(num < 0 ? -num : num);
        const auto g = static_cast<std::int64_t>(Gcd64(magnitude, static_cast<std::uint64_t>(den)));
        Rational value;
        value.num_ = num / g;
        value.den_ = den / g;
        return {value, ArithmeticFault::None};
    }

    static RationalResult Reduced(Wide num, Wide den) {
        if (den == 0) {
            return {Rational(), ArithmeticFault::DivisionByZero};
        }
        // |num|, |den| < 2^127 here, so negating them cannot overflow.
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const WideUnsigned g = Gcd(Magnitude(num), Magnitude(den));
        num /= static_cast<Wide>(g);
        den /= static_cast<Wide>(g);
        // MakeRational(-2^63, -1) ends here: the sign change gives 2^63 over 1, one more than the
        // numerator can hold.
        if (!Fits(num) || !Fits(den)) {
            return {Rational(), ArithmeticFault::Overflow};
        }
        Rational value;
        value.num_ = static_cast<std::int64_t>(num);
        value.den_ = static_cast<std::int64_t>(den);
        return {value, ArithmeticFault::None};
    }
};

// Goes straight to the 128-bit path because its arguments may be any 64-bit values, and -2^63
// could not be negated in 64 bits.
RationalResult MakeRational(std::int64_t num, std::int64_t den) {
    return RationalMaker::Reduced(num, den);
}

RationalResult Add(const Rational& a, const Rational& b) {
    if (Small(a, b)) {
        return RationalMaker::ReducedSmall(a.Numerator() * b.Denominator() +
                                               b.Numerator() * a.Denominator(),
                                           a.Denominator() * b.Denominator());
    }
    return RationalMaker::Reduced(Wide(a.Numerator()) * b.Denominator() +
                                      Wide(b.Numerator()) * a.Denominator(),
                                  Wide(a.Denominator()) * b.Denominator());
}

RationalResult Subtract(const Rational& a, const Rational& b) {
    if (Small(a, b)) {
        return RationalMaker::ReducedSmall(a.Numerator() * b.Denominator() -
                                               b.Numerator() * a.Denominator(),
                                           a.Denominator() * b.Denominator());
    }
    return RationalMaker::Reduced(Wide(a.Numerator()) * b.Denominator() -
                                      Wide(b.Numerator()) * a.Denominator(),
                                  Wide(a.Denominator()) * b.Denominator());
}

RationalResult Multiply(const Rational& a, const Rational& b) {
    if (Small(a, b)) {
        return RationalMaker::ReducedSmall(a.Numerator() * b.Numerator(),
                                           a.Denominator() * b.Denominator());
    }
    return RationalMaker::Reduced(Wide(a.Numerator()) * b.Numerator(),
                                  Wide(a.Denominator()) * b.Denominator());
}

// Multiplies by the reciprocal. A negative b makes the new denominator negative, and the reduction
// moves the sign: 1/2 by -3/4 gives 4 over -6, then -2/3.
RationalResult Divide(const Rational& a, const Rational& b) {
    if (Small(a, b)) {
        return RationalMaker::ReducedSmall(a.Numerator() * b.Denominator(),
                                           a.Denominator() * b.Numerator());
    }
    return RationalMaker::Reduced(Wide(a.Numerator()) * b.Denominator(),
                                  Wide(a.Denominator()) * b.Numerator());
}

RationalResult ApplyRational(char op, const Rational& a, const Rational& b) {
    switch (op) {
    case '+':
        return Add(a, b);
    case '-':
        return Subtract(a, b);
    case '*':
        return Multiply(a, b);
    // '/' arrives here, as would any other byte, so the caller has to pass one of the four
    // operators.
    default:
        break;
    }
    return Divide(a, b);
}

std::string RationalText(const Rational& value) {
    std::string text = std::to_string(value.Numerator());
    if (!value.IsWhole()) {
        text += "/" + std::to_string(value.Denominator());
    }
    return text;
}

} // namespace quorvel
