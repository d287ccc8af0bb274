// The fit of a difficulty's weights that both rules' fit programs run: a
// coordinate search for the highest rank correlation with people's median
// solve times on the odd-rank rows of the table, from the weights in the
// code and from random ones, then the level cuts on the weighted
// distribution of the deals the rules can make. Prints the result for the
// rules' Fitted...Weights() and Fitted...Cuts().
#pragma once

#include "Difficulty.h"
#include "PeopleTable.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel::bench {

struct FitRules {
    // The table's rows that these rules' difficulty is fitted on.
    std::vector<PeopleRow> (*read)(const std::string& path);
    // The deal's number (higher is harder), nullopt when the rules cannot
    // make it.
    std::optional<double> (*score)(const difficulty::Values& values,
                                   const difficulty::Weights& weights);
    // Every deal of the rules with its weight as dealt.
    std::vector<WeightedDeal> (*deals)();
    difficulty::Weights inCode;
    int starts = 0; // searches, the first from the weights in the code
    // Whether the rules' arithmetic goes below zero or through fractions:
    // else the weights of those are left out of the fit.
    bool negativeAndFractions = false;
};

// The fit program's main, the table's path the only argument.
int FitMain(int argc, char** argv, const FitRules& rules);

} // namespace quorvel::bench
