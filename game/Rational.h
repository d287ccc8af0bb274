// Exact fractions for the usual rules, with checked arithmetic.
//
// A Rational is always in lowest terms with the sign in the numerator and a
// denominator of at least 1, so equal values have equal fields. Numerator
// and denominator are 64-bit; every operation works in 128 bits, reduces,
// and reports Overflow when the reduced result does not fit: a result is
// either exact or a fault, never a wrong value.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel {

class Rational {
  public:
    constexpr Rational() = default;
    constexpr explicit Rational(std::int64_t whole) : num_(whole) {}

    constexpr std::int64_t Numerator() const { return num_; }
    constexpr std::int64_t Denominator() const { return den_; }
    constexpr bool IsWhole() const { return den_ == 1; }

    constexpr bool operator==(const Rational& other) const {
        return num_ == other.num_ && den_ == other.den_;
    }
    constexpr bool operator!=(const Rational& other) const { return !(*this == other); }

  private:
    friend struct RationalMaker;
    std::int64_t num_ = 0;
    std::int64_t den_ = 1;
};

enum class ArithmeticFault { None, DivisionByZero, Overflow };

struct RationalResult {
    Rational value; // meaningful when fault is None
    ArithmeticFault fault = ArithmeticFault::None;
};

// num/den reduced; DivisionByZero when den is 0.
RationalResult MakeRational(std::int64_t num, std::int64_t den);

RationalResult Add(const Rational& a, const Rational& b);
RationalResult Subtract(const Rational& a, const Rational& b);
RationalResult Multiply(const Rational& a, const Rational& b);
// DivisionByZero when b is 0.
RationalResult Divide(const Rational& a, const Rational& b);

// One step a op b, op being the byte '+', '-', '*' or '/'.
RationalResult ApplyRational(char op, const Rational& a, const Rational& b);

// "8", "-4", "73/3", "-1/2": the numerator, and "/" and the denominator when
// the value is not whole.
std::string RationalText(const Rational& value);

} // namespace quorvel
