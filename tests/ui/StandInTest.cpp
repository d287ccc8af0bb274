// The small layer between the game and Qt: the timer that keeps its phase,
// the click run from code, the message boxes and Qt's Chinese texts.
#include "ChineseTexts.h"
#include "ClickAction.h"
#include "ErrorReport.h"
#include "MessageBoxes.h"
#include "ModalWatch.h"
#include "PhaseTimer.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace quorvel;

// Lets the enum travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside every namespace, hence the full name.
Q_DECLARE_METATYPE(quorvel::MessageIcon)

class StandInTest : public QObject {
    Q_OBJECT

  private slots:
    void switchingOnARunningTimerKeepsItsPhase();
    void switchingOffDiscardsThePartPeriod();
    void timerTicks();
    void clickFromCodeReachesADisabledButton();
    void messageBoxButtonsAreChinese();
    void messageBoxShowsItsIcon_data();
    void messageBoxShowsItsIcon();
    void boxIsWideEnoughForItsCaption_data();
    void boxIsWideEnoughForItsCaption();
    void ctrlCCopiesTheBox();
    void dismissingAQuestionCountsAsCancel();
    void errorReportShowsTheErrorAndReturns_data();
    void errorReportShowsTheErrorAndReturns();
    void editBoxContextMenuIsChinese();
};

// A period far longer than any stall of a loaded machine, and bounds taken
// from a clock read on the right side of each call, so that these cannot fail
// by timing alone; each still catches the wrong behaviour after a 300 ms wait.
constexpr int LongPeriodMs = 60000;

void StandInTest::switchingOnARunningTimerKeepsItsPhase() {
    PhaseTimer timer(LongPeriodMs);
    timer.SetEnabled(true);
    QElapsedTimer sinceOn; // started after the timer, so it never runs ahead of it
    sinceOn.start();
    QVERIFY(timer.Enabled());
    QTest::qWait(300);
    timer.SetEnabled(true);
    // Read before the remaining time, so any delay between the two calls only makes remaining
    // smaller. After 300 ms the limit is 60000 - 300 + 1 = 59701, while a restarted timer would
    // report about 60000 and fail.
    const qint64 elapsed = sinceOn.elapsed();
    const int remaining = timer.RemainingMs();
    // A restart would put the next tick a full period away again.
    QVERIFY2(remaining <= LongPeriodMs - elapsed + 1,
             qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(remaining).arg(elapsed)));
}

void StandInTest::switchingOffDiscardsThePartPeriod() {
    PhaseTimer timer(LongPeriodMs);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    // -1 means the timer is off, as with QTimer::remainingTime; 0 would mean that a tick is due.
    QCOMPARE(timer.RemainingMs(), -1);
    QElapsedTimer sinceOn; // started before the timer, so it never lags behind it
    sinceOn.start();
    timer.SetEnabled(true);
    const int remaining = timer.RemainingMs();
    // Read after the remaining time, the other way round from the test above, because this limit
    // is a lower one: a delay only lowers it. With 2 ms gone it is 59997, while a timer that kept
    // its part period would report about 59700.
    const qint64 elapsed = sinceOn.elapsed();
    // Keeping the part already run would leave 300 ms less than a full period.
    QVERIFY2(remaining >= LongPeriodMs - elapsed - 1,
             qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(remaining).arg(elapsed)));
}

void StandInTest::timerTicks() {
    PhaseTimer timer(50);
    QSignalSpy ticks(&timer, &PhaseTimer::Tick);
    timer.SetEnabled(true);
    // Runs the event loop until the first tick and fails after 2000 ms, which is forty periods.
    QVERIFY(ticks.wait(2000));
    timer.SetEnabled(false);
    // Counted only after switching off, since more than one tick may have come by then. The 150 ms
    // wait that follows has room for three more periods.
    const auto count = ticks.count();
    QTest::qWait(150);
    QCOMPARE(ticks.count(), count);
}

void StandInTest::clickFromCodeReachesADisabledButton() {
    QPushButton button;
    button.setEnabled(false);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.click();
    QCOMPARE(clicks, 0); // Qt's own click ignores a disabled button
    PerformClick(&button);
    QCOMPARE(clicks, 1);
}

