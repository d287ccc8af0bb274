// The words of the kept record in both languages: why the record cannot be
// kept (each fault a row), the new best in the status line, and the days.
#include "StoreTexts.h"

#include "Language.h"
#include "TestMain.h"

#include <QtTest>

using namespace quorvel;

namespace {

// Handed to StoreFaultText as a plain argument. The expected sentences in the rows spell it out
// again, so a change here must be made in them too.
const QString Path = QStringLiteral("/home/li/.local/share/Tavolux/record.sqlite");

} // namespace

// Qt Test runs each _data slot first and then calls the slot of the same name once per row, so a
// failure is reported under the row's name. The slots pick their language themselves through
// UseLanguage, which keeps the result independent of the desktop's language and of the order of
// the tests.
class StoreTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void faultSentences_data();
    void faultSentences();
    void newBestAndDays_data();
    void newBestAndDays();
};

void StoreTextsTest::faultSentences_data() {
    QTest::addColumn<StoreFault>("fault");
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    // The columns are filled by position, so the order here must match the addColumn calls above:
    // fault, Chinese, English.
    const auto row = [](const char* name, StoreFault fault, const char* zh, const char* en) {
        QTest::newRow(name) << fault << QString::fromUtf8(zh) << QString::fromUtf8(en);
    };

    row("not a database", StoreFault::NotADatabase,
        "成绩记录无法保存：/home/li/.local/share/Tavolux/record.sqlite "
        "不是数据库文件，游戏没有改动它。",
        "The record cannot be kept: /home/li/.local/share/Tavolux/record.sqlite is not a "
        "database; the game leaves it as it is.");
    row("damaged", StoreFault::Damaged,
        "成绩记录无法保存：/home/li/.local/share/Tavolux/record.sqlite "
        "已损坏或不完整，游戏没有改动它。",
        "The record cannot be kept: /home/li/.local/share/Tavolux/record.sqlite is damaged "
        "or cut short; the game leaves it as it is.");
    row("newer", StoreFault::NewerSchema,
        "成绩记录无法保存：/home/li/.local/share/Tavolux/record.sqlite "
        "是较新版本的游戏写下的，这个版本读不了。",
        "The record cannot be kept: /home/li/.local/share/Tavolux/record.sqlite was written "
        "by a newer version of the game, which this one cannot read.");
    row("read-only", StoreFault::ReadOnly,
        "成绩记录无法保存：/home/li/.local/share/Tavolux/record.sqlite "
        "或它所在的文件夹是只读的。",
        "The record cannot be kept: /home/li/.local/share/Tavolux/record.sqlite or its "
        "folder is read-only.");
    // This sentence names the folder, not the file: the path passed in is the same as in the other
    // rows, and the expected text is that path without "/record.sqlite".
    row("no folder", StoreFault::CannotCreateFolder,
        "成绩记录无法保存：无法创建文件夹 /home/li/.local/share/Tavolux。",
        "The record cannot be kept: the folder /home/li/.local/share/Tavolux cannot be "
        "made.");
    row("disk full", StoreFault::DiskFull,
        "成绩记录无法保存：磁盘已满，/home/li/.local/share/Tavolux/record.sqlite "
        "写不进去了。",
        "The record cannot be kept: the disk is full, and "
        "/home/li/.local/share/Tavolux/record.sqlite cannot grow.");
    row("busy", StoreFault::Busy,
        "成绩记录无法保存：/home/li/.local/share/Tavolux/record.sqlite "
        "一直被另一个正在运行的游戏占用。",
        "The record cannot be kept: another game that is running keeps "
        "/home/li/.local/share/Tavolux/record.sqlite busy.");
    // The path is passed here as well, but the sentence must leave it out and name the package
    // instead.
    row("no driver", StoreFault::NoDriver,
        "成绩记录无法保存：缺少 Qt 的 SQLite 驱动（软件包 libqt6sql6-sqlite）。",
        "The record cannot be kept: Qt's SQLite driver is missing (the package "
        "libqt6sql6-sqlite).");
    row("failed", StoreFault::Failed,
        "成绩记录无法保存：读写 /home/li/.local/share/Tavolux/record.sqlite 时出错。",
        "The record cannot be kept: reading or writing "
        "/home/li/.local/share/Tavolux/record.sqlite failed.");
}

// Asks for the same fault twice within one row, with the translations swapped in between. The
// sentence therefore has to be looked up at each call; a text kept from the Chinese call would
// fail the English comparison.
void StoreTextsTest::faultSentences() {
    QFETCH(StoreFault, fault);
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QVERIFY(test::UseLanguage(Language::Chinese));
    QCOMPARE(StoreFaultText(fault, Path), chinese);
    QVERIFY(test::UseLanguage(Language::English));
    QCOMPARE(StoreFaultText(fault, Path), english);
}

void StoreTextsTest::newBestAndDays_data() {
    // The enum travels through the table as an int and is cast back after the fetch.
    QTest::addColumn<int>("language");
    QTest::newRow("zh") << static_cast<int>(Language::Chinese);
    QTest::newRow("en") << static_cast<int>(Language::English);
}

void StoreTextsTest::newBestAndDays() {
    QFETCH(int, language);
    QVERIFY(test::UseLanguage(static_cast<Language>(language)));
    const bool english = static_cast<Language>(language) == Language::English;
    // Picks the expected text for the row's language, so that each comparison below is written
    // once and runs in both.
    auto words = [english](const char* zh, const char* en) {
        return QString::fromUtf8(english ? en : zh);
    };
    QCOMPARE(NewBestText(Level::Easy, 12),
             words("新纪录：简单难度最快用时12秒", "New best: Easy in 12 s"));
    // The seconds take no plural in either language: 1 gives "1 s" just as 12 gives "12 s".
    QCOMPARE(NewBestText(Level::Hard, 1),
             words("新纪录：困难难度最快用时1秒", "New best: Hard in 1 s"));

    // One day and many, and no streak.
    QCOMPARE(DaysPlayedText(DaysPlayed{1, 1}),
             words("共玩过 1 天，当前已连续 1 天。", "Played on 1 day; current streak: 1 day."));
    // Different numbers show which is which: 40 is the total and 12 the streak. Both take the
    // English plural, where the 1 and 1 above give "1 day" twice.
    QCOMPARE(
        DaysPlayedText(DaysPlayed{40, 12}),
        words("共玩过 40 天，当前已连续 12 天。", "Played on 40 days; current streak: 12 days."));
    // A streak of 0 changes the whole clause to "no current streak" instead of printing "0 days".
    QCOMPARE(DaysPlayedText(DaysPlayed{3, 0}),
             words("共玩过 3 天，目前没有连续。", "Played on 3 days; no current streak."));
    QCOMPARE(DailyDaysText(2, 2), words("每日五局完成了 2 天，当前已连续 2 天。",
                                        "Daily deals done on 2 days; current streak: 2 days."));
    // A total of 0 is still printed and takes the plural "0 days"; only the streak has wording of
    // its own for zero.
    QCOMPARE(DailyDaysText(0, 0), words("每日五局完成了 0 天，目前没有连续。",
                                        "Daily deals done on 0 days; no current streak."));
}

// Exits with 1 before any test runs if the desktop language's catalogue does not load.
QUORVEL_TEST_MAIN(StoreTextsTest)
#include "StoreTextsTest.moc"
