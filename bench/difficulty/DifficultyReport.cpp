// How the difficulty agrees with people: give it the path of a table of
// deals ranked by people's median solve time (columns cards, rank,
// amt_seconds, ...; one header line). Over the rows of cards 1 to 10 that
// the game can make it prints the rank correlation with the times, on the
// odd-rank rows (where anything tuned was fitted) and the even-rank rows
// (the test), each level's median time and count, and each level's share of
// the deals that can be made, weighted as the deal draws them. Then the same
// figures for the usual rules' difficulty (UsualDifficulty.h), over every row
// of the table (cards 1 to 13, J, Q, K as 11, 12, 13).
#include "Difficulty.h"
#include "PeopleTable.h"
#include "UsualDifficulty.h"

#include <cstdio>
#include <exception>
#include <map>

namespace {

using namespace quorvel;

const char* Name(Level level) {
    switch (level) {
    case Level::Easy:
        return "easy";
    case Level::Medium:
        return "medium";
    case Level::Hard:
        break;
    }
    return "hard";
}

constexpr Level Levels[] = {Level::Easy, Level::Medium, Level::Hard};

// The usual rules' figures; the table's rows are exactly the deals that
// those rules can make.
void ReportUsual(const std::vector<bench::PeopleRow>& rows) {
    std::vector<double> scores[2];
    std::vector<double> seconds[2];
    std::map<Level, std::vector<double>> timesOf[3]; // odd, even, all
    std::size_t unmakeable = 0;
    for (const auto& row : rows) {
        const auto difficulty = UsualDifficultyOf(CardValues(row.values.begin(), row.values.end()));
        if (!difficulty) {
            ++unmakeable;
            continue;
        }
        const int half = row.rank % 2 == 1 ? 0 : 1;
        scores[half].push_back(difficulty->score);
        seconds[half].push_back(row.seconds);
        timesOf[half][difficulty->level].push_back(row.seconds);
        timesOf[2][difficulty->level].push_back(row.seconds);
    }
    std::printf("\nusual rules (fractions, J, Q, K are 11, 12, 13)\n");
    std::printf("rows of cards 1 to 13: %zu; the usual rules cannot make %zu of them\n",
                rows.size(), unmakeable);
    std::printf("Spearman, odd-rank rows (fitted):  %.3f over %zu rows\n",
                bench::Spearman(scores[0], seconds[0]), scores[0].size());
    std::printf("Spearman, even-rank rows (test):   %.3f over %zu rows\n",
                bench::Spearman(scores[1], seconds[1]), scores[1].size());
    const char* halves[] = {"odd-rank rows", "even-rank rows", "all rows"};
    for (int half : {2, 1, 0}) {
        std::printf("%s:\n", halves[half]);
        for (const Level level : Levels) {
            const auto& times = timesOf[half][level];
            std::printf("  %-6s  %4zu rows, median time %6.2f s\n", Name(level), times.size(),
                        bench::Median(times));
        }
        std::printf("  hard / easy median: %.2f\n", bench::Median(timesOf[half][Level::Hard]) /
                                                        bench::Median(timesOf[half][Level::Easy]));
    }
    std::map<Level, double> share;
    double makeable = 0;
    for (const auto& deal : bench::UsualDeals()) {
        const auto difficulty =
            UsualDifficultyOf(CardValues(deal.values.begin(), deal.values.end()));
        if (difficulty) {
            share[difficulty->level] += deal.weight;
            makeable += deal.weight;
        }
    }
    std::printf("share of the deals that can be made (%.1f%% of all deals), weighted as dealt:\n",
                100 * makeable);
    for (const Level level : Levels) {
        std::printf("  %-6s  %5.1f%%\n", Name(level), 100 * share[level] / makeable);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TABLE.tsv\n", argv[0]);
        return 2;
    }
    std::vector<bench::PeopleRow> rows;
    std::vector<bench::PeopleRow> usualRows;
    try {
        rows = bench::ReadPeopleTable(argv[1]);
        usualRows = bench::ReadUsualPeopleTable(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::vector<double> scores[2];
    std::vector<double> seconds[2];
    std::map<Level, std::vector<double>> timesOf[3]; // odd, even, all
    std::size_t unmakeable = 0;
    std::size_t remainderOnly = 0;
    for (const auto& row : rows) {
        const auto difficulty = DifficultyOf(CardValues(row.values.begin(), row.values.end()));
        if (!difficulty) {
            ++unmakeable;
            continue;
        }
        remainderOnly += difficulty::Rate(row.values, difficulty::FittedWeights())->remainderOnly;
        const int half = row.rank % 2 == 1 ? 0 : 1;
        scores[half].push_back(difficulty->score);
        seconds[half].push_back(row.seconds);
        timesOf[half][difficulty->level].push_back(row.seconds);
        timesOf[2][difficulty->level].push_back(row.seconds);
    }
    std::printf("this game's rules (integer division, J, Q, K count 1)\n");
    std::printf("rows of cards 1 to 10: %zu; the game cannot make %zu of them; "
                "%zu only by dropping a remainder\n",
                rows.size(), unmakeable, remainderOnly);
    std::printf("Spearman, odd-rank rows (fitted):  %.3f over %zu rows\n",
                bench::Spearman(scores[0], seconds[0]), scores[0].size());
    std::printf("Spearman, even-rank rows (test):   %.3f over %zu rows\n",
                bench::Spearman(scores[1], seconds[1]), scores[1].size());
    const char* halves[] = {"odd-rank rows", "even-rank rows", "all rows"};
    for (int half : {2, 1, 0}) {
        std::printf("%s:\n", halves[half]);
        for (const Level level : Levels) {
            const auto& times = timesOf[half][level];
            std::printf("  %-6s  %4zu rows, median time %6.2f s\n", Name(level), times.size(),
                        bench::Median(times));
        }
    }
    std::map<Level, double> share;
    double makeable = 0;
    for (const auto& deal : bench::CountedDeals()) {
        const auto difficulty = DifficultyOf(CardValues(deal.values.begin(), deal.values.end()));
        if (difficulty) {
            share[difficulty->level] += deal.weight;
            makeable += deal.weight;
        }
    }
    std::printf("share of the deals that can be made (%.1f%% of all deals), weighted as dealt:\n",
                100 * makeable);
    for (const Level level : Levels) {
        std::printf("  %-6s  %5.1f%%\n", Name(level), 100 * share[level] / makeable);
    }
    ReportUsual(usualRows);
    return 0;
}
