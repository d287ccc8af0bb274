// The hint's answer boxes over every deal, in both languages: a line on a
// dropped remainder stands for each division of the shown answer that drops
// one, in the order a player works them out (a division inside another
// first), and names the division, what the game divides in it when the
// division is more than two numbers, and what it gives.
#include "Evaluator.h"
#include "GameTexts.h"
#include "Hint.h"
#include "Language.h"
#include "Solver.h"
#include "TestMain.h"

#include <QKeySequence>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

using namespace quorvel;

namespace {

const QKeySequence DealKey(Qt::Key_F2);
const QKeySequence HintKey(Qt::Key_F3);

struct Texts {
    QString answerPattern; // the first line; captures place, count and answer
    QString onlyPattern;   // the first line of a deal's only answer; captures it
    // Each further line, when the division is two numbers: captures the
    // division and its value.
    QString shortPattern;
    // Each further line, otherwise: captures the division, the two numbers
    // divided and the value.
    QString longPattern;
};

const Texts Chinese = {QStringLiteral("^第(\\d+)种解法（共(\\d+)种）：(.+)=24$"),
                       QStringLiteral("^唯一解法：(.+)=24$"),
                       QStringLiteral("^这里(.+)得(-?\\d+)：除法舍去余数。$"),
                       QStringLiteral("^这里(.+)即(-?\\d+)/(-?\\d+)，得(-?\\d+)：除法舍去余数。$")};
const Texts English = {
    QStringLiteral("^Answer (\\d+) of (\\d+): (.+)=24$"),
    QStringLiteral("^The only answer: (.+)=24$"),
    QStringLiteral("^(.+) gives (-?\\d+) here: division drops the remainder\\.$"),
    QStringLiteral(
        "^(.+) is (-?\\d+)/(-?\\d+), which gives (-?\\d+): division drops the remainder\\.$")};

// A division as the answer writes it: the whole stretch, its dividend and
// its divisor, and where the stretch starts and ends in the answer.
struct Division {
    std::string written;
    std::string dividend;
    std::string divisor;
    std::size_t start = 0;
    std::size_t end = 0;
};

// Reads an answer as the game groups it (* and / before + and -, each level
// from the left) and lists its divisions in the order of working them out: a
// division is listed once its divisor has been read, so what lies inside it
// comes first. Only the texts; the values come from the game's evaluator.
class DivisionWalk {
  public:
    explicit DivisionWalk(const std::string& text) : text_(text) { Sum(); }
    std::vector<Division> divisions;

