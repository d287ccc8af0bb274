#include "GameTexts.h"

#include "CardWords.h"
#include "RecordTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <string>

namespace quorvel {

namespace {

// The value a right answer makes, in plain digits.
QString Target() {
    return QString::number(TargetValue);
}

QString HintCaption() {
    return QCoreApplication::translate("GameTexts", "参考答案");
}

// Fills %1, %2, ... of text with places[0], places[1], ... in one pass. Unlike
// QString::arg, it lets a text leave a place out (the Chinese verdict does
// not name the target that the English one does) and reads no marker in
// what it puts in.
QString FillPlaces(const QString& text, std::initializer_list<QString> places) {
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int place = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
        if (text[i] == QLatin1Char('%') && place >= 1 && place <= static_cast<int>(places.size())) {
            filled += places.begin()[place - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The line on a division that drops a remainder. When its text is more than
// the two numbers (73/3 for (8*8+9)/3), it names them as well.
QString RemainderLine(const TruncatedDivision& division) {
    const QString written = QString::fromStdString(division.text);
    const QString dividend = QString::number(division.dividend);
    const QString divisor = QString::number(division.divisor);
    const QString value = QString::number(division.value);
    if (written == dividend + QLatin1Char('/') + divisor) {
        return QCoreApplication::translate("GameTexts", "这里%1得%2：除法舍去余数。")
            .arg(written, value);
    }
    return QCoreApplication::translate("GameTexts", "这里%1即%2/%3，得%4：除法舍去余数。")
        .arg(written, dividend, divisor, value);
}

} // namespace

QString KeyName(const QKeySequence& key) {
    return key.toString(QKeySequence::NativeText);
}

Message QuitQuestionMessage() {
    return {QCoreApplication::translate("GameTexts", "是否要退出游戏?"),
            QCoreApplication::translate("GameTexts", "系统询问"), MessageIcon::Question};
}

Message InvalidCharacterMessage() {
    return {QCoreApplication::translate("GameTexts", "请输入合法字符!"),
            QCoreApplication::translate("GameTexts", "系统提示"), MessageIcon::Warning};
}

Message VerdictMessage(const Verdict& verdict) {
    const QString error = QCoreApplication::translate("GameTexts", "错误");
    switch (verdict.outcome) {
    case Outcome::Empty:
        return {QCoreApplication::translate("GameTexts", "请输入数学表达式!"),
                QCoreApplication::translate("GameTexts", "提示"), MessageIcon::Information};
    case Outcome::NumberNotDealt:
        return {QCoreApplication::translate("GameTexts",
                                            "您输入的数至少有一个不是系统所发4张扑克中的一个"),
                error, MessageIcon::Error};
    case Outcome::Success:
        return {QCoreApplication::translate("GameTexts", "成功!"),
                QCoreApplication::translate("GameTexts", "正确"), MessageIcon::Information};
    case Outcome::WrongValue:
        // The value in plain decimal digits with a leading '-', whatever the language.
        //: %1 is the expression's value, %2 the target; a translation may leave out %2.
        return {
            FillPlaces(QCoreApplication::translate("GameTexts", "您输入的表达式的计算结果为%1!"),
                       {QString::number(verdict.value), Target()}),
            error, MessageIcon::Error};
    case Outcome::InputError:
        break;
    }
    return {QCoreApplication::translate("GameTexts", "您的输入有误"), error, MessageIcon::Warning};
}

Message UsualVerdictMessage(const UsualVerdict& verdict) {
    const QString error = QCoreApplication::translate("GameTexts", "错误");
    const QString number = QString::fromStdString(verdict.number);
    switch (verdict.outcome) {
    case UsualOutcome::Empty:
        return VerdictMessage({Outcome::Empty});
    case UsualOutcome::Success:
        return VerdictMessage({Outcome::Success, TargetValue});
    case UsualOutcome::Malformed:
        //: Under the usual rules: %1 is the place (from 1) of the first character that cannot
        //: stand where it stands, or one past the end when the expression stops too early.
        return {QCoreApplication::translate("GameTexts", "这不是完整的算式：第%1个字符有误。")
                    .arg(verdict.position + 1),
                error, MessageIcon::Error};
    case UsualOutcome::NotDealt:
        return {QCoreApplication::translate("GameTexts", "%1不是发到的牌。").arg(number), error,
                MessageIcon::Error};
    case UsualOutcome::ExtraNumber:
        return {QCoreApplication::translate("GameTexts", "%1用的次数比发到的多：每张牌只能用一次。")
                    .arg(number),
                error, MessageIcon::Error};
    case UsualOutcome::MissingCard:
        //: %1 is the card as its face shows it (A, 2 to 10, J, Q, K).
        return {QCoreApplication::translate("GameTexts", "没有用到%1：每张牌都要用一次。")
                    .arg(QString::fromStdString(CardWord(verdict.card))),
                error, MessageIcon::Error};
    case UsualOutcome::DivisionByZero:
        return {QCoreApplication::translate("GameTexts", "不能除以0。"), error, MessageIcon::Error};
    case UsualOutcome::Overflow:
        return {QCoreApplication::translate("GameTexts", "数太大，算不出来。"), error,
                MessageIcon::Error};
    case UsualOutcome::WrongValue:
        break;
    }
    //: Under the usual rules, where the value may be a fraction: %1 is the value (73/3, -4),
    //: %2 the target.
    return {QCoreApplication::translate("GameTexts", "您输入的表达式的计算结果为%1，不是%2。")
                .arg(QString::fromStdString(RationalText(verdict.value)), Target()),
            error, MessageIcon::Error};
}

Message VerdictMessage(const RoundVerdict& verdict) {
    return verdict.rules == RuleSet::Usual ? UsualVerdictMessage(verdict.usual)
                                           : VerdictMessage(verdict.game);
}

Message HintBeforeDealMessage(const QKeySequence& dealKey) {
    return {QCoreApplication::translate("GameTexts", "请先按%1开始游戏。").arg(KeyName(dealKey)),
            HintCaption(), MessageIcon::Information};
}

namespace {

// The count box of either rules' hint.
Message CountMessage(std::size_t count, std::optional<Level> level, const QKeySequence& dealKey,
                     const QKeySequence& hintKey) {
    if (count == 0) {
        return {
            QCoreApplication::translate("GameTexts", "这四张牌各用一次凑不出%1点，请按%2重新发牌。")
                .arg(Target(), KeyName(dealKey)),
            HintCaption(), MessageIcon::Information};
    }
    // Each sentence on a line of its own, so that a box no wider than the
    // longest does not wrap inside a word.
    QString text;
    if (count == 1) {
        text = QCoreApplication::translate(
                   "GameTexts", "这四张牌各用一次可以凑出%1点，只有一种解法。\n再按%2查看。")
                   .arg(Target(), KeyName(hintKey));
    } else {
        text = QCoreApplication::translate(
                   "GameTexts",
                   "这四张牌各用一次可以凑出%1点，共有%2种解法。\n再按%3依次查看每种解法。")
                   .arg(Target(), QString::number(count), KeyName(hintKey));
    }
    if (level) {
        //: The hint's count box with the deal's level on a line of its own: %1 is the count
        //: sentence, %2 the level's name.
        text =
            QCoreApplication::translate("GameTexts", "%1\n难度：%2。").arg(text, LevelName(*level));
    }
    return {text, HintCaption(), MessageIcon::Information};
}

// The answer box of either rules' hint: the answer at index of count, and
// a line for each note on it.
Message AnswerMessage(const std::string& answer, std::size_t index, std::size_t count,
                      const QStringList& notes) {
    const QString equation = QStringLiteral("%1=%2").arg(QString::fromStdString(answer), Target());
    QString text;
    if (count == 1) {
        //: The deal's only answer; %1 is the answer.
        text = QCoreApplication::translate("GameTexts", "唯一解法：%1").arg(equation);
    } else {
        //: %1 is the answer's place, %2 the number of answers, %3 the answer.
        text = QCoreApplication::translate("GameTexts", "第%1种解法（共%2种）：%3")
                   .arg(QString::number(index + 1), QString::number(count), equation);
    }
    for (const QString& note : notes) {
        text += QLatin1Char('\n') + note;
    }
    return {text, HintCaption(), MessageIcon::Information};
}

} // namespace

Message HintCountMessage(const Hint& hint, const QKeySequence& dealKey,
                         const QKeySequence& hintKey) {
    return CountMessage(hint.AnswerCount(), hint.level, dealKey, hintKey);
}

Message HintCountMessage(const UsualHint& hint, const QKeySequence& dealKey,
                         const QKeySequence& hintKey) {
    return CountMessage(hint.AnswerCount(), hint.level, dealKey, hintKey);
}

namespace {

QString LevelLabel(const QString& level) {
    return QCoreApplication::translate("GameTexts", "难度：%1").arg(level);
}

} // namespace

QString LevelText(Level level) {
    return LevelLabel(LevelName(level));
}

QString LevelMarksText(Level level) {
    const QChar filled(0x2605); // ★
    const QChar empty(0x2606);  // ☆
    const int marks = static_cast<int>(level) + 1;
    return LevelLabel(QString(marks, filled) + QString(LevelCount - marks, empty));
}

QString DailyMarksText(Level level, int index) {
    //: The mark over the cards while one of the day's five deals is on the
    //: table: its place among the five, then the level's stars.
    return QCoreApplication::translate("GameTexts", "今日%1/%2 %3")
        .arg(index + 1)
        .arg(DailyDealCount)
        .arg(LevelMarksText(level));
}

QString DailyText(Level level, int index) {
    //: The level mark's tooltip and spoken name on one of the day's deals.
    return QCoreApplication::translate("GameTexts", "今日五局的第%1局，%2")
        .arg(index + 1)
        .arg(LevelText(level));
}

Message HintAnswerMessage(const Hint& hint, std::size_t index, const QKeySequence& dealKey,
                          const QKeySequence& hintKey) {
    if (!hint.Solvable()) {
        return HintCountMessage(hint, dealKey, hintKey);
    }
    const HintAnswer& answer = hint.answers.at(index);
    // A division that drops a remainder would read like a mistake to a
    // player who divides exactly: say what it gives here, in the order the
    // player works them out.
    QStringList notes;
    for (const TruncatedDivision& division : answer.truncated) {
        notes << RemainderLine(division);
    }
    return AnswerMessage(answer.text, index, hint.AnswerCount(), notes);
}

Message HintAnswerMessage(const UsualHint& hint, std::size_t index, const QKeySequence& dealKey,
                          const QKeySequence& hintKey) {
    if (!hint.Solvable()) {
        return HintCountMessage(hint, dealKey, hintKey);
    }
    const UsualHintAnswer& answer = hint.answers.at(index);
    QStringList notes;
    if (answer.fractional) {
        //: Under the usual rules, an answer's first step that is no whole number: %1 is the
        //: step as written (8/3), %2 its value.
        const QString written = QString::fromStdString(answer.fractional->text);
        const QString value = QString::fromStdString(RationalText(answer.fractional->value));
        notes << (written == value
                      ? QCoreApplication::translate("GameTexts", "%1不是整数：通常规则保留分数。")
                            .arg(written)
                      : QCoreApplication::translate("GameTexts",
                                                    "%1即%2，不是整数：通常规则保留分数。")
                            .arg(written, value));
    }
    return AnswerMessage(answer.text, index, hint.AnswerCount(), notes);
}

QString RulesName(RuleSet rules) {
    if (rules == RuleSet::Usual) {
        return QCoreApplication::translate("GameTexts", "通常规则");
    }
    return QCoreApplication::translate("GameTexts", "本游戏规则");
}

QString RulesMarkText(RuleSet inForce, RuleSet next) {
    if (inForce != next) {
        //: Beside the level: the rules chosen take effect at the next deal. %1 is their name.
        return QCoreApplication::translate("GameTexts", "下一局起：%1").arg(RulesName(next));
    }
    return inForce == RuleSet::Usual ? RulesName(inForce) : QString();
}

} // namespace quorvel
