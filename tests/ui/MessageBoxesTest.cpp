// The message boxes (text, caption, icon, OK or OK and Cancel) and the
// program's default error report, which shows an escaped error in one.
#include "MessageBoxes.h"
#include "ErrorReport.h"
#include "ModalWatch.h"
#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QMessageBox>
#include <QtTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace quorvel;

// Drives real message boxes from outside: each box test creates a watch, makes the blocking call
// that opens the box, and checks afterwards what the watch read while it was open. The watch has
// to exist before that call, because its work runs inside the event loop in which the box waits.
// The tests share no fixture; the lambdas write into locals of the test, which outlive the box.
// Registering the icon type here lets it be a column of the data tables.
Q_DECLARE_METATYPE(quorvel::MessageIcon)

namespace {
// Runs check on the modal message box once it is open, then presses key on it.
std::unique_ptr<ModalWatch> OnNextBox(std::function<void(QMessageBox*)> check, Qt::Key key) {
    // On the heap because the watch is a QObject, which cannot be copied or moved, and its timers
    // hold its address. The caller must keep the result until the box has closed, since destroying
    // it cancels both timers.
    return std::make_unique<ModalWatch>([check, key](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            return; // the watchdog closes it, and the test sees that
        }
        check(box);
        // Pressed after check, so that check still sees an open box; this key is what lets the
        // blocked call return.
        QTest::keyClick(box, key);
    });
}
} // namespace

// Qt Test runs the private slots as tests, except those ending in _data: such a slot fills a
// table, and the test of the same name runs once for each row.
class MessageBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void messageBoxButtonsAreChinese();
    void messageBoxShowsItsIcon_data();
    void messageBoxShowsItsIcon();
    void boxIsWideEnoughForItsCaption_data();
    void boxIsWideEnoughForItsCaption();
    void ctrlCCopiesTheBox();
    void dismissingAQuestionCountsAsCancel();
    void errorReportShowsTheErrorAndReturns_data();
    void errorReportShowsTheErrorAndReturns();
};

void MessageBoxesTest::messageBoxButtonsAreChinese() {
    QtMessageService boxes;
    QStringList seen;
    QString caption;
    const auto watch = OnNextBox(
        [&](QMessageBox* box) {
            seen = ButtonTexts(box);
            caption = box->windowTitle();
        },
        Qt::Key_Return);
    // Return has to choose OK although Cancel is offered too. By the time the call returns, seen
    // and caption are filled.
    QCOMPARE(boxes.Show(nullptr, "text", QStringLiteral("系统询问"), quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Ok);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    // ButtonTexts sorts by character code, U+53D6 before U+786E, so Cancel comes first here
    // whatever the order on screen.
    QCOMPARE(seen, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    QCOMPARE(caption, QStringLiteral("系统询问"));

    // The first watch has already acted on its box and does not act again, so this box needs a
    // watch of its own.
    const auto second =
        OnNextBox([&](QMessageBox* box) { seen = ButtonTexts(box); }, Qt::Key_Return);
    boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Warning, MessageButtons::Ok);
    QVERIFY(second->sawBox && !second->watchdogFired);
    QCOMPARE(seen, QStringList{QStringLiteral("确定")});
}

void MessageBoxesTest::messageBoxShowsItsIcon_data() {
    QTest::addColumn<quorvel::MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("shown");
    QTest::newRow("information") << quorvel::MessageIcon::Information << QMessageBox::Information;
    QTest::newRow("warning") << quorvel::MessageIcon::Warning << QMessageBox::Warning;
    QTest::newRow("error") << quorvel::MessageIcon::Error << QMessageBox::Critical;
    QTest::newRow("question") << quorvel::MessageIcon::Question << QMessageBox::Question;
}

void MessageBoxesTest::messageBoxShowsItsIcon() {
    QFETCH(quorvel::MessageIcon, icon);
    QFETCH(QMessageBox::Icon, shown);
    QtMessageService boxes;
    // No row expects NoIcon, so a box whose icon was never read cannot match.
    QMessageBox::Icon seen = QMessageBox::NoIcon;
    const auto watch = OnNextBox([&](QMessageBox* box) { seen = box->icon(); }, Qt::Key_Return);
    boxes.Show(nullptr, "text", "caption", icon, MessageButtons::Ok);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QCOMPARE(seen, shown);
}

void MessageBoxesTest::boxIsWideEnoughForItsCaption_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("success") << QStringLiteral("成功!") << QStringLiteral("正确");
    QTest::newRow("notice") << QStringLiteral("请输入数学表达式!") << QStringLiteral("提示");
    QTest::newRow("question") << QStringLiteral("是否要退出游戏?") << QStringLiteral("系统询问");
    // With a text of one character, the width has to come from the caption.
    QTest::newRow("long caption") << QStringLiteral("1")
                                  << QStringLiteral("一个很长很长的标题文字");
    // The Chinese font has no bold face: only a Latin caption shows whether
    // the room is measured in bold.
    QTest::newRow("program error") << QStringLiteral("程序出错") << QStringLiteral("Tavolux");
    QTest::newRow("long Latin caption")
        << QStringLiteral("1") << QStringLiteral("Quorvel: the program met an error");
}