  private:
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Primary() {
        if (Peek() == '(') {
            ++at_;
            Sum();
            ++at_; // ')'
            return;
        }
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            ++at_;
        }
    }
    void Product() {
        const std::size_t from = at_;
        Primary();
        while (Peek() == '*' || Peek() == '/') {
            const std::size_t sign = at_++;
            Primary();
            if (text_[sign] == '/') {
                divisions.push_back({text_.substr(from, at_ - from),
                                     text_.substr(from, sign - from),
                                     text_.substr(sign + 1, at_ - sign - 1), from, at_});
            }
        }
    }
    void Sum() {
        Product();
        while (Peek() == '+' || Peek() == '-') {
            ++at_;
            Product();
        }
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

// The divisions of answer that drop a remainder, as the game's evaluator
// works out their dividends and divisors apart, in the order of working them
// out.
std::vector<Division> DroppingDivisions(const std::string& answer) {
    std::vector<Division> dropping;
    for (const Division& division : DivisionWalk(answer).divisions) {
        const std::int32_t divisor = TotalCompute(division.divisor);
        if (divisor != 0 && TotalCompute(division.dividend) % divisor != 0) {
            dropping.push_back(division);
        }
    }
    return dropping;
}

// Whether a line of the hint names this division: the division as written,
// the two numbers the game divides unless they are the division itself, and
// the value the game gives the division alone.
void CheckRemainderLine(const Texts& texts, const QString& line, const Division& division,
                        const QString& where) {
    const QString dividend = QString::number(TotalCompute(division.dividend));
    const QString divisor = QString::number(TotalCompute(division.divisor));
    const QString value = QString::number(TotalCompute(division.written));
    const QString written = QString::fromStdString(division.written);
    const QString why = where + QStringLiteral(" | ") + line;
    if (written == dividend + QLatin1Char('/') + divisor) {
        const QRegularExpressionMatch named = QRegularExpression(texts.shortPattern).match(line);
        QVERIFY2(named.hasMatch(), qPrintable(why));
        QCOMPARE(named.captured(1), written);
        QCOMPARE(named.captured(2), value);
        return;
    }
    const QRegularExpressionMatch named = QRegularExpression(texts.longPattern).match(line);
    QVERIFY2(named.hasMatch(), qPrintable(why));
    QCOMPARE(named.captured(1), written);
    QCOMPARE(named.captured(2), dividend);
    QCOMPARE(named.captured(3), divisor);
    QCOMPARE(named.captured(4), value);
}

void CheckEveryDeal(const Texts& texts) {
    const QRegularExpression answerLine(texts.answerPattern);
    const QRegularExpression onlyLine(texts.onlyPattern);
    int solvable = 0;
    int shortLines = 0;
    int longLines = 0;
    int nested = 0;
    int onlyAnswers = 0;
    for (const CardValues& deal : AllDeals()) {
        const Hint hint = HintFor(deal);
        for (std::size_t i = 0; i < hint.answers.size(); ++i) {
            const HintAnswer& answer = hint.answers[i];
            const QStringList lines = HintAnswerMessage(hint, i, DealKey, HintKey).text.split('\n');
            const QString where = QString::fromStdString(answer.text);
            if (hint.answers.size() == 1) {
                const QRegularExpressionMatch head = onlyLine.match(lines.front());
                QVERIFY2(head.hasMatch(), qPrintable(lines.front()));
                QCOMPARE(head.captured(1), where);
                ++onlyAnswers;
            } else {
                const QRegularExpressionMatch head = answerLine.match(lines.front());
                QVERIFY2(head.hasMatch(), qPrintable(lines.front()));
                QCOMPARE(head.captured(1).toULongLong(), i + 1);
                QCOMPARE(head.captured(2).toULongLong(), hint.answers.size());
                QCOMPARE(head.captured(3), where);
            }
            const std::vector<Division> dropping = DroppingDivisions(answer.text);
            QCOMPARE(lines.size() - 1, static_cast<qsizetype>(dropping.size()));
            for (std::size_t k = 0; k < dropping.size(); ++k) {
                const Division& division = dropping[k];
                CheckRemainderLine(texts, lines[static_cast<qsizetype>(k + 1)], division, where);
                if (QTest::currentTestFailed()) {
                    return;
                }
                const bool isShort =
                    division.written == std::to_string(TotalCompute(division.dividend)) + '/' +
                                            std::to_string(TotalCompute(division.divisor));
                ++(isShort ? shortLines : longLines);
                if (k > 0 && division.start <= dropping[k - 1].start) {
                    ++nested; // the one before lies inside this one
                }
            }
        }
        solvable += hint.Solvable() ? 1 : 0;
    }
    QCOMPARE(solvable, 1306);
    // Both forms, and divisions inside others, are met, so the checks above
    // are no empty run.
    QVERIFY(shortLines > 0);
    QVERIFY(longLines > 0);
    QVERIFY(nested > 0);
    QVERIFY(onlyAnswers > 0);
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

namespace {

// The box of the answer written `text` among the hint's answers.
QString AnswerBox(const Hint& hint, const std::string& text) {
    const auto found = std::find_if(hint.answers.begin(), hint.answers.end(),
                                    [&](const HintAnswer& answer) { return answer.text == text; });
    if (found == hint.answers.end()) {
        return QStringLiteral("no answer %1").arg(QString::fromStdString(text));
    }
    return HintAnswerMessage(hint, static_cast<std::size_t>(found - hint.answers.begin()), DealKey,
                             HintKey)
        .text;
}

} // namespace

void HintTextsTest::answerBoxesInEnglish() {
    QVERIFY(test::UseLanguage(Language::English));
    const Hint hint = HintFor({3, 3, 8, 8});
    QCOMPARE(HintCountMessage(hint, DealKey, HintKey).text,
             QStringLiteral("These four cards make 24 with each card used once, in 4 ways.\n"
                            "Press F3 again to see them one by one.\nLevel: Hard."));
    QCOMPARE(HintAnswerMessage(hint, 0, DealKey, HintKey).text,
             QStringLiteral("Answer 1 of 4: 3*8+3/8=24\n"
                            "3/8 gives 0 here: division drops the remainder."));
    QCOMPARE(HintAnswerMessage(hint, 3, DealKey, HintKey).text,
             QStringLiteral("Answer 4 of 4: (3+8)/3*8=24\n"
                            "(3+8)/3 is 11/3, which gives 3: division drops the remainder."));
    QCOMPARE(HintAnswerMessage(hint, 0, DealKey, HintKey).caption, QStringLiteral("Hint"));
    // A division inside another comes first.
    QCOMPARE(AnswerBox(HintFor({2, 5, 7, 7}), "7*7/(5/2)"),
             QStringLiteral("Answer 3 of 3: 7*7/(5/2)=24\n"
                            "5/2 gives 2 here: division drops the remainder.\n"
                            "7*7/(5/2) is 49/2, which gives 24: division drops the remainder."));
    // One answer: the singular, and the only answer without its place.
    const Hint one = HintFor({1, 1, 1, 8});
    QCOMPARE(one.AnswerCount(), std::size_t(1));
    QCOMPARE(HintCountMessage(one, DealKey, HintKey).text,
             QStringLiteral("These four cards make 24 with each card used once, in one way.\n"
                            "Press F3 again to see it.\nLevel: Easy."));
    QCOMPARE(HintAnswerMessage(one, 0, DealKey, HintKey).text,
             QStringLiteral("The only answer: (1+1+1)*8=24"));
}

void HintTextsTest::everyAnswerBoxInEnglish() {
    QVERIFY(test::UseLanguage(Language::English));
    CheckEveryDeal(English);
}

QUORVEL_TEST_MAIN(HintTextsTest)
#include "HintTextsTest.moc"
