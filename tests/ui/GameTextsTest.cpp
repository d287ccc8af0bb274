// The words of the game's boxes as the game writes them, in Chinese: the
// verdicts of the Calculate button, the hint's boxes, the close question and
// the refused character, word for word, with their captions and icons.
#include "GameTexts.h"

#include "TestMain.h"

#include <QtTest>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::Outcome)
Q_DECLARE_METATYPE(quorvel::MessageIcon)
Q_DECLARE_METATYPE(quorvel::CardValues)
Q_DECLARE_METATYPE(quorvel::Language)
Q_DECLARE_METATYPE(std::optional<quorvel::Level>)

namespace {

const QString HintCaption = QStringLiteral("参考答案");
const QKeySequence DealKey(Qt::Key_F2);
const QKeySequence HintKey(Qt::Key_F3);

void CompareHintBox(const Message& message, const QString& text) {
    QCOMPARE(message.text, text);
    QCOMPARE(message.caption, HintCaption);
    QCOMPARE(message.icon, MessageIcon::Information);
}

} // namespace

class GameTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void verdicts_data();
    void verdicts();
    void hintBeforeTheFirstDeal_data();
    void hintBeforeTheFirstDeal();
    void hintBoxes_data();
    void hintBoxes();
    void countBoxNamesTheLevel_data();
    void countBoxNamesTheLevel();
    void remainderLines_data();
    void remainderLines();
};

void GameTextsTest::initTestCase() {
    QVERIFY(test::UseLanguage(Language::Chinese));
}

void GameTextsTest::verdicts_data() {
    QTest::addColumn<quorvel::Outcome>("outcome");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quorvel::MessageIcon>("icon");
    const QString error = QStringLiteral("错误");
    QTest::newRow("empty") << Outcome::Empty << 0 << QStringLiteral("请输入数学表达式!")
                           << QStringLiteral("提示") << MessageIcon::Information;
    QTest::newRow("number not dealt")
        << Outcome::NumberNotDealt << 0
        << QStringLiteral("您输入的数至少有一个不是系统所发4张扑克中的一个") << error
        << MessageIcon::Error;
    QTest::newRow("success") << Outcome::Success << 24 << QStringLiteral("成功!")
                             << QStringLiteral("正确") << MessageIcon::Information;
    QTest::newRow("wrong value") << Outcome::WrongValue << 10
                                 << QStringLiteral("您输入的表达式的计算结果为10!") << error
                                 << MessageIcon::Error;
    // Plain digits with a leading '-', whatever the locale's minus sign.
    QTest::newRow("negative wrong value")
        << Outcome::WrongValue << -7 << QStringLiteral("您输入的表达式的计算结果为-7!") << error
        << MessageIcon::Error;
    // No group separator in a large value.
    QTest::newRow("large wrong value")
        << Outcome::WrongValue << 28561 << QStringLiteral("您输入的表达式的计算结果为28561!")
        << error << MessageIcon::Error;
    QTest::newRow("input error") << Outcome::InputError << 0 << QStringLiteral("您的输入有误")
                                 << error << MessageIcon::Warning;
}

void GameTextsTest::verdicts() {
    QFETCH(quorvel::Outcome, outcome);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(quorvel::MessageIcon, icon);
    const Message message = VerdictMessage({outcome, value});
    QCOMPARE(message.text, text);
    QCOMPARE(message.caption, caption);
    QCOMPARE(message.icon, icon);
}

void GameTextsTest::hintBeforeTheFirstDeal_data() {
    QTest::addColumn<QKeySequence>("dealKey");
    QTest::addColumn<QString>("text");
    QTest::newRow("F2") << DealKey << QStringLiteral("请先按F2开始游戏。");
    // The key named is the one the window deals with, not a fixed word.
    QTest::newRow("another key") << QKeySequence(Qt::CTRL | Qt::Key_N)
                                 << QStringLiteral("请先按Ctrl+N开始游戏。");
}

void GameTextsTest::hintBeforeTheFirstDeal() {
    QFETCH(QKeySequence, dealKey);
    QFETCH(QString, text);
    CompareHintBox(HintBeforeDealMessage(dealKey), text);
}

// ---------------------------------------------------------------------------
// The hint's count box and the first answer's box.
namespace {

// The count box, each sentence and the deal's level on a line of its own.
QString CountText(int answers, const QString& level) {
    return QStringLiteral("这四张牌各用一次可以凑出24点，共有%1种解法。\n再按F3依次查看每种解法。")
               .arg(answers) +
           QStringLiteral("\n难度：%1。").arg(level);
}

const QString CannotText = QStringLiteral("这四张牌各用一次凑不出24点，请按F2重新发牌。");

} // namespace

