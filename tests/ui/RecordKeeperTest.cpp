// The record kept as the round plays, against real SQLite files in a
// temporary folder: each ended deal before the next is drawn, the deal on the
// table at close, the choices, new bests, a game that keeps nothing, and a
// file that is not a record.
#include "RecordKeeper.h"

#include "KeptRecordView.h"
#include "U_record.h"

#include "ScriptedRandom.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quorvel;

namespace {

struct Played {
    explicit Played(const QTemporaryDir& dir, bool keep = true) {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        round = std::make_unique<Round>(std::move(source), [this] { return now; });
        keeper = std::make_unique<RecordKeeper>(
            *round,
            keep ? std::optional(dir.filePath("data/record.sqlite").toStdString()) : std::nullopt,
            dir.filePath("config/quorvel.conf").toStdString());
    }
    void Deal(const std::vector<int>& draws) {
        random->Queue(draws);
        round->StartDeal();
        round->DrawDeal();
    }
    void Solve(const char* answer, int seconds) {
        while (round->Seconds() < seconds) {
            round->Tick();
        }
        QVERIFY(round->Check(answer).Success());
    }
    ScriptedRandom* random = nullptr;
    std::int64_t now = 1797292000;
    std::unique_ptr<Round> round;
    std::unique_ptr<RecordKeeper> keeper;
};

std::vector<KeptDeal> ReadBack(const QTemporaryDir& dir) {
    Store store(dir.filePath("data/record.sqlite").toStdString());
    return store.ReadAll();
}

} // namespace

class RecordKeeperTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsEachDealAsItEnds();
    void choicesComeBack();
    void newBestIsSaid();
    void newBestCountsTheOtherGame();
    void noRecordTouchesNothing();
    void unreadableFileIsLeftAlone();
    void recordPagesTurnByKeys();
};

void RecordKeeperTest::keepsEachDealAsItEnds() {
    QTemporaryDir dir;
    {
        Played p(dir);
        int keptWhenDrawn = -1;
        p.round->Listen([&](RoundChange change) {
            if (change == RoundChange::Dealt) {
                keptWhenDrawn = static_cast<int>(ReadBack(dir).size());
            }
        });
        p.Deal({1, 2, 3, 4});
        QCOMPARE(keptWhenDrawn, 0);
        p.Deal({3, 3, 8, 8}); // the first is over before the second is drawn
        QCOMPARE(keptWhenDrawn, 1);
        p.Solve("(3+8)/3*8", 7);
        QCOMPARE(ReadBack(dir).size(), size_t(2)); // kept before any next deal
        p.Deal({6, 6, 6, 6});
        p.keeper->KeepOnTable(); // the game closes
    }
    const std::vector<KeptDeal> kept = ReadBack(dir);
    QCOMPARE(kept.size(), size_t(3));
    QCOMPARE(kept[0].end, DealEnd::DealtAgain);
    QCOMPARE(kept[1].end, DealEnd::Solved);
    QCOMPARE(kept[1].seconds, 7);
    QCOMPARE(kept[1].cards, (std::array<std::int32_t, CardCount>{8, 8, 3, 3}));
    QCOMPARE(kept[2].end, DealEnd::OnTable);

    // The next game sees them all, and follows its own in memory.
    Played next(dir);
    QCOMPARE(next.keeper->AllTime().size(), size_t(3));
    next.Deal({1, 2, 3, 4});
    next.Solve("1*2*3*4", 3);
    QCOMPARE(next.keeper->AllTime().size(), size_t(4));
    QCOMPARE(ReadBack(dir).size(), size_t(4));
    QVERIFY(next.keeper->Forget());
    QVERIFY(next.keeper->AllTime().empty());
    QVERIFY(ReadBack(dir).empty());
    QVERIFY(QFile::exists(dir.filePath("data/record.sqlite"))); // the file stays
}

void RecordKeeperTest::choicesComeBack() {
    QTemporaryDir dir;
    {
        Played p(dir);
        p.round->SetKind(Level::Hard);
        p.round->SetRules(RuleSet::Usual);
    }
    Played next(dir);
    QCOMPARE(next.round->Kind(), std::optional<Level>()); // not before they are restored
    QCOMPARE(next.round->NextRules(), RuleSet::Game);
    const QString file = dir.filePath("config/quorvel.conf");
    const QDateTime written = QFileInfo(file).lastModified();
    QTest::qSleep(20);
    next.keeper->RestoreChoices();
    QCOMPARE(next.round->Kind(), std::optional<Level>(Level::Hard));
    QCOMPARE(next.round->NextRules(), RuleSet::Usual);
    QCOMPARE(QFileInfo(file).lastModified(), written); // read, not written again
}

