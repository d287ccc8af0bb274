// Fits the weights of the usual rules' difficulty (UsualDifficulty.h) on the
// odd-rank rows of a table of deals ranked by people's median solve time
// under those rules (the path is the argument, as for the report), by a
// coordinate search for the highest rank correlation, then the level cuts
// on the weighted distribution of the deals the usual rules can make.
// Prints the result for solve/UsualDifficulty.cpp; the even-rank rows are
// left for the test.
#include "PeopleTable.h"
#include "UsualDifficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <utility>

namespace {

using namespace quorvel;
using difficulty::UsualWeights;

struct Parameter {
    const char* name;
    double UsualWeights::*field;
};

constexpr Parameter Parameters[] = {
    {"add", &UsualWeights::add},
    {"subtract", &UsualWeights::subtract},
    {"multiply", &UsualWeights::multiply},
    {"divide", &UsualWeights::divide},
    {"trivial", &UsualWeights::trivial},
    {"byOne", &UsualWeights::byOne},
    {"repeated", &UsualWeights::repeated},
    {"large", &UsualWeights::large},
    {"notFactor", &UsualWeights::notFactor},
    {"negative", &UsualWeights::negative},
    {"fraction", &UsualWeights::fraction},
    {"lastAdd", &UsualWeights::lastAdd},
    {"lastSubtract", &UsualWeights::lastSubtract},
    {"lastDivide", &UsualWeights::lastDivide},
    {"lastOtherProduct", &UsualWeights::lastOtherProduct},
    {"twoPairs", &UsualWeights::twoPairs},
    {"temperature", &UsualWeights::temperature},
};

double Fit(const std::vector<bench::PeopleRow>& rows, const UsualWeights& weights) {
    std::vector<double> scores;
    std::vector<double> seconds;
    for (const auto& row : rows) {
        if (const auto cost = difficulty::RateUsual(row.values, weights)) {
            scores.push_back(*cost);
            seconds.push_back(row.seconds);
        }
    }
    return bench::Spearman(scores, seconds);
}

constexpr int Starts = 4;

// Coordinate search from weights, in steps that halve; leaves the best
// weights found there and returns their fit.
double Search(const std::vector<bench::PeopleRow>& rows, UsualWeights& weights) {
    double best = Fit(rows, weights);
    for (double step = 0.5; step > 0.02; step /= 2) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (const auto& parameter : Parameters) {
                for (const double sign : {1.0, -1.0}) {
                    UsualWeights tried = weights;
                    tried.*parameter.field += sign * step;
                    if (tried.temperature <= 0.05) {
                        continue;
                    }
                    const double fit = Fit(rows, tried);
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE.tsv\n", argv[0]);
        return 2;
    }
    std::vector<bench::PeopleRow> odd;
    try {
        for (const auto& row : bench::ReadUsualPeopleTable(argv[1])) {
            if (row.rank % 2 == 1) {
                odd.push_back(row);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    // From the weights in the code, then from random ones (a fixed seed, so
    // that the fit repeats); the best search wins.
    std::mt19937 random(24);
    std::uniform_real_distribution<double> anyWeight(-1.0, 3.0);
    UsualWeights weights = difficulty::FittedUsualWeights();
    double best = Fit(odd, weights);
    std::printf("in the code: %.4f\n", best);
    for (int start = 0; start < Starts; ++start) {
        UsualWeights tried = difficulty::FittedUsualWeights();
        if (start > 0) {
            for (const auto& parameter : Parameters) {
                tried.*parameter.field = anyWeight(random);
            }
            tried.temperature = 0.5 + std::abs(tried.temperature) / 2;
        }
        const double fit = Search(odd, tried);
        std::printf("start %d: %.4f\n", start, fit);
        std::fflush(stdout);
        if (fit > best) {
            best = fit;
            weights = tried;
        }
    }
    for (const auto& parameter : Parameters) {
        std::printf("    w.%s = %.3f;\n", parameter.name, weights.*parameter.field);
    }
    // The cuts: a third of the weight of the deals that can be made below
    // the first, a third from the second on.
    std::vector<std::pair<double, double>> weighted;
    double total = 0;
    for (const auto& deal : bench::UsualDeals()) {
        if (const auto cost = difficulty::RateUsual(deal.values, weights)) {
            weighted.emplace_back(*cost, deal.weight);
            total += deal.weight;
        }
    }
    std::sort(weighted.begin(), weighted.end());
    double below = 0;
    double cuts[2] = {0, 0};
    int next = 0;
    for (std::size_t i = 0; i < weighted.size() && next < 2; ++i) {
        below += weighted[i].second;
        if (below >= total * (next + 1) / 3 && i + 1 < weighted.size()) {
            cuts[next++] = (weighted[i].first + weighted[i + 1].first) / 2;
        }
    }
    std::printf("cuts: %.4f %.4f\n", cuts[0], cuts[1]);
    return 0;
}
