// The record that the main window keeps of a session played in it: each deal
// with its level, end, seconds, wrong answers and hints, as the record window
// shows it, and the menu item and key that open that window.
// Run with LANG=C.UTF-8 and LANG=en_US.UTF-8.
#include "Difficulty.h"
#include "Language.h"
#include "ModalWatch.h"
#include "RecordTexts.h"
#include "TestGame.h"
#include "TestMain.h"
#include "U_record.h"

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <QtTest>

#include <stdexcept>

using namespace quorvel;

namespace {

using test::Words;

// The record windows the program has made so far.
QList<TFrm_Record*> RecordWindows() {
    QList<TFrm_Record*> found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TFrm_Record*>(top)) {
            found << window;
        }
    }
    return found;
}

QStringList Rows(const TFrm_Record* window, const char* tree) {
    QStringList rows;
    const auto* list = window->findChild<QTreeWidget*>(QString::fromLatin1(tree));
    for (int row = 0; list && row < list->topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) {
            cells << list->topLevelItem(row)->text(column);
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// The level the record should give these cards.
QString LevelWord(const CardValues& cards) {
    const std::optional<Difficulty> difficulty = DifficultyOf(cards);
    return LevelName(difficulty ? std::optional(difficulty->level) : std::nullopt);
}

QString Row(int number, const char* cards, const QString& level, const QString& end,
            const QString& seconds, int wrong, int hints) {
    return QStringList{QString::number(number),
                       QString::fromLatin1(cards),
                       level,
                       end,
                       seconds,
                       QString::number(wrong),
                       QString::number(hints),
                       Words("本游戏规则", "This game's rules")}
        .join(QLatin1Char('|'));
}

} // namespace

class GameRecordTest : public QObject {
    Q_OBJECT

  private slots:
    void recordOfAPlayedSession();
    void eachAnswerCountsOnce();
    void f4OpensOneRecordWindowMadeOnFirstUse();
};

// A solved deal with wrong answers of each kind and hints; a deal that cannot
// be made, left with F2; a solved deal; one left with the start button after
// a wrong answer; one that cannot be made, left after a hint for cards chosen
// through "choose cards..."; the chosen cards solved; and one on the table.
// The record window is open from the second deal on and follows each event.
void GameRecordTest::recordOfAPlayedSession() {
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));

    g.ui->N_Hint->trigger(); // before any deal: nothing to count it on
    g.Deal({1, 2, 3, 4});
    g.timer->Advance(3000);
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger();
    g.Calculate(QStringLiteral("1+2+3+4")); // wrong value
    g.Calculate(QStringLiteral("1+2"));     // input error
    g.Calculate(QString());                 // empty: no answer
    g.Calculate(QStringLiteral("5*5-1*1")); // numbers not dealt
    g.timer->Advance(2000);
    const std::int32_t firstSeconds = g.window->SecondsUsed();
    QCOMPARE(firstSeconds, 5);
    g.random->Queue({1, 1, 1, 1}); // the deal after the right answer
    g.Calculate(QStringLiteral("1*2*3*4"));

    g.ui->N_Record->trigger();
    QCOMPARE(RecordWindows().size(), 1);
    const TFrm_Record* record = RecordWindows().front();
    QVERIFY(record->isVisible());
    const QString solved = EndName(DealEnd::Solved);
    const QString skipped = EndName(DealEnd::DealtAgain);
    const QString onTable = EndName(DealEnd::OnTable);
    // The list shows the cards from the left, as the table does: Cards[0]
    // stands on the right. Chosen cards stand on the table as typed.
    const QString first = Row(1, "4 3 2 A", LevelWord({1, 2, 3, 4}), solved, "5", 3, 2);
    QCOMPARE(Rows(record, "Tree_Deals"),
             (QStringList{first, Row(2, "A A A A", {}, onTable, {}, 0, 0)}));

    // Left with F2 after four seconds: dealt again, its seconds kept.
    g.timer->Advance(4000);
    g.Deal({11, 5, 5, 1});
    const QString second = Row(2, "A A A A", LevelName(std::nullopt), skipped, "4", 0, 0);
    QCOMPARE(Rows(record, "Tree_Deals").at(1), second);

    g.timer->Advance(7000);
    g.ui->N_Hint->trigger();
    QCOMPARE(Rows(record, "Tree_Deals").at(2), Row(3, "A 5 5 J", {}, onTable, {}, 0, 1));
    g.random->Queue({3, 3, 8, 8});
    g.Calculate(QStringLiteral("5*5-1*1"));
    const QString third = Row(3, "A 5 5 J", LevelWord({11, 5, 5, 1}), solved, "7", 0, 1);

    g.timer->Advance(2000);
    g.Calculate(QStringLiteral("8/(3-8/3)")); // 8 by the game's division
    QCOMPARE(Rows(record, "Tree_Deals").at(3), Row(4, "8 8 3 3", {}, onTable, {}, 1, 0));
    g.timer->Advance(1000);
    g.random->Queue({2, 2, 2, 2});
    g.ui->But_ReSet->click();
    const QString fourth = Row(4, "8 8 3 3", LevelWord({3, 3, 8, 8}), skipped, "3", 1, 0);

    QCOMPARE(Rows(record, "Tree_Deals"),
             (QStringList{first, second, third, fourth, Row(5, "2 2 2 2", {}, onTable, {}, 0, 0)}));

    // Chosen cards end the deal on the table as dealt again, with its seconds
    // and hint, and start a deal of exactly those cards, at their own level.
    g.timer->Advance(6000);
    g.ui->N_Hint->trigger();
    g.random->Queue({5, 5, 5, 5}); // what a draw would deal instead
    bool typed = false;
    {
        const ModalWatch watch([&typed](QWidget* modal) {
            if (auto* edit = modal->findChild<QLineEdit*>(QStringLiteral("E_Cards"))) {
                edit->setText(QStringLiteral("q 6 4 1"));
                QTest::keyClick(edit, Qt::Key_Return);
                typed = true;
            }
        });
        g.window->findChild<QAction*>(QStringLiteral("N_ChooseCards"))->trigger();
        QVERIFY(watch.sawBox && !watch.watchdogFired && typed);
    }
    const QString fifth = Row(5, "2 2 2 2", LevelName(std::nullopt), skipped, "6", 0, 1);
    QCOMPARE(Rows(record, "Tree_Deals"), (QStringList{first, second, third, fourth, fifth,
                                                      Row(6, "Q 6 4 A", {}, onTable, {}, 0, 0)}));
    g.timer->Advance(2000);
    g.Calculate(QStringLiteral("6*4*1*1")); // the deal after it is the one drawn
    const QString sixth = Row(6, "Q 6 4 A", LevelWord({12, 6, 4, 1}), solved, "2", 0, 0);

    QCOMPARE(Rows(record, "Tree_Deals"), (QStringList{first, second, third, fourth, fifth, sixth,
                                                      Row(7, "5 5 5 5", {}, onTable, {}, 0, 0)}));
    // All six deals that are over; the three easy ones solved in 5, 7 and 2
    // seconds, the chosen cards among them. The two that cannot be made have
    // their own row.
    QCOMPARE(
        Rows(record, "Tree_Totals"),
        (QStringList{Words("全部|6|3|4.7 秒|2 秒", "All|6|3|4.7 s|2 s"),
                     Words("简单|3|3|4.7 秒|2 秒", "Easy|3|3|4.7 s|2 s"),
                     Words("中等|0|0|—|—", "Medium|0|0|—|—"), Words("困难|1|0|—|—", "Hard|1|0|—|—"),
                     Words("各用一次无解|2|0|—|—", "No answer with each card once|2|0|—|—")}));

    // What the window shows is the main window's record.
    const SessionRecord& kept = g.window->Record();
    QCOMPARE(kept.Deals().size(), std::size_t(7));
    QCOMPARE(kept.Overall().played, 6);
    QCOMPARE(kept.Deals()[0].wrongAnswers, 3);
    QCOMPARE(kept.Deals()[0].hints, 2);
}

