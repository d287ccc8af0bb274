// The usual rules in the window, in the player's language: the choice in the
// deal menu and the mark that names it, the verdicts, the hint's fractional
// step, and the rules window; under the game's own rules nothing of it shows.
// Run with LANG=C.UTF-8 and LANG=en_US.UTF-8.
#include "GameTexts.h"
#include "TestGame.h"
#include "TestMain.h"

#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvel;
using test::Words;

namespace {

// Drives the window through menu actions found by name, deals fixed cards, enters expressions, and
// compares the recorded message boxes and the rules label with the expected wording. Each test run
// builds its own TestGame. A choice of rules counts only from the next deal, so the tests trigger
// the menu action before the deal that is to use it, and calculate or ask for a hint after that
// deal.
QAction* Item(const TestGame& g, const char* name) {
    return Control<QAction>(g.window.get(), name);
}

// The tests here never show the window, so plain isVisible() would be false throughout; callers
// ask isVisibleTo(window), which tells whether the label would show along with it.
QLabel* ShownRules(const TestGame& g) {
    return Control<QLabel>(g.window.get(), "Lab_Rules");
}

} // namespace

class UsualRulesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void choiceTakesEffectAtTheNextDeal();
    // Qt Test pairs this with verdicts() by the _data suffix and runs verdicts() once for each row
    // added here.
    void verdicts_data();
    void verdicts();
    void hintNamesTheFractionalStep();
};

void UsualRulesWindowTest::choiceTakesEffectAtTheNextDeal() {
    TestGame g;
    const auto* memo = g.rules.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    // Kept from before any choice, as the yardstick for the rules text at each later stage.
    const QString gameRules = memo->toPlainText();
    g.Deal({3, 3, 8, 8});
    QVERIFY(!ShownRules(g)->isVisibleTo(g.window.get())); // the game's own rules: nothing shows
    QVERIFY(Item(g, "N_GameRules")->isChecked());

    Item(g, "N_UsualRules")->trigger();
    QVERIFY(ShownRules(g)->isVisibleTo(g.window.get()));
    QCOMPARE(ShownRules(g)->text(), Words("下一局起：通常规则", "From the next deal: Usual rules"));
    QCOMPARE(memo->toPlainText(), gameRules); // the deal on the table keeps its rules
    // The expected 8 fits whole-number division: 8/3 gives 2, 3-2 is 1, and 8/1 is 8. With
    // fractions kept, 3-8/3 is 1/3 and the same expression makes 24, so it tells the two rule sets
    // apart.
    g.Calculate(QStringLiteral("8/(3-8/3)"));
    QCOMPARE(g.boxes.shown.back().text,
             Words("您输入的表达式的计算结果为8!", "Your expression makes 8, not 24."));

    g.Deal({3, 3, 8, 8});
    QCOMPARE(ShownRules(g)->text(), Words("通常规则", "Usual rules"));
    QVERIFY(memo->toPlainText() != gameRules);
    QVERIFY(memo->toPlainText().contains(
        Words("J、Q、K分别为11、12、13", "J, Q and K are 11, 12 and 13")));
    g.Calculate(QStringLiteral("8/(3-8/3)"));
    QCOMPARE(g.boxes.shown.back().text, Words("成功!", "Success!"));
    QVERIFY(g.window->Record().Deals().back().rules == RuleSet::Usual);

    // Back to the game's own: said, then taken at the deal, and the mark goes.
    Item(g, "N_GameRules")->trigger();
    QCOMPARE(ShownRules(g)->text(),
             Words("下一局起：本游戏规则", "From the next deal: This game's rules"));
    g.Deal({1, 2, 3, 4});
    QVERIFY(!ShownRules(g)->isVisibleTo(g.window.get()));
    QCOMPARE(memo->toPlainText(), gameRules);
}

// The first row's expression has 8 characters, so the reported character 9 is the place just past
// its end, counted from 1, where the closing bracket is missing.
void UsualRulesWindowTest::verdicts_data() {
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("text");
    const auto row = [](const char* name, const char* expression, const char* zh, const char* en) {
        QTest::newRow(name) << QString::fromLatin1(expression) << Words(zh, en);
    };
    // The cards are 3 3 8 8.
    row("not well formed", "8/(3-8/3", "这不是完整的算式：第9个字符有误。",
        "This is not a whole expression: character 9 cannot stand there.");
    row("a number not dealt", "8/(3-8/4)", "4不是发到的牌。", "4 is not one of the cards dealt.");
    // 8 stands three times but was dealt twice; the verdict is about the cards, not the value,
    // which would be 27.
    row("a card twice", "8*3-8+8+3", "8用的次数比发到的多：每张牌只能用一次。",
        "8 is used more often than it was dealt: each card is used once.");
    // This makes 24 and also leaves an 8 out, yet the verdict expected is the one about the third
    // 3.
    row("a third 3", "8*3*3/3", "3用的次数比发到的多：每张牌只能用一次。",
        "3 is used more often than it was dealt: each card is used once.");
    // Making 24 is not enough: a 3 and an 8 are both left over, and the message names just the 3.
    row("a card missing", "8*3", "没有用到3：每张牌都要用一次。",
        "The 3 is not used: each card must be used once.");
    row("division by zero", "8/(3-3)*8", "不能除以0。", "You cannot divide by 0.");
    // All four cards are used, so the value is judged: 8/3 + 11 = 41/3, shown as an exact
    // fraction.
    row("a fraction", "8/3+8+3", "您输入的表达式的计算结果为41/3，不是24。",
        "Your expression makes 41/3, not 24.");
    row("below zero", "3-8-8-3", "您输入的表达式的计算结果为-16，不是24。",
        "Your expression makes -16, not 24.");
}

void UsualRulesWindowTest::verdicts() {
    QFETCH(QString, expression);
    QFETCH(QString, text);
    TestGame g;
    Item(g, "N_UsualRules")->trigger();
    g.Deal({3, 3, 8, 8});
    g.Calculate(expression);
    // Exactly one box also proves that the choice and the deal opened none. QCOMPARE leaves the
    // test on failure, so the indexing below is reached only when the box exists.
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, text);
    QCOMPARE(g.boxes.shown[0].caption, Words("错误", "Error"));
    QCOMPARE(g.boxes.shown[0].icon, MessageIcon::Error);
    QVERIFY(g.timer->Enabled()); // the count goes on after the box
}

void UsualRulesWindowTest::hintNamesTheFractionalStep() {
    TestGame g;
    Item(g, "N_UsualRules")->trigger();
    g.Deal({3, 3, 8, 8});
    // Two requests on the same deal: the first box says how many ways there are, the second gives
    // the answer.
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QVERIFY(g.boxes.shown[0].text.startsWith(
        Words("这四张牌各用一次可以凑出24点，只有一种解法。",
              "These four cards make 24 with each card used once, in one way.")));
    QCOMPARE(g.boxes.shown[1].text,
             Words("唯一解法：8/(3-8/3)=24\n8/3不是整数：通常规则保留分数。",
                   "The only answer: 8/(3-8/3)=24\n8/3 is not whole: the usual rules keep "
                   "fractions."));
}

QUORVEL_TEST_MAIN(UsualRulesWindowTest)
#include "UsualRulesWindowTest.moc"