namespace {
// Runs check on the modal message box once it is open, then presses key on it.
std::unique_ptr<ModalWatch> OnNextBox(std::function<void(QMessageBox*)> check, Qt::Key key) {
    // The watch has to exist before the box opens, because Show does not return until the box is
    // closed. Callers must keep the result in a variable: dropped at once, it would be gone before
    // there is a box. check and key are captured by value, as this function has returned when they
    // are used.
    return std::make_unique<ModalWatch>([check, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            return; // the watchdog closes it, and the test sees that
        }
        // The check comes first, since the key normally closes the box.
        check(box);
        QTest::keyClick(box, key);
    });
}
QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) {
        texts << button->text();
    }
    // Sorted so that the order in which Qt lists the buttons does not matter. Expected lists must
    // be in code unit order: 取消 (U+53D6) comes before 确定 (U+786E).
    texts.sort();
    return texts;
}
} // namespace

void StandInTest::messageBoxButtonsAreChinese() {
    QtMessageService boxes;
    QStringList seen;
    QString caption;
    const auto watch = OnNextBox(
        [&](QMessageBox* box) {
            seen = ButtonTexts(box);
            caption = box->windowTitle();
        },
        Qt::Key_Return);
    // Return goes to the box and not to a certain button, so the result Ok also shows that Ok is
    // the default.
    QCOMPARE(boxes.Show(nullptr, "text", QStringLiteral("系统询问"), quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Ok);
    // Both flags count: the box must have been seen, and it must have been closed by the key and
    // not by the watchdog. Otherwise the values collected in the callback say nothing.
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QCOMPARE(seen, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    QCOMPARE(caption, QStringLiteral("系统询问"));

    // The second box overwrites seen. If its callback never ran, seen would still hold the two
    // texts of the first box and the last comparison would fail.
    const auto second =
        OnNextBox([&](QMessageBox* box) { seen = ButtonTexts(box); }, Qt::Key_Return);
    boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Warning, MessageButtons::Ok);
    QVERIFY(second->sawBox && !second->watchdogFired);
    QCOMPARE(seen, QStringList{QStringLiteral("确定")});
}

void StandInTest::messageBoxShowsItsIcon_data() {
    QTest::addColumn<quorvel::MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::newRow("information") << quorvel::MessageIcon::Information << QMessageBox::Information;
    QTest::newRow("warning") << quorvel::MessageIcon::Warning << QMessageBox::Warning;
    QTest::newRow("error") << quorvel::MessageIcon::Error << QMessageBox::Critical;
    QTest::newRow("question") << quorvel::MessageIcon::Question << QMessageBox::Question;
}

void StandInTest::messageBoxShowsItsIcon() {
    QFETCH(quorvel::MessageIcon, icon);
    QFETCH(QMessageBox::Icon, shown);
    QtMessageService boxes;
    // No row expects NoIcon, so the test cannot pass on a value that the callback never set.
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    const auto watch = OnNextBox([&](QMessageBox* box) { seen = box->icon(); }, Qt::Key_Return);
    boxes.Show(nullptr, "text", "caption", icon, MessageButtons::Ok);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QCOMPARE(seen, shown);
}

void StandInTest::boxIsWideEnoughForItsCaption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("success") << QStringLiteral("成功!") << QStringLiteral("正确");
    QTest::newRow("notice") << QStringLiteral("请输入数学表达式!") << QStringLiteral("提示");
    QTest::newRow("question") << QStringLiteral("是否要退出游戏?") << QStringLiteral("系统询问");
    // The text is a single digit, so the box can only get its width from the caption.
    QTest::newRow("long caption") << QStringLiteral("1")
                                  << QStringLiteral("一个很长很长的标题文字");
}

