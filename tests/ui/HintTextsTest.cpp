// The hint's answer boxes over every deal, in both languages: a line on a
// dropped remainder appears exactly when the shown answer has a division
// that drops one, and it names such a division of that answer with the
// value the game gives it.
#include "Evaluator.h"
#include "GameTexts.h"
#include "Hint.h"
#include "Language.h"
#include "Solver.h"
#include "TestMain.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QtTest>

using namespace quorvel;

namespace {

const QKeySequence DealKey(Qt::Key_F2);
const QKeySequence HintKey(Qt::Key_F3);

struct Texts {
    QString answerPattern;    // the first line; captures place, count and answer
    QString remainderPattern; // each further line; captures division and value
};

const Texts Chinese = {QStringLiteral("^第(\\d+)种解法（共(\\d+)种）：(.+)=24$"),
                       QStringLiteral("^这里(.+)得(-?\\d+)：除法舍去余数。$")};
const Texts English = {
    QStringLiteral("^Answer (\\d+) of (\\d+): (.+)=24$"),
    QStringLiteral("^(.+) gives (-?\\d+) here: division drops the remainder\\.$")};

// Whether the game drops a remainder in the division that text is: its
// dividend and divisor worked out apart leave one.
bool DropsARemainder(const std::string& division) {
    // The division's own sign is its last '/' outside parentheses.
    int depth = 0;
    std::size_t sign = std::string::npos;
    for (std::size_t i = 0; i < division.size(); ++i) {
        const char c = division[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (c == '/' && depth == 0) {
            sign = i;
        }
    }
    if (sign == std::string::npos) {
        return false;
    }
    const std::int32_t dividend = TotalCompute(division.substr(0, sign));
    const std::int32_t divisor = TotalCompute(division.substr(sign + 1));
    return divisor != 0 && dividend % divisor != 0;
}

void CheckEveryDeal(const Texts& texts) {
    const QRegularExpression answerLine(texts.answerPattern);
    const QRegularExpression remainderLine(texts.remainderPattern);
    int solvable = 0;
    int withRemainder = 0;
    for (const CardValues& deal : AllDeals()) {
        const Hint hint = HintFor(deal);
        for (std::size_t i = 0; i < hint.answers.size(); ++i) {
            const HintAnswer& answer = hint.answers[i];
            const QStringList lines = HintAnswerMessage(hint, i, DealKey, HintKey).text.split('\n');
            const QString where = QString::fromStdString(answer.text);
            const QRegularExpressionMatch first = answerLine.match(lines.front());
            QVERIFY2(first.hasMatch(), qPrintable(lines.front()));
            QCOMPARE(first.captured(1).toULongLong(), i + 1);
            QCOMPARE(first.captured(2).toULongLong(), hint.answers.size());
            QCOMPARE(first.captured(3), where);
            // Exactly when the answer drops a remainder somewhere.
            QCOMPARE(lines.size() > 1, !answer.truncated.empty());
            for (const QString& line : lines.mid(1)) {
                const QRegularExpressionMatch named = remainderLine.match(line);
                QVERIFY2(named.hasMatch(), qPrintable(where + " | " + line));
                const std::string division = named.captured(1).toStdString();
                QVERIFY2(answer.text.find(division) != std::string::npos,
                         qPrintable(where + " | " + line));
                QVERIFY2(DropsARemainder(division), qPrintable(where + " | " + line));
                QCOMPARE(named.captured(2).toLongLong(),
                         static_cast<long long>(TotalCompute(division)));
                ++withRemainder;
            }
        }
        solvable += hint.Solvable() ? 1 : 0;
    }
    QCOMPARE(solvable, 1306);
    QVERIFY(withRemainder > 0);
}

} // namespace

class HintTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyAnswerBoxInChinese();
    void answerBoxesInEnglish();
    void everyAnswerBoxInEnglish();
};

void HintTextsTest::everyAnswerBoxInChinese() {
    QVERIFY(test::UseLanguage(Language::Chinese));
    CheckEveryDeal(Chinese);
}

void HintTextsTest::answerBoxesInEnglish() {
    QVERIFY(test::UseLanguage(Language::English));
    const Hint hint = HintFor({3, 3, 8, 8});
    QCOMPARE(HintCountMessage(hint, DealKey, HintKey).text,
             QStringLiteral("These four cards make 24 with each card used once, in 4 ways. "
                            "Press F3 again to see them one by one. Level: Hard."));
    QCOMPARE(HintAnswerMessage(hint, 0, DealKey, HintKey).text,
             QStringLiteral("Answer 1 of 4: 3*8+3/8=24\n"
                            "3/8 gives 0 here: division drops the remainder."));
    QCOMPARE(HintAnswerMessage(hint, 3, DealKey, HintKey).text,
             QStringLiteral("Answer 4 of 4: (3+8)/3*8=24\n"
                            "(3+8)/3 gives 3 here: division drops the remainder."));
    QCOMPARE(HintAnswerMessage(hint, 0, DealKey, HintKey).caption, QStringLiteral("Hint"));
    // One answer: the singular.
    const Hint one = HintFor({1, 1, 1, 8});
    QCOMPARE(one.AnswerCount(), std::size_t(1));
    QCOMPARE(HintCountMessage(one, DealKey, HintKey).text,
             QStringLiteral("These four cards make 24 with each card used once, in 1 way. "
                            "Press F3 again to see it. Level: Easy."));
}

void HintTextsTest::everyAnswerBoxInEnglish() {
    QVERIFY(test::UseLanguage(Language::English));
    CheckEveryDeal(English);
}

QUORVEL_TEST_MAIN(HintTextsTest)
#include "HintTextsTest.moc"
