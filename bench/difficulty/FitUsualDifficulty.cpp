// Fits the weights of the usual rules' difficulty (UsualDifficulty.h) on the
// odd-rank rows of a table of deals ranked by people's median solve time
// under those rules (the path is the argument, as for the report), by a
// coordinate search for the highest rank correlation, then the level cuts
// on the weighted distribution of the deals the usual rules can make.
// Prints the result for solve/UsualDifficulty.cpp; the even-rank rows are
// left for the test.
#include "FitWeights.h"
#include "PeopleTable.h"
#include "UsualDifficulty.h"

int main(int argc, char** argv) {
    using namespace quorvel;
    return bench::FitMain(argc, argv,
                          {bench::ReadUsualPeopleTable, difficulty::RateUsual, bench::UsualDeals,
                           difficulty::FittedUsualWeights(), 4, true});
}
