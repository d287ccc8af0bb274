// Fits the weights of the difficulty on the odd-rank rows of a table of
// deals ranked by people's median solve time (the path is the argument, as
// for the report), by a coordinate search for the highest rank correlation,
// then the level cuts on the weighted distribution of all deals. Prints the
// result for solve/Difficulty.cpp; the even-rank rows are left for the test.
#include "Difficulty.h"
#include "FitWeights.h"
#include "PeopleTable.h"

namespace {

using namespace quorvel;

// The deal's number, which puts the deals made only by dropping a remainder
// above every other: among the hard whatever their cost.
std::optional<double> Score(const difficulty::Values& values, const difficulty::Weights& weights) {
    const auto rating = difficulty::Rate(values, weights);
    if (!rating) {
        return std::nullopt;
    }
    return difficulty::Score(*rating);
}

} // namespace

int main(int argc, char** argv) {
    return bench::FitMain(argc, argv,
                          {bench::ReadPeopleTable, Score, bench::CountedDeals,
                           difficulty::FittedWeights(), 8, false});
}
