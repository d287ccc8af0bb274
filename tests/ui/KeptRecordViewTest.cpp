// The "all time" view of the kept record: the best times from a small
// fixture (fastest first, ten at most, dated in the player's zone), the new
// best marked, the copied text of every section, and the empty state.
// Run with LANG=C.UTF-8 and LANG=en_US.UTF-8.
#include "KeptRecordView.h"

#include "LearningCurve.h"
#include "StoreTexts.h"
#include "TestMain.h"

#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

#include <vector>

using namespace quorvel;
using quorvel::test::English;
using quorvel::test::Words;

namespace {

constexpr std::int32_t EastOfUtc = 8 * 3600; // the player's zone, UTC+8

// UTC seconds of a local time in the player's zone.
std::int64_t At(const LocalDate& date, int hour, int minute = 0) {
    return DayNumber(date) * 86400 + hour * 3600 + minute * 60 - EastOfUtc;
}

KeptDeal Deal(Level level, DealEnd end, std::int32_t seconds, std::int64_t dealtAt,
              std::array<std::int32_t, CardCount> cards = {2, 3, 4, 6}) {
    KeptDeal deal;
    deal.dealtAt = dealtAt;
    deal.level = level;
    deal.end = end;
    deal.seconds = seconds;
    deal.cards = cards;
    return deal;
}

KeptDeal Solve(Level level, std::int32_t seconds, std::int64_t dealtAt,
               std::array<std::int32_t, CardCount> cards = {2, 3, 4, 6}) {
    return Deal(level, DealEnd::Solved, seconds, dealtAt, cards);
}

KeptDeal Daily(Level level, DealEnd end, std::int32_t seconds, std::int64_t dealtAt, int index) {
    KeptDeal deal = Deal(level, end, seconds, dealtAt);
    deal.kind = DealKind::Daily;
    deal.daily = DailyPlace{LocalDate{2026, 12, 10}, index};
    return deal;
}

const LocalDate Mon{2026, 12, 7};
const LocalDate Tue{2026, 12, 8};
const LocalDate Wed{2026, 12, 9};
const LocalDate Thu{2026, 12, 10};
const LocalDate NextMon{2026, 12, 14};
const LocalDate Today{2026, 12, 15}; // nothing dealt yet today

// Fourteen easy solves that count, a medium and the day's five deals on
// Thursday; a chosen deal, one under the usual rules and one dealt again
// are faster than all, and count for no time. The fastest, 9 s, is dealt at
// half past midnight on Tuesday: still Monday in UTC.
std::vector<KeptDeal> Fixture() {
    KeptDeal chosen = Solve(Level::Easy, 1, At(NextMon, 11));
    chosen.kind = DealKind::Chosen;
    KeptDeal usual = Solve(Level::Easy, 2, At(NextMon, 12));
    usual.rules = RuleSet::Usual;
    return {
        Solve(Level::Easy, 30, At(Mon, 9)),
        Solve(Level::Easy, 14, At(Mon, 10)),
        Solve(Level::Easy, 9, At(Tue, 0, 30), {1, 5, 11, 10}),
        Solve(Level::Easy, 25, At(Tue, 20)),
        Solve(Level::Easy, 41, At(Wed, 8)),
        Solve(Level::Easy, 18, At(Wed, 9)),
        Solve(Level::Medium, 35, At(Wed, 10), {3, 3, 8, 8}),
        Daily(Level::Easy, DealEnd::Solved, 60, At(Thu, 7), 0),
        Daily(Level::Easy, DealEnd::Solved, 70, At(Thu, 7, 5), 1),
        Daily(Level::Medium, DealEnd::DealtAgain, 80, At(Thu, 7, 10), 2),
        Daily(Level::Medium, DealEnd::Solved, 90, At(Thu, 7, 15), 3),
        Daily(Level::Hard, DealEnd::Solved, 100, At(Thu, 7, 20), 4),
        Solve(Level::Easy, 22, At(Thu, 21)),
        Solve(Level::Easy, 9, At(NextMon, 8), {13, 12, 1, 1}),
        Solve(Level::Easy, 50, At(NextMon, 9)),
        Solve(Level::Easy, 33, At(NextMon, 10)),
        chosen,
        usual,
        Deal(Level::Easy, DealEnd::DealtAgain, 3, At(NextMon, 13)),
        Solve(Level::Easy, 27, At(NextMon, 14)),
        Solve(Level::Easy, 16, At(NextMon, 15)),
    };
}

struct View {
    View() {
        view.SetRecord(Fixture(), RuleSet::Game, Today, FixedOffset(EastOfUtc));
        bests = view.findChild<QTreeWidget*>(QStringLiteral("Tree_Bests"));
        daily = view.findChild<QTreeWidget*>(QStringLiteral("Tree_Daily"));
        days = view.findChild<QLabel*>(QStringLiteral("Lab_Days"));
        empty = view.findChild<QLabel*>(QStringLiteral("Lab_NothingKept"));
    }
    bool Found() const { return bests && daily && days && empty; }
    KeptRecordView view;
    QTreeWidget* bests = nullptr;
    QTreeWidget* daily = nullptr;
    QLabel* days = nullptr;
    QLabel* empty = nullptr;
};

QStringList Row(const QTreeWidgetItem* item) {
    QStringList cells;
    for (int column = 0; column < item->columnCount(); ++column) {
        cells << item->text(column);
    }
    return cells;
}

QStringList Cells(const char* row) {
    return QString::fromUtf8(row).split(QLatin1Char('|'));
}

const char* const ZhBests[] = {
    "简单|1|9|A 5 J 10|2026-12-08",  "简单|2|9|K Q A A|2026-12-14",  "简单|3|14|2 3 4 6|2026-12-07",
    "简单|4|16|2 3 4 6|2026-12-14",  "简单|5|18|2 3 4 6|2026-12-09", "简单|6|22|2 3 4 6|2026-12-10",
    "简单|7|25|2 3 4 6|2026-12-08",  "简单|8|27|2 3 4 6|2026-12-14", "简单|9|30|2 3 4 6|2026-12-07",
    "简单|10|33|2 3 4 6|2026-12-14", "中等|1|35|3 3 8 8|2026-12-09", "中等|2|90|2 3 4 6|2026-12-10",
    "困难|1|100|2 3 4 6|2026-12-10",
};

// The rows in the run's language: the levels' names are the only words.
QStringList BestRow(int row) {
    QString text = QString::fromUtf8(ZhBests[row]);
    if (English()) {
        text.replace(QStringLiteral("简单"), QStringLiteral("Easy"))
            .replace(QStringLiteral("中等"), QStringLiteral("Medium"))
            .replace(QStringLiteral("困难"), QStringLiteral("Hard"));
    }
    return text.split(QLatin1Char('|'));
}

} // namespace

