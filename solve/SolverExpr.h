// Expression trees over card values, in the form that tells answers apart.
//
// A tree is canonical, so that expressions which differ only by the order or
// the grouping of their + and * chains (or by parentheses that change no
// grouping) give the same tree and the same key:
// - a chain of additions and subtractions is one Sum node: the multiset of
//   the terms added and the multiset of the terms subtracted. The game's
//   arithmetic keeps this much: two orders of the same signed terms that both
//   succeed give the same value, and the order with every added term first
//   succeeds whenever any order does (a-b-c, a-c-b and a-(b+c) are one);
// - a chain of multiplications is one Product node, the multiset of its
//   factors;
// - a division stays binary and ordered: with truncation, a*b/c, a/c*b and
//   a*(b/c) are three different computations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace quorvel::solver {

enum class ExprKind : char { Number, Sum, Product, Quotient };

// Each operator is the byte that writes it, as ApplyStep takes it.
enum class Op : char { Add = '+', Subtract = '-', Multiply = '*', Divide = '/' };

struct Expr {
    ExprKind kind = ExprKind::Number;
    // The value under the game's arithmetic, the evaluator's own ApplyStep:
    // a sum takes its added terms, then its subtracted ones, a product its
    // factors, each in key order. valid is false once a step below the node
    // has a fault (a Sum below zero, a zero divisor), which makes the game
    // refuse every way of writing the expression; value then means nothing.
    // A valid Sum can still be written in an order that goes below zero on
    // the way. Beyond 32 bits a product wraps around in key order, which
    // need not be the text's; card values never come near it.
    bool valid = true;
    std::int32_t value = 0;
    // Quotient only: the game drops a remainder here (3/8 is 0).
    bool dropsRemainder = false;
    // Sum: the added terms; Product: the factors; both in key order, with
    // none of the node's own kind. Quotient: dividend and divisor.
    std::vector<const Expr*> terms;
    // Sum only: the subtracted terms, in key order, none of them a Sum.
    std::vector<const Expr*> negated;
    // The canonical form, e.g. "*[+[3,8|2],4]" for (3+8-2)*4; equal keys mean
    // equal trees.
    std::string key;
};

// Owns the nodes it hands out; they live as long as the pool.
class ExprPool {
  public:
    const Expr* Number(std::int32_t value);
    // Merges a sum or product into the chains of the same kind below it.
    const Expr* Combine(Op op, const Expr* left, const Expr* right);

  private:
    std::deque<Expr> nodes_;
};

// One / of a text and the stretch of the text that it divides: the dividend
// as far as it reaches to the left, the sign, the divisor, and no parentheses
// around the whole. In 3*8+3/8 that is 3/8, in (1+3)/8 all of it, in 2*7/3
// all of it (2*7 is the dividend), in 8/2/2 the first sign has 8/2 and the
// second 8/2/2. The game gives the stretch alone the quotient's value.
struct DivisionSpan {
    std::size_t begin = 0; // first byte of the stretch
    std::size_t sign = 0;  // the '/'
    std::size_t end = 0;   // one past the last byte
    // The tree's Quotient for this sign: terms[0] the dividend, terms[1] the
    // divisor, as the game computes them.
    const Expr* quotient = nullptr;
};

struct ParsedText {
    const Expr* tree = nullptr; // nullptr: no plain expression
    // The game's evaluation of this very text fails: a result on the way is
    // negative or a divisor zero. The tree can still be valid, written in
    // another order (1-2+25 fails, 25+1-2 does not).
    bool fails = false;
    // Every division of the text, in the order of their signs (so the inner
    // 9/2 of (1+9/2)/3 comes first); empty when tree is nullptr.
    std::vector<DivisionSpan> divisions;
};

// Reads a text of unsigned decimal numbers, + - * / and parentheses, with
// the usual precedence and operators of one level grouping from the left, as
// the game's evaluator groups them. When the text does not fail, the tree's
// value is the value the game gives it.
ParsedText ParseExpr(const std::string& text, ExprPool& pool);

// Whether no division in the tree leaves a remainder: no Quotient drops one.
// A tree read from a text holds one
// Quotient for each / of the text, with the dividend and the divisor that the
// game computes for it, so this tells whether the game drops a remainder
// anywhere on its way through that very text. Only for a valid tree.
bool DividesEvenly(const Expr& expr);

// Every way of writing the tree with the parentheses its grouping needs and
// no others: one text for each order of the terms of its sums and products
// (a sum starting with an added term).
std::vector<std::string> WrittenForms(const Expr& expr);

// The texts left when one or more of the text's pairs of parentheses are
// taken out (each subset once; at most 12 pairs are considered).
std::vector<std::string> WithoutParentheses(const std::string& text);

int ParenthesisPairs(const std::string& text);

} // namespace quorvel::solver
