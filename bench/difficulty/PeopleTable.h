// People's ranking of deals by their median solve time, as the difficulty
// programs here read it, and the figures they print about it.
#pragma once

#include "Difficulty.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::bench {

// One row of the table: cards ascending, the rank (1 = solved fastest) and
// the adjusted median time in seconds.
struct PeopleRow {
    difficulty::Values values{};
    int rank = 0;
    double seconds = 0;
};

// The rows whose cards are all ones that the game deals as themselves (1 to
// 10); throws std::runtime_error when the file cannot be read or a row is
// malformed.
std::vector<PeopleRow> ReadPeopleTable(const std::string& path);

// Every row, cards 1 to 13, for the usual rules (J, Q, K are 11, 12, 13).
std::vector<PeopleRow> ReadUsualPeopleTable(const std::string& path);

// Spearman's rank correlation, ties given their average rank.
double Spearman(const std::vector<double>& a, const std::vector<double>& b);

double Median(std::vector<double> values);

// Every multiset of counted values (1 to 10), with the probability that four
// cards drawn as the game draws them count as it.
struct WeightedDeal {
    difficulty::Values values{};
    double weight = 0;
};
std::vector<WeightedDeal> CountedDeals();

// Every multiset of card values (1 to 13), with the probability that four
// cards drawn as the game draws them are it: the usual rules' deals.
std::vector<WeightedDeal> UsualDeals();

} // namespace quorvel::bench