// The window manager drops a caption that does not fit beside the title
// bar's icon and buttons; the box must leave that room whatever its text.
void StandInTest::boxIsWideEnoughForItsCaption() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QtMessageService boxes;
    // The title bar's font is up to the window manager, so the application's font in bold serves
    // as the measure.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
    int width = 0;
    QString shownText;
    QStringList buttons;
    const auto watch = OnNextBox(
        [&](QMessageBox* box) {
            // Everything is copied out while the box is open, so nothing after Show needs the
            // pointer to it.
            width = box->width();
            shownText = box->text();
            buttons = ButtonTexts(box);
        },
        Qt::Key_Return);
    boxes.Show(nullptr, text, caption, quorvel::MessageIcon::Information, MessageButtons::Ok);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    // An icon and three title-bar buttons take about 100 pixels.
    QVERIFY2(
        width >= captionWidth + 100,
        qPrintable(QStringLiteral("%1 px for a caption of %2 px").arg(width).arg(captionWidth)));
    // The room must not be made by padding the text: it has to come back exactly as it was passed
    // in.
    QCOMPARE(shownText, text);
    QCOMPARE(buttons, QStringList{QStringLiteral("确定")});
}

void StandInTest::ctrlCCopiesTheBox() {
    QtMessageService boxes;
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    const auto watch =
        OnNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); },
                  Qt::Key_Return);
    QCOMPARE(boxes.Show(nullptr, QStringLiteral("(1+3)*8-8=24"), QStringLiteral("参考答案"),
                        quorvel::MessageIcon::Information, MessageButtons::OkCancel),
             MessageResult::Ok); // Ctrl+C leaves the box open
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    const QString line = QStringLiteral("---------------------------\n");
    // Rules stand before, between and after the caption, the text and the buttons. The buttons are
    // on one line, Ok first, with three blanks between them, not in the sorted order of
    // ButtonTexts.
    QCOMPARE(QGuiApplication::clipboard()->text(), line + QStringLiteral("参考答案\n") + line +
                                                       QStringLiteral("(1+3)*8-8=24\n") + line +
                                                       QStringLiteral("确定   取消\n") + line);
}

void StandInTest::dismissingAQuestionCountsAsCancel() {
    QtMessageService boxes;
    // Nothing to check on the box itself; only the result of Escape matters.
    const auto watch = OnNextBox([](QMessageBox*) {}, Qt::Key_Escape);
    QCOMPARE(boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Cancel);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
}

void StandInTest::errorReportShowsTheErrorAndReturns_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    // For a std::exception the text from what() follows the prefix and a colon. Any other thrown
    // value has no text to show, so the prefix stands alone.
    QTest::newRow("std::exception") << true << QStringLiteral("程序出错: disk on fire");
    QTest::newRow("anything else") << false << QStringLiteral("程序出错");
}

void StandInTest::errorReportShowsTheErrorAndReturns() {
    QFETCH(bool, standard);
    QFETCH(QString, text);
    QtMessageService boxes;
    // Guarded is not handed a message service, so the one it is to use is set here for the whole
    // program.
    MessageService::SetInstance(&boxes);
    QString shownText;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    const auto watch = OnNextBox(
        [&](QMessageBox* box) {
            shownText = box->text();
            caption = box->windowTitle();
            icon = box->icon();
        },
        Qt::Key_Return);
    Guarded(nullptr, [standard] {
        if (standard) {
            throw std::runtime_error("disk on fire");
        }
        // An int is not a std::exception, so only a catch-all handler stops it. If Guarded let it
        // through, the test would not reach its checks.
        throw 42;
    });
    // boxes is a local object, so the shared pointer to it must be cleared before the function
    // ends. This stands ahead of the checks because a failing QVERIFY returns at once.
    MessageService::SetInstance(nullptr);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QCOMPARE(shownText, text);
    QCOMPARE(caption, QStringLiteral("Tavolux"));
    QCOMPARE(icon, QMessageBox::Critical);
}

void StandInTest::editBoxContextMenuIsChinese() {
    // Must come before the menu is made, since the menu's texts are translated when its actions
    // are created.
    QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
    QLineEdit edit;
    // The caller has to delete this menu. Being declared after edit, it is destroyed first, while
    // the line edit still exists.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    // Only a part is looked for, because an action's text may also carry an access key and the
    // shortcut.
    QVERIFY2(texts.join(' ').contains(QStringLiteral("粘贴")), qPrintable(texts.join(' ')));
    QVERIFY2(texts.join(' ').contains(QStringLiteral("复制")), qPrintable(texts.join(' ')));
}

// The tests run in the order of their declarations, so the translations that
// editBoxContextMenuIsChinese installs come after all the other tests.
QTEST_MAIN(StandInTest)
#include "StandInTest.moc"
