// The store against real SQLite files in temporary folders: what is kept
// comes back as it was, a file of the first schema is read, the record can
// be forgotten, and every fault leaves the game playing, is reported once,
// and leaves a file the store cannot read exactly as it was.
#include "Store.h"

#include "StorePlay.h"
#include "StoreSupport.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <tuple>

namespace quorvel {

namespace {

using test::MadeUpDeal;
using test::ReadBytes;
using test::TempFolder;

auto Fields(const KeptDeal& d) {
    return std::make_tuple(d.dealtAt, d.rules, d.kind, d.cards, d.level, d.end, d.seconds,
                           d.wrongAnswers, d.hints, d.daily.has_value(),
                           d.daily ? DateNumber(d.daily->date) : 0, d.daily ? d.daily->index : 0);
}

// Runs SQL on a file through a connection of the test's own.
void RunSql(const std::string& path, const std::vector<QString>& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("t"));
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const QString& statement : statements) {
            ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("t"));
}

// Every value of every field, and a deal on the table at close.
TEST(Store, KeepsEveryFieldOfEveryDeal) {
    TempFolder folder;
    std::vector<KeptDeal> deals;
    const DealKind kinds[] = {DealKind::Any, DealKind::AtLevel, DealKind::Chosen, DealKind::Daily};
    const DealEnd ends[] = {DealEnd::Solved, DealEnd::DealtAgain, DealEnd::OnTable};
    const std::optional<Level> levels[] = {Level::Easy, Level::Medium, Level::Hard, std::nullopt};
    for (int i = 0; i < 24; ++i) {
        KeptDeal deal;
        deal.dealtAt = 1765000000LL + i * 977;
        deal.rules = i % 2 == 0 ? RuleSet::Game : RuleSet::Usual;
        deal.kind = kinds[i % 4];
        deal.cards = {i % 13 + 1, 13, 1, 12 - i % 5};
        deal.level = levels[i % 4];
        deal.end = ends[i % 3];
        deal.seconds = i * 31;
        deal.wrongAnswers = i % 5;
        deal.hints = i % 6;
        if (deal.kind == DealKind::Daily) {
            deal.daily = DailyPlace{LocalDate{2026, 12, 1 + i}, i % 5};
        }
        deals.push_back(deal);
    }
    {
        Store store(folder / "record.sqlite");
        for (const KeptDeal& deal : deals) {
            ASSERT_TRUE(store.Keep(deal));
        }
        EXPECT_EQ(store.ReadAll().size(), deals.size());
    }
    Store again(folder / "record.sqlite");
    const auto read = again.ReadAll();
    ASSERT_EQ(read.size(), deals.size());
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(Fields(read[i]), Fields(deals[i])) << "deal " << i;
    }
    EXPECT_FALSE(again.Fault());
}

// A file as the first version of the game writes it, made here by hand,
// is read; a later schema must keep reading it through its steps.
TEST(Store, ReadsAFileOfTheFirstSchema) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite";
    RunSql(path, {
                     QStringLiteral(
                         "CREATE TABLE deal (id INTEGER PRIMARY KEY, dealt_at INTEGER NOT NULL,"
                         " rules INTEGER NOT NULL CHECK (rules BETWEEN 0 AND 1),"
                         " kind INTEGER NOT NULL CHECK (kind BETWEEN 0 AND 3),"
                         " card1 INTEGER NOT NULL CHECK (card1 BETWEEN 1 AND 13),"
                         " card2 INTEGER NOT NULL CHECK (card2 BETWEEN 1 AND 13),"
                         " card3 INTEGER NOT NULL CHECK (card3 BETWEEN 1 AND 13),"
                         " card4 INTEGER NOT NULL CHECK (card4 BETWEEN 1 AND 13),"
                         " level INTEGER CHECK (level BETWEEN 0 AND 2),"
                         " ending INTEGER NOT NULL CHECK (ending BETWEEN 0 AND 2),"
                         " seconds INTEGER NOT NULL CHECK (seconds BETWEEN 0 AND 2147483647),"
                         " wrong_answers INTEGER NOT NULL"
                         " CHECK (wrong_answers BETWEEN 0 AND 2147483647),"
                         " hints INTEGER NOT NULL CHECK (hints BETWEEN 0 AND 2147483647),"
                         " daily_date INTEGER,"
                         " daily_index INTEGER CHECK (daily_index BETWEEN 0 AND 4))"),
                     QStringLiteral("INSERT INTO deal VALUES (1, 1765700000, 0, 3, 4, 13, 3, 2, "
                                    "0, 0, 17, 1, 2, 20261214, 0)"),
                     QStringLiteral("INSERT INTO deal VALUES (2, 1765700100, 1, 2, 3, 3, 8, 8, "
                                    "NULL, 2, 0, 0, 0, NULL, NULL)"),
                     // Out of range, past the checks: left out when read.
                     QStringLiteral("PRAGMA ignore_check_constraints = ON"),
                     QStringLiteral("INSERT INTO deal VALUES (3, 1765700200, 0, 0, 0, 3, 8, 8, "
                                    "0, 0, 5, 0, 0, NULL, NULL)"),
                     QStringLiteral("INSERT INTO deal VALUES (4, 1765700300, 3, 0, 1, 3, 8, 8, "
                                    "0, 3, 5, 0, 0, NULL, NULL)"),
                     QStringLiteral("PRAGMA user_version = 1"),
                 });
    Store store(path);
    const auto deals = store.ReadAll();
    ASSERT_EQ(deals.size(), 2u);
    EXPECT_EQ(deals[0].kind, DealKind::Daily);
    EXPECT_EQ(deals[0].cards, (std::array<std::int32_t, CardCount>{4, 13, 3, 2}));
    EXPECT_EQ(deals[0].level, Level::Easy);
    EXPECT_EQ(deals[0].end, DealEnd::Solved);
    EXPECT_EQ(deals[0].seconds, 17);
    EXPECT_EQ(DateText(deals[0].daily->date), "2026-12-14");
    EXPECT_EQ(deals[1].rules, RuleSet::Usual);
    EXPECT_EQ(deals[1].kind, DealKind::Chosen);
    EXPECT_FALSE(deals[1].level);
    EXPECT_EQ(deals[1].end, DealEnd::OnTable);
    EXPECT_FALSE(deals[1].daily);
    EXPECT_TRUE(store.Keep(MadeUpDeal(1, 1)));
    EXPECT_EQ(store.ReadAll().size(), 3u);
}

