// The record window: the list and the sums after a scripted session, the
// copied text, the empty session, the chart's bars (laid out, and painted on
// device pixels at the screen's ratio) and the words in the player's language.
// Run with LANG=C.UTF-8, LANG=en_US.UTF-8 and QT_SCALE_FACTOR=2.
#include "U_record.h"

#include "Language.h"
#include "RecordChart.h"
#include "Round.h"
#include "ScriptedRandom.h"
#include "TestMain.h"

#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

using namespace quorvel;

namespace {

// A round played without the main window: deals drawn as scripted
// (Cards[0] first, so the list shows each deal's cards the other way round),
// ticks, answers and hints through the round itself.
struct Session {
    Session() {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        round = std::make_unique<Round>(std::move(source));
    }
    void Deal(const std::vector<int>& draws) {
        random->Queue(draws);
        round->StartDeal();
        round->DrawDeal();
    }
    // Waits until the count reaches seconds, then judges the expression.
    void Answer(const char* expression, int seconds) {
        Wait(seconds);
        round->Check(expression);
    }
    void Wait(int seconds) {
        while (round->Seconds() < seconds) {
            round->Tick();
        }
    }
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Round> round;
};

// Six deals: solved with two wrong answers and two hints; dealt again with
// one wrong answer (an empty box is none) and a hint; one that cannot be made,
// dealt again; solved clean; solved after a wrong answer; and one on the table.
void PlayScriptedSession(Session& s) {
    s.Deal({8, 8, 3, 3});
    s.Answer("3+3+8+8", 10);
    s.round->NextHint();
    s.Answer("3+3", 20);
    s.round->NextHint();
    s.Answer("(3+8)/3*8", 40);
    s.Deal({10, 11, 5, 1});
    s.Answer("", 2);
    s.Answer("7+7+7+3", 3);
    s.round->NextHint();
    s.Wait(7);
    s.Deal({1, 1, 1, 1});
    s.Wait(3);
    s.Deal({2, 12, 6, 4});
    s.Answer("6*4*1*1", 13);
    s.round->SetRules(RuleSet::Usual); // from the next deal on
    s.Deal({7, 9, 2, 13});
    s.Answer("7+9+2+13", 5);
    s.Answer("13*2-9+7", 21);
    s.Deal({13, 5, 5, 5});
    s.Answer("5+5+5+1", 4);
    s.round->NextHint();
}

using test::English;
using test::Words;

QStringList Row(const QTreeWidgetItem* item) {
    QStringList texts;
    for (int column = 0; column < item->columnCount(); ++column) {
        texts << item->text(column);
    }
    return texts;
}

QStringList Headers(const QTreeWidget* tree) {
    return Row(tree->headerItem());
}

QStringList Cells(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char('|'));
}

struct Controls {
    explicit Controls(TFrm_Record& window)
        : empty(window.findChild<QLabel*>(QStringLiteral("Lab_Empty"))),
          memory(window.findChild<QLabel*>(QStringLiteral("Lab_Memory"))),
          totals(window.findChild<QTreeWidget*>(QStringLiteral("Tree_Totals"))),
          deals(window.findChild<QTreeWidget*>(QStringLiteral("Tree_Deals"))),
          chart(window.findChild<RecordChart*>(QStringLiteral("Chart"))),
          copy(window.findChild<QPushButton*>(QStringLiteral("Btn_Copy"))),
          close(window.findChild<QPushButton*>(QStringLiteral("Btn_Close"))) {}
    bool Found() const { return empty && memory && totals && deals && chart && copy && close; }

    QLabel* empty;
    QLabel* memory;
    QTreeWidget* totals;
    QTreeWidget* deals;
    RecordChart* chart;
    QPushButton* copy;
    QPushButton* close;
};

std::vector<DealEntry> DealsOf(const std::vector<std::pair<DealEnd, int>>& ends) {
    std::vector<DealEntry> deals;
    for (const auto& [end, seconds] : ends) {
        DealEntry deal;
        deal.cards = {1, 2, 3, 4};
        deal.level = Level::Medium;
        deal.end = end;
        deal.seconds = end == DealEnd::OnTable ? 0 : seconds;
        deals.push_back(deal);
    }
    return deals;
}

bool OnDevicePixels(qreal x, qreal ratio) {
    return qFuzzyCompare(x * ratio + 1, std::round(x * ratio) + 1);
}

} // namespace

class RecordWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void listAndTotalsAfterAScriptedSession();
    void copiedTextIsTheListWithAHeader();
    void ctrlCCopiesTheWholeListWherever_data();
    void ctrlCCopiesTheWholeListWherever();
    void emptySessionShowsALineAndUpdatesWhenOpen();
    void wordsInThePlayersLanguage();
    void scaleSteps_data();
    void scaleSteps();
    void barsFollowTheSolveTimes_data();
    void barsFollowTheSolveTimes();
    void barsArePaintedOnDevicePixels();
};

void RecordWindowTest::listAndTotalsAfterAScriptedSession() {
    Session session;
    TFrm_Record window(*session.round);
    PlayScriptedSession(session); // the window follows the round
    const Controls ui(window);
    QVERIFY(ui.Found());

    // The deal on the table shows neither its level nor seconds; the last two
    // deals were played by the usual rules.
    const char* const zhDeals[] = {
        "1|3 3 8 8|困难|已解出|40|2|2|本游戏规则",
        "2|A 5 J 10|各用一次无解|已跳过|7|1|1|本游戏规则",
        "3|A A A A|各用一次无解|已跳过|3|0|0|本游戏规则",
        "4|4 6 Q 2|简单|已解出|13|0|0|本游戏规则",
        "5|K 2 9 7|困难|已解出|21|1|0|通常规则",
        "6|5 5 5 K||进行中||1|1|通常规则",
    };
    const char* const enDeals[] = {
        "1|3 3 8 8|Hard|Solved|40|2|2|This game's rules",
        "2|A 5 J 10|No answer with each card once|Skipped|7|1|1|This game's rules",
        "3|A A A A|No answer with each card once|Skipped|3|0|0|This game's rules",
        "4|4 6 Q 2|Easy|Solved|13|0|0|This game's rules",
        "5|K 2 9 7|Hard|Solved|21|1|0|Usual rules",
        "6|5 5 5 K||In progress||1|1|Usual rules",
    };
    QCOMPARE(ui.deals->topLevelItemCount(), 6);
    for (int row = 0; row < 6; ++row) {
        QCOMPARE(Row(ui.deals->topLevelItem(row)), Cells(English() ? enDeals[row] : zhDeals[row]));
    }

    // Only the deals that are over count: the one on the table does not. The
    // usual rules' groups follow the game's own, once a deal was played by them.
    const char* const zhTotals[] = {
        "全部|5|3|24.7 秒|13 秒",
        "简单|1|1|13.0 秒|13 秒",
        "中等|0|0|—|—",
        "困难|1|1|40.0 秒|40 秒",
        "各用一次无解|2|0|—|—",
        "通常规则：简单|0|0|—|—",
        "通常规则：中等|0|0|—|—",
        "通常规则：困难|1|1|21.0 秒|21 秒",
        "通常规则：各用一次无解|0|0|—|—",
    };
    const char* const enTotals[] = {
        "All|5|3|24.7 s|13 s",
        "Easy|1|1|13.0 s|13 s",
        "Medium|0|0|—|—",
        "Hard|1|1|40.0 s|40 s",
        "No answer with each card once|2|0|—|—",
        "Usual rules: Easy|0|0|—|—",
        "Usual rules: Medium|0|0|—|—",
        "Usual rules: Hard|1|1|21.0 s|21 s",
        "Usual rules: No answer with each card once|0|0|—|—",
    };
    QCOMPARE(ui.totals->topLevelItemCount(), 9);
    for (int row = 0; row < 9; ++row) {
        QCOMPARE(Row(ui.totals->topLevelItem(row)),
                 Cells(English() ? enTotals[row] : zhTotals[row]));
    }
}

