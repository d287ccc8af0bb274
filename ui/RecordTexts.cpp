#include "RecordTexts.h"

#include "CardWords.h"
#include "GameTexts.h"

#include <QCoreApplication>

namespace quorvel {

QString LevelName(std::optional<Level> level) {
    if (!level) {
        //: The group of the deals whose four cards cannot make 24 when each card is used
        //: exactly once (the game's own check is laxer, so "no answer" alone would not be true).
        return QCoreApplication::translate("RecordTexts", "各用一次无解");
    }
    switch (*level) {
    case Level::Easy:
        return QCoreApplication::translate("RecordTexts", "简单");
    case Level::Medium:
        return QCoreApplication::translate("RecordTexts", "中等");
    case Level::Hard:
        return QCoreApplication::translate("RecordTexts", "困难");
    }
    return {};
}

QString RulesGroupName(RuleSet rules, std::optional<Level> level) {
    //: A row of the sums: %1 is the rules' name, %2 the level's.
    return QCoreApplication::translate("RecordTexts", "%1：%2")
        .arg(RulesName(rules), LevelName(level));
}

QString LevelLetter(std::optional<Level> level) {
    if (!level) {
        //: One letter under a bar of the chart: no solution.
        return QCoreApplication::translate("RecordTexts", "无");
    }
    switch (*level) {
    case Level::Easy:
        //: One letter under a bar of the chart: easy.
        return QCoreApplication::translate("RecordTexts", "易");
    case Level::Medium:
        //: One letter under a bar of the chart: medium.
        return QCoreApplication::translate("RecordTexts", "中");
    case Level::Hard:
        //: One letter under a bar of the chart: hard.
        return QCoreApplication::translate("RecordTexts", "难");
    }
    return {};
}

QString EndName(DealEnd end) {
    switch (end) {
    case DealEnd::Solved:
        return QCoreApplication::translate("RecordTexts", "已解出");
    case DealEnd::DealtAgain:
        //: A deal left for a new one before it was solved.
        return QCoreApplication::translate("RecordTexts", "已跳过");
    case DealEnd::OnTable:
        break;
    }
    return QCoreApplication::translate("RecordTexts", "进行中");
}

QString CardsText(const DealEntry& deal) {
    // The letters of the card faces in every language, not the ranks' names;
    // the record keeps them from the left.
    QStringList faces;
    for (const std::int32_t card : deal.cards) {
        faces << QString::fromStdString(CardWord(card));
    }
    return faces.join(QLatin1Char(' '));
}

QString SecondsText(std::int32_t seconds) {
    return QCoreApplication::translate("RecordTexts", "%1 秒").arg(seconds);
}

QString MeanSecondsText(double seconds) {
    return QCoreApplication::translate("RecordTexts", "%1 秒").arg(seconds, 0, 'f', 1);
}

QStringList DealHeaders() {
    return {
        //: The column of the deal's number in the session.
        QCoreApplication::translate("RecordTexts", "序号"),
        QCoreApplication::translate("RecordTexts", "牌"),
        QCoreApplication::translate("RecordTexts", "难度"),
        QCoreApplication::translate("RecordTexts", "结果"),
        QCoreApplication::translate("RecordTexts", "用时(秒)"),
        QCoreApplication::translate("RecordTexts", "答错次数"),
        QCoreApplication::translate("RecordTexts", "提示次数"),
        QCoreApplication::translate("RecordTexts", "规则"),
    };
}

QStringList DealColumns(int number, const DealEntry& deal) {
    const bool over = deal.end != DealEnd::OnTable;
    return {
        QString::number(number),
        CardsText(deal),
        over ? LevelName(deal.level) : QString(),
        EndName(deal.end),
        over ? QString::number(deal.seconds) : QString(),
        QString::number(deal.wrongAnswers),
        QString::number(deal.hints),
        RulesName(deal.rules),
    };
}

QString RecordText(const SessionRecord& record) {
    const QLatin1Char tab('\t');
    QString text = DealHeaders().join(tab) + QLatin1Char('\n');
    int number = 0;
    for (const DealEntry& deal : record.Deals()) {
        text += DealColumns(++number, deal).join(tab) + QLatin1Char('\n');
    }
    return text;
}

} // namespace quorvel
