/*
 * Loads the table of human solve times, lists the possible deals with their probabilities, and
 * supplies the statistics that compare the two. Both table readers share ReadRows and both deal
 * lists share Weighted, differing in the highest value and in the chance of each value. Values are
 * ascending in rows and deals alike, so a hand has one form throughout.
 */
#include "PeopleTable.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

namespace quorvel::bench {

namespace {

// J, Q and K count 1, so no counted value is above 10. This bounds both the rows kept and the
// deals listed.
constexpr int HighestCounted = 10;

// Sorts indices instead of values, so each rank can be written back to its value's own position.
// For 3, 1, 3 the 1 gets rank 1, and the two 3s share places 2 and 3, so both get 2.5.
std::vector<double> AverageRanks(const std::vector<double>& values) {
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    std::vector<double> ranks(values.size());
    for (std::size_t i = 0; i < order.size();) {
        std::size_t j = i;
        while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) {
            ++j;
        }
        // i and j are the first and last places of the tie counted from 0, hence the 1 added.
        const double average = (static_cast<double>(i + j) / 2) + 1;
        for (std::size_t k = i; k <= j; ++k) {
            ranks[order[k]] = average;
        }
        i = j + 1;
    }
    return ranks;
}

std::vector<PeopleRow> ReadRows(const std::string& path, int highest) {
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::vector<PeopleRow> rows;
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        if (line.empty()) {
            continue;
        }
        std::istringstream fields(line);
        std::string cards;
        PeopleRow row;
        // The cards end at the first tab because they contain spaces themselves; columns after the
        // seconds are ignored.
        if (!std::getline(fields, cards, '\t') || !(fields >> row.rank >> row.seconds)) {
            throw std::runtime_error("malformed row: " + line);
        }
        std::istringstream numbers(cards);
        bool dealt = true;
        for (auto& value : row.values) {
            if (!(numbers >> value)) {
                throw std::runtime_error("malformed cards: " + line);
            }
            // A card out of range only drops the row, and reading goes on, so a malformed card
            // later in it still throws.
            dealt = dealt && value >= LowestCard && value <= highest;
        }
        std::sort(row.values.begin(), row.values.end());
        if (dealt) {
            rows.push_back(row);
        }
    }
    return rows;
}

// The weight of each multiset of values from 1 to highest, each value
// drawn with the chance given.
std::vector<WeightedDeal> Weighted(int highest, const std::vector<double>& chance) {
    std::vector<WeightedDeal> deals;
    for (int a = 1; a <= highest; ++a) {
        for (int b = a; b <= highest; ++b) {
            for (int c = b; c <= highest; ++c) {
                for (int d = c; d <= highest; ++d) {
                    WeightedDeal deal;
                    deal.values = {a, b, c, d};
                    // The orders in which four draws give the multiset.
                    auto order = deal.values;
                    int orders = 0;
                    // next_permutation skips repeated orders and must start from ascending values,
                    // which the loops ensure. 1, 1, 2, 3 gives 12 orders, 1, 1, 1, 1 only one.
                    do {
                        ++orders;
                    } while (std::next_permutation(order.begin(), order.end()));
                    deal.weight = orders * chance[a] * chance[b] * chance[c] * chance[d];
                    deals.push_back(deal);
                }
            }
        }
    }
    return deals;
}

} // namespace

std::vector<PeopleRow> ReadPeopleTable(const std::string& path) {
    return ReadRows(path, HighestCounted);
}

std::vector<PeopleRow> ReadUsualPeopleTable(const std::string& path) {
    return ReadRows(path, HighestCard);
}

// The ordinary correlation of the two lists of ranks, so only the order of the values counts, not
// their size. Both lists must have the same length, with a[i] and b[i] from the same deal.
double Spearman(const std::vector<double>& a, const std::vector<double>& b) {
    const auto ra = AverageRanks(a);
    const auto rb = AverageRanks(b);
    const double n = static_cast<double>(ra.size());
    const double ma = std::accumulate(ra.begin(), ra.end(), 0.0) / n;
    const double mb = std::accumulate(rb.begin(), rb.end(), 0.0) / n;
    double sab = 0;
    double saa = 0;
    double sbb = 0;
    for (std::size_t i = 0; i < ra.size(); ++i) {
        sab += (ra[i] - ma) * (rb[i] - mb);
        saa += (ra[i] - ma) * (ra[i] - ma);
        sbb += (rb[i] - mb) * (rb[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

// Takes a copy because it sorts. No values give 0; 1, 2, 3, 10 give 2.5, the mean of the middle
// two.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::vector<WeightedDeal> CountedDeals() {
    // The chance of each counted value on one card: A, J, Q and K count 1.
    std::vector<double> chance(HighestCounted + 1, 0.0);
    for (int card = LowestCard; card <= HighestCard; ++card) {
        // Added, not assigned, because several cards share the value 1: it ends at 4/13, the
        // others at 1/13.
        chance[CountedValue(card)] += 1.0 / (HighestCard - LowestCard + 1);
    }
    return Weighted(HighestCounted, chance);
}

std::vector<WeightedDeal> UsualDeals() {
    // Each card value has the same chance, 1/13, so four different cards such as 1, 5, 7, 13 weigh
    // 24/28561.
    std::vector<double> chance(HighestCard + 1, 1.0 / (HighestCard - LowestCard + 1));
    return Weighted(HighestCard, chance);
}

} // namespace quorvel::bench