void RecordWindowTest::copiedTextIsTheListWithAHeader() {
    Session session;
    PlayScriptedSession(session);
    TFrm_Record window(*session.round);
    const Controls ui(window);
    QVERIFY(ui.Found());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ui.copy->click();
    const char* const zh = "序号\t牌\t难度\t结果\t用时(秒)\t答错次数\t提示次数\t规则\n"
                           "1\t3 3 8 8\t困难\t已解出\t40\t2\t2\t本游戏规则\n"
                           "2\tA 5 J 10\t各用一次无解\t已跳过\t7\t1\t1\t本游戏规则\n"
                           "3\tA A A A\t各用一次无解\t已跳过\t3\t0\t0\t本游戏规则\n"
                           "4\t4 6 Q 2\t简单\t已解出\t13\t0\t0\t本游戏规则\n"
                           "5\tK 2 9 7\t困难\t已解出\t21\t1\t0\t通常规则\n"
                           "6\t5 5 5 K\t\t进行中\t\t1\t1\t通常规则\n";
    const char* const en =
        "#\tCards\tLevel\tResult\tTime (s)\tWrong answers\tHints\tRules\n"
        "1\t3 3 8 8\tHard\tSolved\t40\t2\t2\tThis game's rules\n"
        "2\tA 5 J 10\tNo answer with each card once\tSkipped\t7\t1\t1\tThis game's rules\n"
        "3\tA A A A\tNo answer with each card once\tSkipped\t3\t0\t0\tThis game's rules\n"
        "4\t4 6 Q 2\tEasy\tSolved\t13\t0\t0\tThis game's rules\n"
        "5\tK 2 9 7\tHard\tSolved\t21\t1\t0\tUsual rules\n"
        "6\t5 5 5 K\t\tIn progress\t\t1\t1\tUsual rules\n";
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(English() ? en : zh));
}

void RecordWindowTest::ctrlCCopiesTheWholeListWherever_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("list of deals") << QStringLiteral("Tree_Deals");
    QTest::newRow("sums") << QStringLiteral("Tree_Totals");
    QTest::newRow("copy button") << QStringLiteral("Btn_Copy");
}