// The window manager drops a caption that does not fit beside the title
// bar's icon and buttons; the box must leave that room whatever its text.

void MessageBoxesTest::boxIsWideEnoughForItsCaption() {
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QtMessageService boxes;
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
    int width = 0;
    QString shownText;
    QStringList buttons;
    const auto watch = OnNextBox(
        [&](QMessageBox* box) {
            // The width inside the layout's margins, so the margins do not count towards the
            // caption's room.
            width = box->layout()->contentsRect().width();
            shownText = box->text();
            buttons = ButtonTexts(box);
        },
        Qt::Key_Return);
    boxes.Show(nullptr, text, caption, quorvel::MessageIcon::Information, MessageButtons::Ok);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QVERIFY2(
        width >= captionWidth + TitleBarReserve,
        qPrintable(QStringLiteral("%1 px for a caption of %2 px").arg(width).arg(captionWidth)));
    // The room must not be gained by padding the text or adding a button.
    QCOMPARE(shownText, text);
    QCOMPARE(buttons, QStringList{QStringLiteral("确定")});
}

void MessageBoxesTest::ctrlCCopiesTheBox() {
    QtMessageService boxes;
    // Text left from before must not pass for the box's copy.
    QGuiApplication::clipboard()->clear();
    // Two keys in turn: Ctrl+C while the box is open, then Return from OnNextBox to close it.
    const auto watch =
        OnNextBox([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); },
                  Qt::Key_Return);
    QCOMPARE(boxes.Show(nullptr, QStringLiteral("(1+3)*8-8=24"), QStringLiteral("参考答案"),
                        quorvel::MessageIcon::Information, MessageButtons::OkCancel),
             MessageResult::Ok); // Ctrl+C leaves the box open
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    const QString line = QStringLiteral("---------------------------\n");
    // Caption, text and buttons, each between dashed lines, with a dashed line and a newline at
    // the end. The buttons stand in the order OK, Cancel, three spaces apart.
    QCOMPARE(QGuiApplication::clipboard()->text(), line + QStringLiteral("参考答案\n") + line +
                                                       QStringLiteral("(1+3)*8-8=24\n") + line +
                                                       QStringLiteral("确定   取消\n") + line);
}

void MessageBoxesTest::dismissingAQuestionCountsAsCancel() {
    QtMessageService boxes;
    // Nothing to read here; only the result of Escape matters.
    const auto watch = OnNextBox([](QMessageBox*) {}, Qt::Key_Escape);
    QCOMPARE(boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Cancel);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
}

void MessageBoxesTest::errorReportShowsTheErrorAndReturns_data() {
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("text");
    // The exception's what() follows the fixed words after a colon; a thrown value of another type
    // leaves the words alone.
    QTest::newRow("std::exception") << true << QStringLiteral("程序出错: disk on fire");
    QTest::newRow("anything else") << false << QStringLiteral("程序出错");
}

void MessageBoxesTest::errorReportShowsTheErrorAndReturns() {
    QFETCH(bool, standard);
    QFETCH(QString, text);
    QtMessageService boxes;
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
        // An int is not a std::exception, so there is no message to show.
        throw 42;
    });
    // Reset before the checks, as a failing QVERIFY or QCOMPARE returns at once and would leave
    // the service pointing at a destroyed local. Getting here at all shows that Guarded let
    // neither throw through.
    MessageService::SetInstance(nullptr);
    QVERIFY(watch->sawBox && !watch->watchdogFired);
    QCOMPARE(shownText, text);
    QCOMPARE(caption, QStringLiteral("Tavolux"));
    QCOMPARE(icon, QMessageBox::Critical);
}

QUORVEL_TEST_MAIN(MessageBoxesTest)
#include "MessageBoxesTest.moc"
