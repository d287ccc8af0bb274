#include "StoreTexts.h"

#include "RecordTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

namespace {

// The current streak, or that there is none: the second half of a sentence.
QString StreakText(int streak) {
    if (streak <= 0) {
        //: The second half of a sentence on days: no run of days reaches today.
        return QCoreApplication::translate("StoreTexts", "目前没有连续");
    }
    //: The second half of a sentence on days: the run of consecutive days up to today.
    return QCoreApplication::translate("StoreTexts", "当前已连续 %n 天", nullptr, streak);
}

QString Sentence(const QString& first, const QString& second) {
    //: Two halves of a sentence on days joined, e.g. "played on 12 days; current streak: 3 days."
    return QCoreApplication::translate("StoreTexts", "%1，%2。").arg(first, second);
}

} // namespace

QString StoreFaultText(StoreFault fault, const QString& path) {
    const QString file = QDir::toNativeSeparators(path);
    switch (fault) {
    case StoreFault::NotADatabase:
        //: %1 is the record's file. The game leaves the file untouched.
        return QCoreApplication::translate("StoreTexts",
                                           "成绩记录无法保存：%1 不是数据库文件，游戏没有改动它。")
            .arg(file);
    case StoreFault::Damaged:
        //: %1 is the record's file: a database cut short or with damaged pages.
        return QCoreApplication::translate("StoreTexts",
                                           "成绩记录无法保存：%1 已损坏或不完整，游戏没有改动它。")
            .arg(file);
    case StoreFault::NewerSchema:
        return QCoreApplication::translate(
                   "StoreTexts", "成绩记录无法保存：%1 是较新版本的游戏写下的，这个版本读不了。")
            .arg(file);
    case StoreFault::ReadOnly:
        return QCoreApplication::translate("StoreTexts",
                                           "成绩记录无法保存：%1 或它所在的文件夹是只读的。")
            .arg(file);
    case StoreFault::CannotCreateFolder:
        return QCoreApplication::translate("StoreTexts", "成绩记录无法保存：无法创建文件夹 %1。")
            .arg(QDir::toNativeSeparators(QFileInfo(path).path()));
    case StoreFault::DiskFull:
        return QCoreApplication::translate("StoreTexts",
                                           "成绩记录无法保存：磁盘已满，%1 写不进去了。")
            .arg(file);
    case StoreFault::Busy:
        //: %1 is the record's file, which another running copy of the game held too long.
        return QCoreApplication::translate("StoreTexts",
                                           "成绩记录无法保存：%1 一直被另一个正在运行的游戏占用。")
            .arg(file);
    case StoreFault::NoDriver:
        //: libqt6sql6-sqlite is the name of the Debian package; keep it as it is.
        return QCoreApplication::translate(
            "StoreTexts", "成绩记录无法保存：缺少 Qt 的 SQLite 驱动（软件包 libqt6sql6-sqlite）。");
    case StoreFault::Failed:
        break;
    }
    return QCoreApplication::translate("StoreTexts", "成绩记录无法保存：读写 %1 时出错。")
        .arg(file);
}

QString NewBestText(Level level, std::int32_t seconds) {
    //: The status line of the record window: %1 is the level, %2 the seconds.
    return QCoreApplication::translate("StoreTexts", "新纪录：%1难度最快用时%2秒")
        .arg(LevelName(level))
        .arg(seconds);
}

QString DaysPlayedText(const DaysPlayed& played) {
    //: The first half of a sentence: on how many days any deal was dealt.
    return Sentence(QCoreApplication::translate("StoreTexts", "共玩过 %n 天", nullptr, played.days),
                    StreakText(played.streak));
}

QString DailyDaysText(int days, int streak) {
    //: The first half of a sentence: on how many days the day's five deals were all played.
    return Sentence(
        QCoreApplication::translate("StoreTexts", "每日五局完成了 %n 天", nullptr, days),
        StreakText(streak));
}

} // namespace quorvel