void GameTextsTest::hintBoxes_data() {
    QTest::addColumn<quorvel::CardValues>("cards");
    QTest::addColumn<QString>("count");  // the first box of a deal
    QTest::addColumn<QString>("answer"); // every later box
    // 2*3*4/1 is 1*2*3*4 with the 1 moved: one way.
    QTest::newRow("1 2 3 4") << CardValues{1, 2, 3, 4} << CountText(3, QStringLiteral("简单"))
                             << QStringLiteral("第1种解法（共3种）：1*2*3*4=24");
    // One way, said as one.
    QTest::newRow("1 1 1 8") << CardValues{1, 1, 1, 8}
                             << QStringLiteral("这四张牌各用一次可以凑出24点，只有一种解法。\n"
                                               "再按F3查看。\n难度：简单。")
                             << QStringLiteral("唯一解法：(1+1+1)*8=24");
    // An answer that comes out even before the simpler 4+10/4*10.
    QTest::newRow("4 4 10 10") << CardValues{4, 4, 10, 10} << CountText(2, QStringLiteral("困难"))
                               << QStringLiteral("第1种解法（共2种）：(10*10-4)/4=24");
    // None comes out even.
    QTest::newRow("3 3 8 8") << CardValues{3, 3, 8, 8} << CountText(4, QStringLiteral("困难"))
                             << QStringLiteral("第1种解法（共4种）：3*8+3/8=24\n"
                                               "这里3/8得0：除法舍去余数。");
    QTest::newRow("4 6 7 8") << CardValues{4, 6, 7, 8} << CountText(13, QStringLiteral("中等"))
                             << QStringLiteral("第1种解法（共13种）：(4+6-7)*8=24");
    // The queen is written as the 1 that the number check reads.
    QTest::newRow("Q 3 8 8") << CardValues{12, 3, 8, 8} << CountText(5, QStringLiteral("中等"))
                             << QStringLiteral("第1种解法（共5种）：(1+3)*8-8=24");
    // A deal that cannot be made gives the same box at every press.
    QTest::newRow("Q Q Q Q") << CardValues{12, 12, 12, 12} << CannotText << CannotText;
    QTest::newRow("1 1 1 6") << CardValues{1, 1, 1, 6} << CannotText << CannotText;
}

void GameTextsTest::hintBoxes() {
    QFETCH(quorvel::CardValues, cards);
    QFETCH(QString, count);
    QFETCH(QString, answer);
    const Hint hint = HintFor(cards);
    CompareHintBox(HintCountMessage(hint, DealKey, HintKey), count);
    if (QTest::currentTestFailed()) {
        return;
    }
    CompareHintBox(HintAnswerMessage(hint, 0, DealKey, HintKey), answer);
}

void GameTextsTest::countBoxNamesTheLevel_data() {
    QTest::addColumn<quorvel::Language>("language");
    QTest::addColumn<std::optional<quorvel::Level>>("level");
    QTest::addColumn<QString>("text");
    const QString chinese =
        QStringLiteral("这四张牌各用一次可以凑出24点，共有3种解法。\n再按F3依次查看每种解法。");
    const QString english = QStringLiteral("These four cards make 24 with each card used once, in "
                                           "3 ways.\nPress F3 again to see them one by one.");
    QTest::newRow("easy") << Language::Chinese << std::optional(Level::Easy)
                          << chinese + QStringLiteral("\n难度：简单。");
    QTest::newRow("medium") << Language::Chinese << std::optional(Level::Medium)
                            << chinese + QStringLiteral("\n难度：中等。");
    QTest::newRow("hard") << Language::Chinese << std::optional(Level::Hard)
                          << chinese + QStringLiteral("\n难度：困难。");
    QTest::newRow("English, easy") << Language::English << std::optional(Level::Easy)
                                   << english + QStringLiteral("\nLevel: Easy.");
    QTest::newRow("English, medium") << Language::English << std::optional(Level::Medium)
                                     << english + QStringLiteral("\nLevel: Medium.");
    QTest::newRow("English, hard") << Language::English << std::optional(Level::Hard)
                                   << english + QStringLiteral("\nLevel: Hard.");
    // A hint without a level says nothing more.
    QTest::newRow("no level") << Language::Chinese << std::optional<Level>() << chinese;
    QTest::newRow("English, no level") << Language::English << std::optional<Level>() << english;
}

// The level after the count, whatever the deal's own level: the box says
// what the hint carries.
void GameTextsTest::countBoxNamesTheLevel() {
    QFETCH(quorvel::Language, language);
    QFETCH(std::optional<quorvel::Level>, level);
    QFETCH(QString, text);
    QVERIFY(test::UseLanguage(language));
    Hint hint = HintFor({1, 2, 3, 4});
    hint.level = level;
    const QString shown = HintCountMessage(hint, DealKey, HintKey).text;
    QVERIFY(test::UseLanguage(Language::Chinese));
    QCOMPARE(shown, text);
}

// The lines on dropped remainders: the two numbers divided when the
// division is more than them, and a division inside another first.
void GameTextsTest::remainderLines_data() {
    QTest::addColumn<quorvel::CardValues>("cards");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("lines"); // after the answer's line
    QTest::newRow("two numbers") << CardValues{3, 3, 8, 8} << QStringLiteral("3*8+3/8")
                                 << QStringLiteral("这里3/8得0：除法舍去余数。");
    QTest::newRow("a sum divided") << CardValues{3, 3, 8, 8} << QStringLiteral("(3+8)/3*8")
                                   << QStringLiteral("这里(3+8)/3即11/3，得3：除法舍去余数。");
    QTest::newRow("a product divided") << CardValues{3, 3, 8, 8} << QStringLiteral("3+8*8/3")
                                       << QStringLiteral("这里8*8/3即64/3，得21：除法舍去余数。");
    QTest::newRow("nested") << CardValues{2, 5, 7, 7} << QStringLiteral("7*7/(5/2)")
                            << QStringLiteral("这里5/2得2：除法舍去余数。\n"
                                              "这里7*7/(5/2)即49/2，得24：除法舍去余数。");
}

void GameTextsTest::remainderLines() {
    QFETCH(quorvel::CardValues, cards);
    QFETCH(QString, answer);
    QFETCH(QString, lines);
    const Hint hint = HintFor(cards);
    for (std::size_t i = 0; i < hint.answers.size(); ++i) {
        if (QString::fromStdString(hint.answers[i].text) == answer) {
            const QString text = HintAnswerMessage(hint, i, DealKey, HintKey).text;
            QCOMPARE(text.section(QLatin1Char('\n'), 1), lines);
            return;
        }
    }
    QFAIL("the answer is not among the hint's");
}

QUORVEL_TEST_MAIN(GameTextsTest)
#include "GameTextsTest.moc"