void RecordWindowTest::ctrlCCopiesTheWholeListWherever() {
    QFETCH(QString, focus);
    Session session;
    session.Deal({6, 12, 1, 10});
    session.Answer("(10-6)*6*1", 8);
    TFrm_Record window(*session.round);
    window.ShowBeside(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* target = window.findChild<QWidget*>(focus);
    QVERIFY(target);
    target->setFocus();
    if (auto* tree = qobject_cast<QTreeWidget*>(target)) {
        tree->setCurrentItem(tree->topLevelItem(0), 1); // a list alone would copy this cell
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keySequence(target, QKeySequence::Copy);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3); // the header, the deal, and the empty rest after the last newline
    QCOMPARE(
        lines[1],
        QString::fromUtf8(
            English()
                ? "1\t10 A Q 6\tNo answer with each card once\tSolved\t8\t0\t0\tThis game's rules"
                : "1\t10 A Q 6\t各用一次无解\t已解出\t8\t0\t0\t本游戏规则"));
}

void RecordWindowTest::emptySessionShowsALineAndUpdatesWhenOpen() {
    Session session;
    TFrm_Record window(*session.round);
    window.ShowBeside(window);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const Controls ui(window);
    QVERIFY(ui.Found());
    QVERIFY(ui.empty->isVisible());
    QVERIFY(!ui.deals->isVisible());
    QVERIFY(!ui.totals->isVisible());
    QVERIFY(!ui.chart->isVisible());
    QVERIFY(ui.memory->isVisible());
    QVERIFY(!ui.copy->isEnabled());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keySequence(&window, QKeySequence::Copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // While it is open, each change of the round shows at once.
    session.Deal({2, 2, 2, 2});
    QVERIFY(!ui.empty->isVisible());
    QVERIFY(ui.deals->isVisible());
    QVERIFY(ui.chart->isVisible());
    QVERIFY(ui.copy->isEnabled());
    QCOMPARE(ui.deals->topLevelItemCount(), 1);
    session.round->NextHint();
    session.Wait(12);
    session.Deal({3, 3, 3, 3});
    QCOMPARE(ui.deals->topLevelItemCount(), 2);
    QCOMPARE(ui.deals->topLevelItem(0)->text(4), QStringLiteral("12"));
    QCOMPARE(ui.deals->topLevelItem(0)->text(6), QStringLiteral("1"));
    QCOMPARE(ui.totals->topLevelItem(0)->text(1), QStringLiteral("1"));

    // Closing only hides it.
    ui.close->click();
    QVERIFY(window.isHidden());
}

void RecordWindowTest::wordsInThePlayersLanguage() {
    Session session;
    PlayScriptedSession(session);
    TFrm_Record window(*session.round);
    const Controls ui(window);
    QVERIFY(ui.Found());
    QCOMPARE(window.windowTitle(), Words("成绩记录", "Session record"));
    QCOMPARE(Headers(ui.totals),
             Words("难度|局数|解出|平均用时|最快用时", "Level|Played|Solved|Average time|Best time")
                 .split(QLatin1Char('|')));
    QCOMPARE(Headers(ui.deals), Words("序号|牌|难度|结果|用时(秒)|答错次数|提示次数|规则",
                                      "#|Cards|Level|Result|Time (s)|Wrong answers|Hints|Rules")
                                    .split(QLatin1Char('|')));
    QCOMPARE(ui.memory->text(),
             Words("记录只在内存中，不写入磁盘，退出游戏后即消失。",
                   "The record is kept in memory only: nothing is written to disk, and it is "
                   "gone when the game closes."));
    QCOMPARE(ui.empty->text(), Words("还没有发过牌。每发一局牌，都会记录在这里。",
                                     "No deals yet. Every deal of this session will be listed "
                                     "here."));
    QCOMPARE(ui.copy->text(), Words("复制", "Copy"));
    QCOMPARE(ui.close->text(), Words("关闭", "Close"));
    QCOMPARE(ui.chart->accessibleName(), Words("解出用时图", "Chart of solve times"));
}

void RecordWindowTest::scaleSteps_data() {
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("step");
    QTest::newRow("nothing solved yet") << 0 << 1 << 1;
    QTest::newRow("four steps of one") << 4 << 5 << 1;
    // The top stays above the longest bar, also when it falls on a step.
    QTest::newRow("five needs room above") << 5 << 6 << 2;
    QTest::newRow("six in twos") << 6 << 8 << 2;
    QTest::newRow("up to the next five") << 13 << 15 << 5;
    QTest::newRow("forty, tens") << 40 << 50 << 10;
    QTest::newRow("twenties") << 95 << 100 << 20;
    QTest::newRow("just past a hundred") << 101 << 150 << 50;
    QTest::newRow("an hour") << 3600 << 4000 << 1000;
}

void RecordWindowTest::scaleSteps() {
    QFETCH(int, longest);
    QFETCH(int, top);
    QFETCH(int, step);
    const ChartScale scale = ScaleFor(longest);
    QCOMPARE(scale.top, top);
    QCOMPARE(scale.step, step);
}

void RecordWindowTest::barsFollowTheSolveTimes_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("2x") << qreal(2);
    QTest::newRow("1.5x") << qreal(1.5);
}

void RecordWindowTest::barsFollowTheSolveTimes() {
    QFETCH(qreal, ratio);
    // Skipped deals and the one on the table get no bar; the scale goes to 50,
    // above the longest time.
    const std::vector<DealEntry> deals = DealsOf({{DealEnd::Solved, 40},
                                                  {DealEnd::DealtAgain, 90},
                                                  {DealEnd::Solved, 10},
                                                  {DealEnd::Solved, 0},
                                                  {DealEnd::DealtAgain, 5},
                                                  {DealEnd::Solved, 25},
                                                  {DealEnd::OnTable, 0}});
    const QRectF plot(40.3, 16.2, 400, 100.4);
    const std::vector<ChartBar> bars = LayOutBars(deals, plot, ratio);

    const int numbers[] = {1, 3, 4, 6};
    const int seconds[] = {40, 10, 0, 25};
    QCOMPARE(bars.size(), std::size(numbers));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const QRectF& rect = bars[i].rect;
        QCOMPARE(bars[i].deal, numbers[i]);
        QCOMPARE(bars[i].seconds, seconds[i]);
        QCOMPARE(bars[i].level, std::optional<Level>(Level::Medium));
        for (const qreal edge : {rect.left(), rect.right(), rect.top(), rect.bottom()}) {
            QVERIFY2(OnDevicePixels(edge, ratio), qPrintable(QString::number(edge)));
        }
        // On the baseline, inside the plot, left to right without overlap.
        QVERIFY(qAbs(rect.bottom() - plot.bottom()) <= 0.5 / ratio);
        QVERIFY(rect.left() >= plot.left() && rect.right() <= plot.right());
        QVERIFY(rect.width() >= 1 / ratio);
        if (i > 0) {
            QVERIFY(rect.left() > bars[i - 1].rect.right());
        }
        // In the middle of its slot: four slots of 36 from the plot's left.
        QVERIFY2(qAbs(rect.center().x() - (plot.left() + 36 * (i + 0.5))) <= 1 / ratio,
                 qPrintable(QString::number(rect.center().x())));
        // As high as the time on the axis, within a device pixel; a bar of
        // 0 seconds still shows.
        const qreal expected = std::max(2.0, plot.height() * seconds[i] / 50.0);
        QVERIFY2(qAbs(rect.height() - expected) <= 1 / ratio,
                 qPrintable(QStringLiteral("%1 vs %2").arg(rect.height()).arg(expected)));
    }
    QVERIFY(bars[0].rect.height() > bars[3].rect.height());
    QVERIFY(bars[3].rect.height() > bars[1].rect.height());

    // Too many to fit: the latest ones, the newest on the right.
    std::vector<DealEntry> many;
    for (int i = 0; i < 100; ++i) {
        many.push_back(DealsOf({{DealEnd::Solved, i + 1}}).front());
    }
    const std::vector<ChartBar> latest = LayOutBars(many, plot, ratio);
    QCOMPARE(latest.size(), std::size_t(25)); // 400 pixels in slots of 16, the narrowest
    QCOMPARE(SolvedCount(many), std::size_t(100));
    QCOMPARE(latest.back().deal, 100);
    QCOMPARE(latest.front().deal, 100 - static_cast<int>(latest.size()) + 1);
    QVERIFY(latest.back().rect.right() <= plot.right());
}

