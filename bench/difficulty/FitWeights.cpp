/*
 * Tunes a set of rating weights until the scores they give order the deals as closely as possible
 * to people's solve times, then derives two level cuts from the winner. FitMain reads the table,
 * keeps the odd ranks and hands them to Fit, whose Search calls Of for each trial. The cuts come
 * last because they depend on the winning weights. Whatever differs between sets of rules comes in
 * through FitRules.
 */
#include "FitWeights.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <utility>

namespace quorvel::bench {

namespace {

using difficulty::Weights;

// The pointer to member lets the search, the random starts and the printing go over the weights in
// one loop.
struct Parameter {
    const char* name;
    double Weights::*field;
    bool negativeOrFraction = false;
};

// A weight missing here would be neither searched nor printed. The order matters too, since Search
// keeps each gain before it tries the next weight.
constexpr Parameter AllParameters[] = {
    {"add", &Weights::add},
    {"subtract", &Weights::subtract},
    {"multiply", &Weights::multiply},
    {"divide", &Weights::divide},
    {"trivial", &Weights::trivial},
    {"byOne", &Weights::byOne},
    {"repeated", &Weights::repeated},
    {"large", &Weights::large},
    {"notFactor", &Weights::notFactor},
    {"negative", &Weights::negative, true},
    {"fraction", &Weights::fraction, true},
    {"lastAdd", &Weights::lastAdd},
    {"lastSubtract", &Weights::lastSubtract},
    {"lastDivide", &Weights::lastDivide},
    {"lastOtherProduct", &Weights::lastOtherProduct},
    {"twoPairs", &Weights::twoPairs},
    {"temperature", &Weights::temperature},
};

class Fit {
  public:
    Fit(const FitRules& rules, std::vector<PeopleRow> rows)
        : rules_(rules), rows_(std::move(rows)) {
        for (const auto& parameter : AllParameters) {
            // Weights skipped here keep their value from rules.inCode throughout and are absent
            // from the printed result.
            if (rules.negativeAndFractions || !parameter.negativeOrFraction) {
                parameters_.push_back(parameter);
            }
        }
    }

    double Of(const Weights& weights) const {
        std::vector<double> scores;
        std::vector<double> seconds;
        for (const auto& row : rows_) {
            // A row without a score is left out of both lists, which keeps score and time paired
            // by index.
            if (const auto score = rules_.score(row.values, weights)) {
                scores.push_back(*score);
                seconds.push_back(row.seconds);
            }
        }
        return Spearman(scores, seconds);
    }

    // Coordinate search from weights, in steps that halve; leaves the best
    // weights found there and returns their fit.
    double Search(Weights& weights) const {
        double best = Of(weights);
        // Five rounds, from 0.5 down to 0.03125; the next half, 0.015625, ends the loop.
        for (double step = 0.5; step > 0.02; step /= 2) {
            bool moved = true;
            while (moved) {
                moved = false;
                for (const auto& parameter : parameters_) {
                    for (const double sign : {1.0, -1.0}) {
                        Weights tried = weights;
                        tried.*parameter.field += sign * step;
                        if (tried.temperature <= 0.05) {
                            continue;
                        }
                        const double fit = Of(tried);
                        // The margin makes each accepted move a real gain; as a correlation cannot
                        // exceed 1, the moves run out and the while loop ends.
                        if (fit > best + 1e-6) {
                            best = fit;
                            weights = tried;
                            moved = true;
                        }
                    }
                }
            }
        }
        return best;
    }

    const std::vector<Parameter>& Parameters() const { return parameters_; }

  private:
    // Held by reference, so the FitRules must outlive this object.
    const FitRules& rules_;
    std::vector<PeopleRow> rows_;
    std::vector<Parameter> parameters_;
};

// A third of the weight of the deals that can be made below the first cut,
// a third from the second on.
std::pair<double, double> Cuts(const FitRules& rules, const Weights& weights) {
    std::vector<std::pair<double, double>> weighted;
    double total = 0;
    for (const auto& deal : rules.deals()) {
        if (const auto score = rules.score(deal.values, weights)) {
            weighted.emplace_back(*score, deal.weight);
            total += deal.weight;
        }
    }
    std::sort(weighted.begin(), weighted.end());
    double below = 0;
    double cuts[2] = {0, 0};
    int next = 0;
    for (std::size_t i = 0; i < weighted.size() && next < 2; ++i) {
        below += weighted[i].second;
        // Each cut lies midway between the deal that reaches the third and the next one, so a next
        // one must exist. Six deals of weight 1 with scores 1 to 6 reach 2 at score 2 and 4 at
        // score 4, giving cuts 2.5 and 4.5.
        if (below >= total * (next + 1) / 3 && i + 1 < weighted.size()) {
            cuts[next++] = (weighted[i].first + weighted[i + 1].first) / 2;
        }
    }
    return {cuts[0], cuts[1]};
}

} // namespace

int FitMain(int argc, char** argv, const FitRules& rules) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE.tsv\n", argv[0]);
        return 2;
    }
    std::vector<PeopleRow> odd;
    try {
        for (const auto& row : rules.read(argv[1])) {
            if (row.rank % 2 == 1) {
                odd.push_back(row);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    const Fit fit(rules, std::move(odd));
    // From the weights in the code, then from random ones (a fixed seed, so
    // that the fit repeats); the best search wins.
    std::mt19937 random(24);
    std::uniform_real_distribution<double> anyWeight(-1.0, 3.0);
    Weights weights = rules.inCode;
    double best = fit.Of(weights);
    std::printf("in the code: %.4f\n", best);
    for (int start = 0; start < rules.starts; ++start) {
        Weights tried = rules.inCode;
        if (start > 0) {
            for (const auto& parameter : fit.Parameters()) {
                tried.*parameter.field = anyWeight(random);
            }
            // The draw can be negative, so -1 to 3 is folded into 0.5 to 2: -1 becomes 1, and 3
            // becomes 2.
            tried.temperature = 0.5 + std::abs(tried.temperature) / 2;
        }
        const double found = fit.Search(tried);
        std::printf("start %d: %.4f\n", start, found);
        std::fflush(stdout);
        if (found > best) {
            best = found;
            weights = tried;
        }
    }
    for (const auto& parameter : fit.Parameters()) {
        std::printf("    w.%s = %.3f;\n", parameter.name, weights.*parameter.field);
    }
    const auto [easyBelow, hardFrom] = Cuts(rules, weights);
    std::printf("cuts: %.4f %.4f\n", easyBelow, hardFrom);
    return 0;
}

} // namespace quorvel::bench