// A new file is at the current version, in write-ahead logging.
TEST(Store, NewFileHasVersionAndWal) {
    TempFolder folder;
    const std::string path = folder / "a/b/record.sqlite"; // folders made on the way
    {
        Store store(path);
        ASSERT_TRUE(store.Keep(MadeUpDeal(1, 1)));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v"));
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), StoreSchemaVersion);
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA journal_mode")) && query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("wal"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v"));
}

TEST(Store, ForgetRemovesRowsKeepsFile) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite";
    Store store(path);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(store.Keep(MadeUpDeal(1, i)));
    }
    ASSERT_TRUE(store.Forget());
    EXPECT_TRUE(store.ReadAll().empty());
    EXPECT_TRUE(ReadBytes(path));
    ASSERT_TRUE(store.Keep(MadeUpDeal(2, 0)));
    EXPECT_EQ(Store(path).ReadAll().size(), 1u);
}

// A second game on the same file: its writes are seen as changes, the
// store's own are not, and reading again starts over.
TEST(Store, SeesWritesOfAnotherGame) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite";
    Store mine(path);
    Store other(path);
    EXPECT_FALSE(mine.ChangedElsewhere()); // nothing read yet
    ASSERT_TRUE(mine.Keep(MadeUpDeal(1, 0)));
    ASSERT_EQ(mine.ReadAll().size(), 1u);
    ASSERT_TRUE(mine.Keep(MadeUpDeal(1, 1)));
    EXPECT_FALSE(mine.ChangedElsewhere());
    ASSERT_TRUE(other.Keep(MadeUpDeal(2, 0)));
    EXPECT_TRUE(mine.ChangedElsewhere());
    EXPECT_EQ(mine.ReadAll().size(), 3u);
    EXPECT_FALSE(mine.ChangedElsewhere());
    ASSERT_TRUE(other.Forget());
    EXPECT_TRUE(mine.ChangedElsewhere());
}

TEST(Store, OffReadsAndWritesNothing) {
    TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    Store store = Store::Off();
    EXPECT_TRUE(store.IsOff());
    EXPECT_FALSE(store.Open());
    EXPECT_FALSE(store.Keep(MadeUpDeal(1, 1)));
    EXPECT_TRUE(store.ReadAll().empty());
    EXPECT_FALSE(store.Forget());
    EXPECT_FALSE(store.Fault());
    EXPECT_TRUE(store.Path().empty());
    EXPECT_TRUE(QDir(QString::fromStdString(folder.Path())).isEmpty());
}

TEST(Store, DefaultPathIsInTheDataFolder) {
    TempFolder folder;
    setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
    EXPECT_EQ(DefaultStorePath(), folder / "quorvel/record.sqlite");
    Store store(DefaultStorePath());
    EXPECT_TRUE(store.Keep(MadeUpDeal(1, 1)));
    EXPECT_TRUE(ReadBytes(folder / "quorvel/record.sqlite"));
}

// A good file of 400 deals, closed, for the rows that damage it.
std::string GoodFile(const TempFolder& folder) {
    const std::string path = folder / "record.sqlite";
    Store store(path);
    for (int i = 0; i < 400; ++i) {
        store.Keep(MadeUpDeal(3, i));
    }
    return path;
}

