// The store as games use it, in real processes: two playing at once into one
// file, one killed halfway, and folders that cannot be written (the player
// runs as nobody when the tests run as root, who could write anyway).
#include "Store.h"

#include "StorePlay.h"
#include "StoreSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <sstream>
#include <utility>

namespace quorvel {

namespace {

using test::Player;
using test::TempFolder;

// The (tag, deal) pairs that "kept TAG I" lines report.
std::set<std::pair<long, long>> Reported(const std::vector<std::string>& lines) {
    std::set<std::pair<long, long>> kept;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string word;
        long tag = 0;
        long i = 0;
        if (words >> word >> tag >> i && word == "kept") {
            kept.insert({tag, i});
        }
    }
    return kept;
}

std::set<std::pair<long, long>> InFile(const std::string& path) {
    std::set<std::pair<long, long>> found;
    Store store(path);
    for (const KeptDeal& deal : store.ReadAll()) {
        found.insert({deal.dealtAt / test::TagStride, deal.dealtAt % test::TagStride});
    }
    EXPECT_FALSE(store.Fault());
    return found;
}

TEST(StoreProcess, TwoGamesKeepEveryDeal) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite"; // made by whichever comes first
    constexpr long Deals = 2000;
    Player first({path, std::to_string(Deals), "1"});
    Player second({path, std::to_string(Deals), "2"});
    const auto firstLines = first.ReadRest();
    const auto secondLines = second.ReadRest();
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    auto reported = Reported(firstLines);
    const auto secondReported = Reported(secondLines);
    reported.insert(secondReported.begin(), secondReported.end());
    EXPECT_EQ(reported.size(), static_cast<std::size_t>(2 * Deals));
    EXPECT_EQ(InFile(path), reported);
}

TEST(StoreProcess, KillLosesNoKeptDeal) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite";
    Player player({path, "1000000", "5"});
    std::vector<std::string> lines;
    while (lines.size() < 300) {
        const auto line = player.ReadLine();
        ASSERT_TRUE(line) << "the player stopped early";
        lines.push_back(*line);
    }
    player.Kill();
    const auto rest = player.ReadRest(); // reported before the kill landed
    lines.insert(lines.end(), rest.begin(), rest.end());
    EXPECT_EQ(player.Wait(), -SIGKILL);
    const auto reported = Reported(lines);
    const auto found = InFile(path);
    for (const auto& deal : reported) {
        EXPECT_EQ(found.count(deal), 1u) << "deal " << deal.second << " was reported kept";
    }
    // At most the deal being written when the kill came is in the file unreported.
    EXPECT_LE(found.size(), reported.size() + 1);
}

// Folders that cannot be written: the player reports it once, keeps
// nothing, and ends normally.
TEST(StoreProcess, ReadOnlyFolders) {
    struct Row {
        const char* name;
        const char* file; // under the folder made read-only
        bool existing;    // a good file is there already
        const char* fault;
    };
    const Row rows[] = {
        {"read-only folder", "record.sqlite", false, "ReadOnly"},
        {"good file in a read-only folder", "record.sqlite", true, "ReadOnly"},
        {"missing folder in a read-only one", "new/record.sqlite", false, "CannotCreateFolder"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string locked = folder / "locked";
        ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
        const std::string path = locked + "/" + row.file;
        if (row.existing) {
            Store(path).Keep(test::MadeUpDeal(1, 1));
        }
        const auto before = test::ReadBytes(path);
        ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
        Player player({path, "3", "4"}, true);
        const auto lines = player.ReadRest();
        EXPECT_EQ(player.Wait(), 1);
        EXPECT_EQ(lines, std::vector<std::string>{std::string("fault ") + row.fault});
        EXPECT_TRUE(test::ReadBytes(path) == before);
    }
}

} // namespace

} // namespace quorvel
