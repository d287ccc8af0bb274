// Fits the weights of the difficulty on the odd-rank rows of a table of
// deals ranked by people's median solve time (the path is the argument, as
// for the report), by a coordinate search for the highest rank correlation,
// then the level cuts on the weighted distribution of all deals. Prints the
// result for solve/Difficulty.cpp; the even-rank rows are left for the test.
#include "Difficulty.h"
#include "PeopleTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <random>
#include <utility>

namespace {

using namespace quorvel;
using difficulty::Weights;

struct Parameter {
    const char* name;
    double Weights::*field;
};

constexpr Parameter Parameters[] = {
    {"add", &Weights::add},
    {"subtract", &Weights::subtract},
    {"multiply", &Weights::multiply},
    {"divide", &Weights::divide},
    {"trivial", &Weights::trivial},
    {"byOne", &Weights::byOne},
    {"repeated", &Weights::repeated},
    {"large", &Weights::large},
    {"notFactor", &Weights::notFactor},
    {"lastAdd", &Weights::lastAdd},
    {"lastSubtract", &Weights::lastSubtract},
    {"lastDivide", &Weights::lastDivide},
    {"lastOtherProduct", &Weights::lastOtherProduct},
    {"twoPairs", &Weights::twoPairs},
    {"temperature", &Weights::temperature},
};

double Fit(const std::vector<bench::PeopleRow>& rows, const Weights& weights) {
    std::vector<double> scores;
    std::vector<double> seconds;
    for (const auto& row : rows) {
        if (const auto rating = difficulty::Rate(row.values, weights)) {
            scores.push_back(difficulty::Score(*rating));
            seconds.push_back(row.seconds);
        }
    }
    return bench::Spearman(scores, seconds);
}

constexpr int Starts = 8;

// Coordinate search from weights, in steps that halve; leaves the best
// weights found there and returns their fit.
double Search(const std::vector<bench::PeopleRow>& rows, Weights& weights) {
    double best = Fit(rows, weights);
    for (double step = 0.5; step > 0.02; step /= 2) {
        bool moved = true;
        while (moved) {
            moved = false;
            for (const auto& parameter : Parameters) {
                for (const double sign : {1.0, -1.0}) {
                    Weights tried = weights;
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
        for (const auto& row : bench::ReadPeopleTable(argv[1])) {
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
    Weights weights = difficulty::FittedWeights();
    double best = Fit(odd, weights);
    std::printf("in the code: %.4f\n", best);
    for (int start = 0; start < Starts; ++start) {
        Weights tried = difficulty::FittedWeights();
        if (start > 0) {
            for (const auto& parameter : Parameters) {
                tried.*parameter.field = anyWeight(random);
            }
            tried.temperature = 0.5 + std::abs(tried.temperature) / 2;
        }
        const double fit = Search(odd, tried);
        std::printf("start %d: %.4f\n", start, fit);
        if (fit > best) {
            best = fit;
            weights = tried;
        }
    }
    for (const auto& parameter : Parameters) {
        std::printf("    w.%s = %.3f;\n", parameter.name, weights.*parameter.field);
    }
    // The cuts: a third of the weight of the deals that can be made below
    // the first, a third from the second on, the deals made only by dropping
    // a remainder counted among the hard.
    std::vector<std::pair<double, double>> weighted;
    double total = 0;
    for (const auto& deal : bench::CountedDeals()) {
        if (const auto rating = difficulty::Rate(deal.values, weights)) {
            // The deals made only by dropping a remainder are hard whatever
            // their cost.
            weighted.emplace_back(difficulty::Score(*rating), deal.weight);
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