struct FaultRow {
    const char* name;
    // Makes the file (or not) and its folder; gives the file's path.
    std::function<std::string(const TempFolder&)> make;
    std::optional<StoreFault> fault; // none: the deals are kept
    bool leftAsItWas;                // the file's bytes must not change
    int maxPageCount = 0;
};

// Each row: keep deals (until one fails, at most 3000), then check what was
// reported, how often, what can be read, and what became of the file.
TEST(Store, FaultsAreReportedOnce) {
    const std::string notADatabase(3000, 'x');
    const FaultRow rows[] = {
        {"not a database",
         [&](const TempFolder& f) {
             test::WriteBytes(f / "record.sqlite", "Tavolux record\n" + notADatabase);
             return f / "record.sqlite";
         },
         StoreFault::NotADatabase, true},
        {"cut within the header",
         [](const TempFolder& f) {
             const std::string path = GoodFile(f);
             truncate(path.c_str(), 60);
             return path;
         },
         StoreFault::NotADatabase, true},
        {"cut short",
         [](const TempFolder& f) {
             const std::string path = GoodFile(f);
             truncate(path.c_str(), static_cast<off_t>(ReadBytes(path)->size() / 2));
             return path;
         },
         StoreFault::Damaged, true},
        {"first page damaged",
         [](const TempFolder& f) {
             const std::string path = GoodFile(f);
             std::string bytes = *ReadBytes(path);
             for (std::size_t i = 100; i < 1000; ++i) {
                 bytes[i] = static_cast<char>(0xA5);
             }
             test::WriteBytes(path, bytes);
             return path;
         },
         StoreFault::Damaged, true},
        {"newer schema",
         [](const TempFolder& f) {
             const std::string path = GoodFile(f);
             RunSql(path, {QStringLiteral("PRAGMA user_version = 7")});
             return path;
         },
         StoreFault::NewerSchema, true},
        {"empty file",
         [](const TempFolder& f) {
             test::WriteBytes(f / "record.sqlite", "");
             return f / "record.sqlite";
         },
         std::nullopt, false},
        {"folder missing", [](const TempFolder& f) { return f / "new/folder/record.sqlite"; },
         std::nullopt, false},
        {"disk full", [](const TempFolder& f) { return f / "record.sqlite"; }, StoreFault::DiskFull,
         false, 6},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.name);
        TempFolder folder;
        const std::string path = row.make(folder);
        const auto before = ReadBytes(path);
        std::vector<StoreFault> reported;
        StoreOptions options;
        options.maxPageCount = row.maxPageCount;
        options.onFault = [&](StoreFault fault) { reported.push_back(fault); };
        Store store(path, options);
        int kept = 0;
        int tried = 0;
        for (; tried < 3000; ++tried) {
            if (!store.Keep(MadeUpDeal(9, tried))) {
                break;
            }
            ++kept;
        }
        kept += store.Keep(MadeUpDeal(9, tried + 1)) ? 1 : 0; // a deal after the fault
        const auto read = store.ReadAll();
        EXPECT_EQ(store.Fault(), row.fault);
        EXPECT_EQ(reported.size(), row.fault ? 1u : 0u);
        if (!reported.empty()) {
            EXPECT_EQ(reported[0], *row.fault);
        }
        if (row.leftAsItWas) {
            EXPECT_EQ(kept, 0);
            EXPECT_TRUE(read.empty());
            EXPECT_TRUE(ReadBytes(path) == before) << "the file was changed";
            EXPECT_FALSE(ReadBytes(path + "-wal"));
        } else {
            EXPECT_EQ(read.size(), static_cast<std::size_t>(kept));
            EXPECT_GT(kept, 0);
            EXPECT_EQ(kept == 3001, !row.fault);
        }
    }
}

// While another program holds the write lock past every retry, the deal is
// lost and the file reported busy, once; once the lock is let go, deals are
// kept again.
TEST(Store, BusyFileIsReportedThenKept) {
    TempFolder folder;
    const std::string path = folder / "record.sqlite";
    std::vector<StoreFault> reported;
    StoreOptions options;
    options.busyTimeoutMs = 50;
    options.retries = 2;
    options.onFault = [&](StoreFault fault) { reported.push_back(fault); };
    Store store(path, options);
    ASSERT_TRUE(store.Keep(MadeUpDeal(1, 0)));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("b"));
        db.setDatabaseName(QString::fromStdString(path));
        ASSERT_TRUE(db.open());
        QSqlQuery lock(db);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        EXPECT_FALSE(store.Keep(MadeUpDeal(1, 1)));
        EXPECT_FALSE(store.Keep(MadeUpDeal(1, 2)));
        EXPECT_EQ(store.ReadAll().size(), 1u); // readers are not blocked
        ASSERT_TRUE(lock.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("b"));
    EXPECT_TRUE(store.Keep(MadeUpDeal(1, 3)));
    EXPECT_EQ(reported, std::vector<StoreFault>{StoreFault::Busy});
    EXPECT_EQ(store.ReadAll().size(), 2u);
}

} // namespace

} // namespace quorvel
