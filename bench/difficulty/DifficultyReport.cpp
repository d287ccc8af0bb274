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

using DifficultyOfCards = std::optional<Difficulty> (*)(const CardValues&);

CardValues CardsOf(const difficulty::Values& values) {
    return CardValues(values.begin(), values.end());
}

// The rows' scores and times by half of the table, and the rows the rules
// cannot make.
struct Figures {
    std::vector<double> scores[2];
    std::vector<double> seconds[2];
    std::map<Level, std::vector<double>> timesOf[3]; // odd, even, all
    std::size_t unmakeable = 0;
};

Figures Collect(const std::vector<bench::PeopleRow>& rows, DifficultyOfCards difficultyOf) {
    Figures figures;
    for (const auto& row : rows) {
        const auto difficulty = difficultyOf(CardsOf(row.values));
        if (!difficulty) {
            ++figures.unmakeable;
            continue;
        }
        const int half = row.rank % 2 == 1 ? 0 : 1;
        figures.scores[half].push_back(difficulty->score);
        figures.seconds[half].push_back(row.seconds);
        figures.timesOf[half][difficulty->level].push_back(row.seconds);
        figures.timesOf[2][difficulty->level].push_back(row.seconds);
    }
    return figures;
}

// The correlations, each level's median time (and with hardOverEasy the
// ratio of the hard median to the easy one) and each level's share of the
// deals.
void Print(const Figures& figures, bool hardOverEasy, const std::vector<bench::WeightedDeal>& deals,
           DifficultyOfCards difficultyOf) {
    std::printf("Spearman, odd-rank rows (fitted):  %.3f over %zu rows\n",
                bench::Spearman(figures.scores[0], figures.seconds[0]), figures.scores[0].size());
    std::printf("Spearman, even-rank rows (test):   %.3f over %zu rows\n",
                bench::Spearman(figures.scores[1], figures.seconds[1]), figures.scores[1].size());
    const char* halves[] = {"odd-rank rows", "even-rank rows", "all rows"};
    for (int half : {2, 1, 0}) {
        std::printf("%s:\n", halves[half]);
        auto timesOf = figures.timesOf[half]; // a copy: a level of no rows reads as empty
        for (const Level level : Levels) {
            const auto& times = timesOf[level];
            std::printf("  %-6s  %4zu rows, median time %6.2f s\n", Name(level), times.size(),
                        bench::Median(times));
        }
        if (hardOverEasy) {
            std::printf("  hard / easy median: %.2f\n",
                        bench::Median(timesOf[Level::Hard]) / bench::Median(timesOf[Level::Easy]));
        }
    }
    std::map<Level, double> share;
    double makeable = 0;
    for (const auto& deal : deals) {
        if (const auto difficulty = difficultyOf(CardsOf(deal.values))) {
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
    const Figures figures = Collect(rows, DifficultyOf);
    std::size_t remainderOnly = 0;
    for (const auto& row : rows) {
        if (const auto rating = difficulty::Rate(row.values, difficulty::FittedWeights())) {
            remainderOnly += rating->remainderOnly;
        }
    }
    std::printf("this game's rules (integer division, J, Q, K count 1)\n");
    std::printf("rows of cards 1 to 10: %zu; the game cannot make %zu of them; "
                "%zu only by dropping a remainder\n",
                rows.size(), figures.unmakeable, remainderOnly);
    Print(figures, false, bench::CountedDeals(), DifficultyOf);

    // The usual rules' figures; the table's rows are exactly the deals that
    // those rules can make.
    const Figures usual = Collect(usualRows, UsualDifficultyOf);
    std::printf("\nusual rules (fractions, J, Q, K are 11, 12, 13)\n");
    std::printf("rows of cards 1 to 13: %zu; the usual rules cannot make %zu of them\n",
                usualRows.size(), usual.unmakeable);
    Print(usual, true, bench::UsualDeals(), UsualDifficultyOf);
    return 0;
}