// A box that fails after its verdict was counted (the guard then shows an
// input error) does not count the answer a second time.
void GameRecordTest::eachAnswerCountsOnce() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.boxes.whileOpen = [&g](const ShownMessage&) {
        g.boxes.whileOpen = nullptr;
        throw std::runtime_error("the box failed");
    };
    g.Calculate(QStringLiteral("1+2+3+4"));
    QCOMPARE(g.boxes.shown.size(), std::size_t(2)); // the wrong value, then the input error
    QCOMPARE(g.window->Record().Deals().back().wrongAnswers, 1);
    // The check itself failing counts once too.
    g.Calculate(QStringLiteral("1+"));
    QCOMPARE(g.window->Record().Deals().back().wrongAnswers, 2);
}

// Nothing is made for the record at start-up; F4 from the expression box
// makes the window and shows it, and from then on brings the same one back.
void GameRecordTest::f4OpensOneRecordWindowMadeOnFirstUse() {
    TestGame g;
    QCOMPARE(g.ui->N_Record->text(), Words("记录(F4)", "Record (F4)"));
    QCOMPARE(g.ui->N_Record->shortcut(), QKeySequence(Qt::Key_F4));
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QVERIFY(RecordWindows().isEmpty());

    g.ui->E_Point->setFocus();
    QTest::keyClick(g.ui->E_Point, Qt::Key_F4);
    QCOMPARE(RecordWindows().size(), 1);
    TFrm_Record* record = RecordWindows().front();
    QTRY_COMPARE(QApplication::activeWindow(), record);
    QVERIFY(!record->isModal());
    QCOMPARE(record->windowTitle(), Words("成绩记录", "Session record"));

    // The game goes on behind it.
    g.window->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), g.window.get());
    g.Deal({4, 6, 1, 2});
    QCOMPARE(Rows(record, "Tree_Deals").size(), 1);

    record->close();
    QVERIFY(record->isHidden());
    QTest::keyClick(g.ui->E_Point, Qt::Key_F4);
    QCOMPARE(RecordWindows(), QList<TFrm_Record*>{record});
    QTRY_VERIFY(record->isVisible());
    QVERIFY(g.boxes.shown.empty());
}

QUORVEL_TEST_MAIN(GameRecordTest)
#include "GameRecordTest.moc"