void RecordKeeperTest::newBestIsSaid() {
    QTemporaryDir dir;
    Played p(dir);
    std::vector<bool> said;
    p.keeper->onKept = [&](const KeptDeal& deal, bool newBest) {
        if (deal.end == DealEnd::Solved) {
            said.push_back(newBest);
        }
    };
    for (const int seconds : {20, 30, 10}) {
        p.Deal({1, 2, 3, 4});
        p.Solve("1*2*3*4", seconds);
    }
    QCOMPARE(said, (std::vector<bool>{true, false, true}));
}

// Two games at once on one file: a best of the other game counts, though
// this game read the record before it was made.
void RecordKeeperTest::newBestCountsTheOtherGame() {
    QTemporaryDir dir;
    Played mine(dir);
    Played other(dir);
    std::vector<bool> said;
    mine.keeper->onKept = [&](const KeptDeal& deal, bool newBest) {
        if (deal.end == DealEnd::Solved) {
            said.push_back(newBest);
        }
    };
    mine.Deal({1, 2, 3, 4});
    mine.Solve("1*2*3*4", 20);
    other.Deal({1, 2, 3, 4});
    other.Solve("1*2*3*4", 10);
    mine.Deal({1, 2, 3, 4});
    mine.Solve("1*2*3*4", 15);
    QCOMPARE(said, (std::vector<bool>{true, false}));
    QCOMPARE(mine.keeper->AllTimeNow().size(), ReadBack(dir).size());
}

void RecordKeeperTest::noRecordTouchesNothing() {
    QTemporaryDir dir;
    Played p(dir, false);
    QVERIFY(p.keeper->Off());
    p.round->SetKind(Level::Easy);
    p.Deal({1, 2, 3, 4});
    p.Solve("1*2*3*4", 2);
    p.keeper->KeepOnTable();
    QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

void RecordKeeperTest::unreadableFileIsLeftAlone() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("data"));
    const QByteArray notARecord = "my notes, not a database\n";
    {
        QFile file(dir.filePath("data/record.sqlite"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notARecord);
    }
    Played p(dir);
    int faults = 0;
    p.keeper->onFault = [&](StoreFault fault) {
        ++faults;
        QCOMPARE(fault, StoreFault::NotADatabase);
    };
    p.Deal({1, 2, 3, 4});
    p.Solve("1*2*3*4", 2); // the game goes on
    p.Deal({3, 3, 8, 8});
    QCOMPARE(faults, 1);                             // said once
    QCOMPARE(p.keeper->AllTime().size(), size_t(1)); // this session's, as far as it went
    QFile file(dir.filePath("data/record.sqlite"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), notARecord);
}

// With the focus on a button (an empty session page has nothing else to
// focus), the keys turn the pages; a game that keeps nothing has one page.
void RecordKeeperTest::recordPagesTurnByKeys() {
    QTemporaryDir dir;
    {
        Played before(dir);
        before.Deal({1, 2, 3, 4});
        before.Solve("1*2*3*4", 9);
    }
    for (const bool keep : {true, false}) {
        Played p(dir, keep);
        TFrm_Record window(*p.round, p.keeper.get());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Tabs"));
        auto* allTime = window.findChild<KeptRecordView*>(QStringLiteral("AllTime"));
        auto* close = window.findChild<QPushButton*>(QStringLiteral("Btn_Close"));
        QVERIFY(tabs && allTime && close);
        close->setFocus();
        const std::vector<std::pair<QKeySequence, int>> steps{
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), keep ? 1 : 0},
            {QKeySequence(Qt::CTRL | Qt::Key_PageUp), 0},
            {QKeySequence(Qt::CTRL | Qt::Key_PageDown), keep ? 1 : 0},
            {QKeySequence(Qt::CTRL | Qt::Key_Tab), 0}, // round the end
            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), keep ? 1 : 0},
        };
        for (const auto& [keys, page] : steps) {
            QTest::keySequence(close, keys);
            QCOMPARE(tabs->currentIndex(), page);
        }
        QCOMPARE(allTime->Empty(), !keep); // read when turned to
    }
}

QTEST_MAIN(RecordKeeperTest)
#include "RecordKeeperTest.moc"
