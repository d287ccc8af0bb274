#include "GameTexts.h"

#include "RecordTexts.h"

#include <QCoreApplication>

#include <initializer_list>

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

Message HintBeforeDealMessage(const QKeySequence& dealKey) {
    return {QCoreApplication::translate("GameTexts", "请先按%1开始游戏。").arg(KeyName(dealKey)),
            HintCaption(), MessageIcon::Information};
}

Message HintCountMessage(const Hint& hint, const QKeySequence& dealKey,
                         const QKeySequence& hintKey) {
    if (!hint.Solvable()) {
        return {
            QCoreApplication::translate("GameTexts", "这四张牌各用一次凑不出%1点，请按%2重新发牌。")
                .arg(Target(), KeyName(dealKey)),
            HintCaption(), MessageIcon::Information};
    }
    // Each sentence on a line of its own, so that a box no wider than the
    // longest does not wrap inside a word.
    QString text;
    if (hint.AnswerCount() == 1) {
        text = QCoreApplication::translate(
                   "GameTexts", "这四张牌各用一次可以凑出%1点，只有一种解法。\n再按%2查看。")
                   .arg(Target(), KeyName(hintKey));
    } else {
        text = QCoreApplication::translate(
                   "GameTexts",
                   "这四张牌各用一次可以凑出%1点，共有%2种解法。\n再按%3依次查看每种解法。")
                   .arg(Target(), QString::number(hint.AnswerCount()), KeyName(hintKey));
    }
    if (hint.level) {
        //: The hint's count box with the deal's level on a line of its own: %1 is the count
        //: sentence, %2 the level's name.
        text = QCoreApplication::translate("GameTexts", "%1\n难度：%2。")
                   .arg(text, LevelName(*hint.level));
    }
    return {text, HintCaption(), MessageIcon::Information};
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

Message HintAnswerMessage(const Hint& hint, std::size_t index, const QKeySequence& dealKey,
                          const QKeySequence& hintKey) {
    if (!hint.Solvable()) {
        return HintCountMessage(hint, dealKey, hintKey);
    }
    const HintAnswer& answer = hint.answers.at(index);
    const QString equation =
        QStringLiteral("%1=%2").arg(QString::fromStdString(answer.text), Target());
    QString text;
    if (hint.AnswerCount() == 1) {
        //: The deal's only answer; %1 is the answer.
        text = QCoreApplication::translate("GameTexts", "唯一解法：%1").arg(equation);
    } else {
        //: %1 is the answer's place, %2 the number of answers, %3 the answer.
        text = QCoreApplication::translate("GameTexts", "第%1种解法（共%2种）：%3")
                   .arg(QString::number(index + 1), QString::number(hint.AnswerCount()), equation);
    }
    // A division that drops a remainder would read like a mistake to a
    // player who divides exactly: say what it gives here, in the order the
    // player works them out.
    for (const TruncatedDivision& division : answer.truncated) {
        text += QLatin1Char('\n') + RemainderLine(division);
    }
    return {text, HintCaption(), MessageIcon::Information};
}

} // namespace quorvel