// Runs at the ratio of the platform: at 1x, and at 2x with QT_SCALE_FACTOR=2.
void RecordWindowTest::barsArePaintedOnDevicePixels() {
    RecordChart chart;
    chart.resize(460, 150);
    const std::vector<DealEntry> deals = DealsOf({{DealEnd::Solved, 30},
                                                  {DealEnd::DealtAgain, 50},
                                                  {DealEnd::Solved, 7},
                                                  {DealEnd::Solved, 19}});
    std::vector<DealEntry> levelled = deals;
    levelled[0].level = Level::Easy;
    levelled[2].level = Level::Hard;
    levelled[3].level = std::nullopt;
    chart.SetDeals(&levelled);
    const QPixmap grabbed = chart.grab();
    const qreal ratio = grabbed.devicePixelRatio();
    QCOMPARE(ratio, chart.devicePixelRatioF());
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(460, 150) * ratio);

    const std::vector<ChartBar> bars = LayOutBars(levelled, chart.PlotArea(), ratio);
    QCOMPARE(bars.size(), std::size_t(3));
    for (const ChartBar& bar : bars) {
        const QRgb colour = RecordChart::LevelColour(bar.level).rgb();
        const int left = qRound(bar.rect.left() * ratio);
        const int right = qRound(bar.rect.right() * ratio); // one past the last column
        const int top = qRound(bar.rect.top() * ratio);
        const int bottom = qRound(bar.rect.bottom() * ratio);
        // Every device pixel of the bar in its colour, and nothing of it
        // blended into the pixels around it.
        for (int x = left; x < right; ++x) {
            for (int y = top; y < bottom; ++y) {
                QVERIFY2(image.pixel(x, y) == colour,
                         qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
            QVERIFY(image.pixel(x, top - 1) != colour);
            QVERIFY(image.pixel(x, bottom) != colour);
        }
        for (int y = top; y < bottom; ++y) {
            QVERIFY(image.pixel(left - 1, y) != colour);
            QVERIFY(image.pixel(right, y) != colour);
        }
    }
    // Along a row just over the baseline, the bars are the only runs of bar
    // colour, left to right in the order of the solves.
    const int row = qRound(bars.front().rect.bottom() * ratio) - 1;
    std::vector<QRgb> runs;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, row);
        const bool barColour = pixel == RecordChart::LevelColour(Level::Easy).rgb() ||
                               pixel == RecordChart::LevelColour(Level::Medium).rgb() ||
                               pixel == RecordChart::LevelColour(Level::Hard).rgb() ||
                               pixel == RecordChart::LevelColour(std::nullopt).rgb();
        if (barColour && (runs.empty() || image.pixel(x - 1, row) != pixel)) {
            runs.push_back(pixel);
        }
    }
    const std::vector<QRgb> expected = {RecordChart::LevelColour(Level::Easy).rgb(),
                                        RecordChart::LevelColour(Level::Hard).rgb(),
                                        RecordChart::LevelColour(std::nullopt).rgb()};
    QCOMPARE(runs, expected);
}

QUORVEL_TEST_MAIN(RecordWindowTest)
#include "RecordWindowTest.moc"
