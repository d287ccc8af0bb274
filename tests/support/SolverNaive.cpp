/*
 * Builds its candidates by nested loops over card orders, operator triples and groupings, then
 * filters them through Judge. RawExpressions fills the shapes of Groupings with numbers and
 * operators; NaiveAnswers moves the accepted texts out of that list and so keeps their order.
 */
#include "SolverNaive.h"

#include "AnswerCheck.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace quorvel {

namespace {

constexpr std::array<char, 4> Operators = {'+', '-', '*', '/'};

std::string Group(const std::string& text) {
    return "(" + text + ")";
}

using Operands = std::array<std::string, CardCount>;

// The five groupings of a o b o c o d.
std::array<std::string, 5> Groupings(const Operands& n, const std::array<char, 3>& o) {
    const auto join = [](const std::string& x, char op, const std::string& y) {
        return x + op + y;
    };
    // The last operation applied stays without parentheses around it. With 1, 2, 3, 4 and +, -, *
    // the first shape is ((1+2)-3)*4 and the last 1+(2-(3*4)).
    return {
        join(Group(join(Group(join(n[0], o[0], n[1])), o[1], n[2])), o[2], n[3]),
        join(Group(join(n[0], o[0], Group(join(n[1], o[1], n[2])))), o[2], n[3]),
        join(Group(join(n[0], o[0], n[1])), o[1], Group(join(n[2], o[2], n[3]))),
        join(n[0], o[0], Group(join(Group(join(n[1], o[1], n[2])), o[2], n[3]))),
        join(n[0], o[0], Group(join(n[1], o[1], Group(join(n[2], o[2], n[3]))))),
    };
}

} // namespace

std::vector<std::string> RawExpressions(const CardValues& cards) {
    std::array<std::size_t, CardCount> positions;
    // next_permutation stops after the highest order, so the loop must start from the ascending
    // one to meet them all. Permuting positions instead of values keeps 24 orders for 3 3 8 8,
    // whose values alone have 6.
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    std::vector<std::string> texts;
    do {
        Operands numbers;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            numbers[i] = std::to_string(CountedValue(cards.at(positions[i])));
        }
        for (const char a : Operators) {
            for (const char b : Operators) {
                for (const char c : Operators) {
                    for (auto& text : Groupings(numbers, {a, b, c})) {
                        texts.push_back(std::move(text));
                    }
                }
            }
        }
    } while (std::next_permutation(positions.begin(), positions.end()));
    return texts;
}

std::vector<std::string> NaiveAnswers(const CardValues& cards) {
    std::vector<std::string> answers;
    for (auto& text : RawExpressions(cards)) {
        if (Judge(text, cards).outcome == Outcome::Success) {
            answers.push_back(std::move(text));
        }
    }
    return answers;
}

} // namespace quorvel
