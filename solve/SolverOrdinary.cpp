#include "SolverOrdinary.h"

#include <cstdint>
#include <numeric>
#include <vector>

namespace quorvel {

namespace {

// Always in lowest terms with a positive denominator, so that equal values
// have equal fields. Four cards up to 13 keep both far inside 64 bits.
struct Fraction {
    std::int64_t num = 0;
    std::int64_t den = 1;
};

Fraction Reduced(std::int64_t num, std::int64_t den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t g = std::gcd(num, den);
    return {num / g, den / g};
}

// The results of every operation on a and b, in both orders where it matters.
std::vector<Fraction> Combinations(const Fraction& a, const Fraction& b) {
    std::vector<Fraction> results = {
        Reduced(a.num * b.den + b.num * a.den, a.den * b.den),
        Reduced(a.num * b.den - b.num * a.den, a.den * b.den),
        Reduced(b.num * a.den - a.num * b.den, a.den * b.den),
        Reduced(a.num * b.num, a.den * b.den),
    };
    if (b.num != 0) {
        results.push_back(Reduced(a.num * b.den, a.den * b.num));
    }
    if (a.num != 0) {
        results.push_back(Reduced(b.num * a.den, b.den * a.num));
    }
    return results;
}

// Any expression tree can be built by joining two of the values at a time.
bool ReachesTarget(const std::vector<Fraction>& values) {
    if (values.size() == 1) {
        return values[0].num == TargetValue && values[0].den == 1;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            std::vector<Fraction> rest;
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (k != i && k != j) {
                    rest.push_back(values[k]);
                }
            }
            for (const auto& joined : Combinations(values[i], values[j])) {
                rest.push_back(joined);
                if (ReachesTarget(rest)) {
                    return true;
                }
                rest.pop_back();
            }
        }
    }
    return false;
}

} // namespace

bool SolvableByOrdinaryRules(const CardValues& cards) {
    std::vector<Fraction> values;
    for (const auto card : cards) {
        values.push_back({card, 1});
    }
    return ReachesTarget(values);
}

} // namespace quorvel