class KeptRecordViewTest : public QObject {
    Q_OBJECT

  private slots:
    void bestsFastestFirstTenAtMost();
    void newBestIsMarked();
    void copiedTextHasEverySection();
    void noDealsShowTheEmptyState();
};

void KeptRecordViewTest::bestsFastestFirstTenAtMost() {
    View v;
    QVERIFY(v.Found());
    QCOMPARE(v.bests->headerItem()->text(2), Words("用时(秒)", "Time (s)"));
    QCOMPARE(v.bests->topLevelItemCount(), 13);
    for (int row = 0; row < 13; ++row) {
        QCOMPARE(Row(v.bests->topLevelItem(row)), BestRow(row));
    }
    QVERIFY(!v.empty->isVisibleTo(&v.view));
    QVERIFY(v.bests->isVisibleTo(&v.view));
    QCOMPARE(v.days->text(), DaysPlayedText(DaysPlayed{5, 1}));
    QCOMPARE(v.days->text(),
             Words("共玩过 5 天，当前已连续 1 天。", "Played on 5 days; current streak: 1 day."));
    QVERIFY(v.daily->isVisibleTo(&v.view));
    QCOMPARE(v.daily->topLevelItemCount(), 1);
    QCOMPARE(Row(v.daily->topLevelItem(0)), Cells("2026-12-10|400|4"));
    const auto* curve = v.view.findChild<LearningCurveChart*>();
    QVERIFY(curve);
    QCOMPARE(curve->Curve().points.size(), std::size_t(5));
}

void KeptRecordViewTest::newBestIsMarked() {
    View v;
    QVERIFY(v.Found());
    const std::vector<KeptDeal> deals = Fixture();
    auto bold = [&v](int row) { return v.bests->topLevelItem(row)->font(0).bold(); };
    auto marked = [&v, &bold] {
        std::vector<int> rows;
        for (int row = 0; row < v.bests->topLevelItemCount(); ++row) {
            if (bold(row) || v.bests->topLevelItem(row)->text(1).contains(QStringLiteral("★"))) {
                rows.push_back(row);
            }
        }
        return rows;
    };
    QCOMPARE(marked(), std::vector<int>{});

    // The fastest easy solve (dealt on Tuesday): the first row.
    QVERIFY(v.view.MarkNewBest(deals[2]));
    QCOMPARE(marked(), std::vector<int>{0});
    const QTreeWidgetItem* first = v.bests->topLevelItem(0);
    QVERIFY(bold(0));
    QCOMPARE(first->text(1), QStringLiteral("★1"));
    QCOMPARE(first->data(2, Qt::AccessibleTextRole).toString(), Words("9，新纪录", "9, new best"));

    // A solve of the same time and level, dealt later: its own row, not the first.
    QVERIFY(v.view.MarkNewBest(deals[13]));
    QCOMPARE(marked(), std::vector<int>{1});
    QCOMPARE(v.bests->topLevelItem(1)->data(3, Qt::AccessibleTextRole).toString(),
             Words("K Q A A，新上榜", "K Q A A, new in the ten"));

    // The mark stays through a refill that keeps the solve among the ten.
    std::vector<KeptDeal> more = deals;
    more.push_back(Solve(Level::Easy, 5, At(Today, 9)));
    v.view.SetRecord(more, RuleSet::Game, Today, FixedOffset(EastOfUtc));
    QCOMPARE(marked(), std::vector<int>{2});

    // Slower than the ten, or a chosen deal: nothing marked.
    QVERIFY(!v.view.MarkNewBest(deals[14]));
    QCOMPARE(marked(), std::vector<int>{});
    QVERIFY(!v.view.MarkNewBest(deals[16]));
    QCOMPARE(marked(), std::vector<int>{});
}

void KeptRecordViewTest::copiedTextHasEverySection() {
    View v;
    QVERIFY(v.Found());
    QVERIFY(v.view.MarkNewBest(Fixture()[2])); // the star is not copied
    QString bests;
    for (int row = 0; row < 13; ++row) {
        bests += BestRow(row).join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    const QString zh =
        QStringLiteral("难度\t名次\t用时(秒)\t牌\t日期\n") + bests +
        QStringLiteral("\n"
                       "玩过的天数\t当前连续天数\t每日五局完成天数\t每日五局连续天数\n"
                       "5\t1\t1\t0\n"
                       "\n"
                       "日期\t总用时(秒)\t解出局数\n"
                       "2026-12-10\t400\t4\n"
                       "\n"
                       "日期\t简单中位用时(秒)\t中等中位用时(秒)\t困难中位用时(秒)\n");
    const QString en =
        QStringLiteral("Level\tPlace\tTime (s)\tCards\tDate\n") + bests +
        QStringLiteral("\n"
                       "Days played\tCurrent streak (days)\tDaily deals done (days)\tDaily "
                       "streak (days)\n"
                       "5\t1\t1\t0\n"
                       "\n"
                       "Date\tTotal time (s)\tSolved\n"
                       "2026-12-10\t400\t4\n"
                       "\n"
                       "Date\tEasy median (s)\tMedium median (s)\tHard median (s)\n");
    // The solves span two weeks: a point a day, medians of the counted solves.
    const QString curve = QStringLiteral("2026-12-07\t22\t\t\n"
                                         "2026-12-08\t17\t\t\n"
                                         "2026-12-09\t29.5\t35\t\n"
                                         "2026-12-10\t60\t90\t100\n"
                                         "2026-12-14\t27\t\t\n");
    QCOMPARE(v.view.CopyText(), (English() ? en : zh) + curve);
}

void KeptRecordViewTest::noDealsShowTheEmptyState() {
    View v;
    QVERIFY(v.Found());
    v.view.SetRecord({}, RuleSet::Game, Today, FixedOffset(EastOfUtc));
    QVERIFY(v.view.Empty());
    QVERIFY(v.empty->isVisibleTo(&v.view));
    QCOMPARE(v.empty->text(),
             Words("还没有保存下来的牌局。玩过的每一局都会记在这里，退出游戏后也不会消失。",
                   "No deals kept yet. Every deal you play is kept here, and stays after the "
                   "game closes."));
    QVERIFY(!v.bests->isVisibleTo(&v.view));
    QVERIFY(!v.daily->isVisibleTo(&v.view));
    QVERIFY(!v.days->isVisibleTo(&v.view));
    QCOMPARE(v.bests->topLevelItemCount(), 0);
    QCOMPARE(v.view.CopyText(), QString());

    // Deals under the other rules only: the days count, the times stay empty.
    std::vector<KeptDeal> usual = {Solve(Level::Easy, 12, At(Today, 8))};
    usual[0].rules = RuleSet::Usual;
    v.view.SetRecord(usual, RuleSet::Game, Today, FixedOffset(EastOfUtc));
    QVERIFY(!v.empty->isVisibleTo(&v.view));
    QCOMPARE(v.bests->topLevelItemCount(), 0);
    QCOMPARE(v.days->text(), DaysPlayedText(DaysPlayed{1, 1}));
    // No day's result: the sentence, and no empty table under it.
    QVERIFY(!v.daily->isVisibleTo(&v.view));
}

QUORVEL_TEST_MAIN(KeptRecordViewTest)
#include "KeptRecordViewTest.moc"
