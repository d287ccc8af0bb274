// The rules window: its fixed text and layout, and that closing only hides it.
#include "U_help.h"

#include "TestMain.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QtTest>

namespace {

// The seven lines as UTF-8 bytes: ASCII digits, letters, blanks, full stops
// after the line numbers and double quotes; full-width commas, brackets,
// exclamation mark and ideographic full stops.
const char RulesText[] = "1.点击\"开始游戏\"，游戏开始，系统将发出4张扑克牌。\n"
                         "2. 要求用户利用扑克牌显示的数字，通过加减乘除运算，\n"
                         "   以最快的速度得出24（可以使用括号），JQKA和\"王\"算做1。\n"
                         "   然后在文本框中写好表达式，接着点击\"计算\"按钮。\n"
                         "3.这时系统会计算输入表达式的结果，告诉用户是对还是错了。\n"
                         "  如果错了可以再次输入新的表达式， 重复上一步。\n"
                         "  直到您的表达式正确，这时系统会恭喜算对了！";

// The search goes by object name and type, so it gives null when no such child exists;
// rulesTextIsExact and controlsLayout check for that before they use the pointer.
QPlainTextEdit* MemoOf(TFrm_Help& help) {
    return help.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
}

QPushButton* ButtonOf(TFrm_Help& help) {
    return help.findChild<QPushButton*>(QStringLiteral("Button1"));
}

} // namespace

// Each test makes its own TFrm_Help, so that no place, caret or selection is carried from one test
// into the next. firstShowingIsCentred depends on this: it needs a window that has not been shown
// before.
class RulesWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void rulesTextIsExact();
    void controlsLayout();
    void typingChangesNothingButTextIsSelectable();
    void closingOnlyHides_data();
    void closingOnlyHides();
    void firstShowingIsCentred();
    void reshowingKeepsPlaceCaretAndSelection();
    void showingWhileVisibleOnlyRaises();
    void showingAMinimisedWindowRestoresIt();
    void applicationShortcutsStillReachTheMainWindow();
};

void RulesWindowTest::rulesTextIsExact() {
    TFrm_Help help;
    QPlainTextEdit* memo = MemoOf(help);
    QVERIFY(memo);
    // toPlainText joins the blocks with a newline, so this one comparison covers the words and the
    // line breaks. RulesText has no newline after its last line, which is why the count below is
    // seven and not eight.
    QCOMPARE(memo->toPlainText().toUtf8(), QByteArray(RulesText));
    QCOMPARE(memo->document()->blockCount(), 7);
    QCOMPARE(help.windowTitle().toUtf8(), QByteArray("游戏规则"));
    QVERIFY(help.isHidden()); // until F1
}

void RulesWindowTest::controlsLayout() {
    TFrm_Help help;
    QPlainTextEdit* memo = MemoOf(help);
    QPushButton* button = ButtonOf(help);
    QVERIFY(memo && button);

    // In the parent's coordinates the text box covers rows 0 to 303, and the button further down
    // starts at 308, four pixels below it.
    QCOMPARE(memo->geometry(), QRect(0, 0, 454, 304));
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // WidgetWidth sets where a line is wrapped and WordWrap that it breaks at word boundaries.
    // With both scroll bars off, text that did not wrap would run out of sight.
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->wordWrapMode(), QTextOption::WordWrap);
    // pixelSize gives -1 for a font whose size was set in points, so this also fails if the size
    // is set that way.
    QCOMPARE(memo->font().pixelSize(), 12);
    QCOMPARE(memo->font().family(), QStringLiteral("Arial"));
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::white));

    QCOMPARE(button->geometry(), QRect(184, 308, 75, 25));
    // The ampersand makes C the access key; the Alt+C row of closingOnlyHides needs it.
    QCOMPARE(button->text().toUtf8(), QByteArray("关闭(&C)"));
}

void RulesWindowTest::typingChangesNothingButTextIsSelectable() {
    TFrm_Help help;
    help.ShowAndBringToFront();
    // Qt reports no focus widget until the window is active, so the focus checks have to wait for
    // this.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QPlainTextEdit* memo = MemoOf(help);
    QCOMPARE(QApplication::focusWidget(), memo);
    // Tab has to leave the text box instead of acting as text input. The second Tab comes back
    // from the button, so these two controls are the whole focus chain.
    QTest::keyClick(memo, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ButtonOf(help));
    QTest::keyClick(ButtonOf(help), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), memo);

    QTest::keyClicks(memo, QStringLiteral("abc 24"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClick(memo, Qt::Key_Backspace);
    QTest::keyClick(memo, Qt::Key_Delete);
    QTest::keyClick(memo, Qt::Key_X, Qt::ControlModifier);
    // The clipboard is filled first, so that a paste that got through would add a visible word.
    // With an empty clipboard the check would prove nothing.
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText().toUtf8(), QByteArray(RulesText));

    // Selecting works both with the keyboard and from code.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    // From the start of the text, two steps to the right with Shift held select the first two
    // characters, \"1\" and the full stop.
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("1."));
    QVERIFY(memo->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    // selectedText has U+2029 where toPlainText has a newline, so the strings differ; each break
    // is one character in both, and the sizes can be compared.
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
}

void RulesWindowTest::closingOnlyHides_data() {
    // The name picks the branch in closingOnlyHides. One that is not tested for there ends up as
    // Space on the button, so a new way of closing needs its own case as well as a row.
    QTest::addColumn<QString>("how");
    QTest::newRow("button click") << QStringLiteral("click");
    QTest::newRow("Alt+C in the text") << QStringLiteral("alt+c");
    QTest::newRow("C on the button") << QStringLiteral("c");
    QTest::newRow("Enter on the button") << QStringLiteral("enter");
    QTest::newRow("Space on the button") << QStringLiteral("space");
    QTest::newRow("title bar close") << QStringLiteral("close");
}

void RulesWindowTest::closingOnlyHides() {
    QFETCH(QString, how);
    // Made on the heap because a window that deletes itself on closing must be able to do so here;
    // the QPointer then turns null, and the test sees it.
    auto* help = new TFrm_Help;
    QPointer<TFrm_Help> guard(help);
    help->ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QPlainTextEdit* memo = MemoOf(*help);
    QPushButton* button = ButtonOf(*help);

    if (how == QLatin1String("click")) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else if (how == QLatin1String("alt+c")) {
        QTest::keyClick(memo, Qt::Key_C, Qt::AltModifier);
    } else if (how == QLatin1String("close")) {
        // close returns false if the window refuses the close event, so hiding must not be done by
        // rejecting it.
        QVERIFY(help->close());
    } else {
        button->setFocus();
        const Qt::Key key = how == QLatin1String("c")       ? Qt::Key_C
                            : how == QLatin1String("enter") ? Qt::Key_Return
                                                            : Qt::Key_Space;
        QTest::keyClick(button, key);
    }
    // An access key presses the button with a short animation: wait for it.
    QTRY_VERIFY(help->isHidden());
    // deleteLater only posts an event. Handling such events now makes a pending deletion happen
    // before guard is read; otherwise guard could still be set for a window about to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard);
    QCOMPARE(memo->toPlainText().toUtf8(), QByteArray(RulesText));
    delete help;
}

void RulesWindowTest::firstShowingIsCentred() {
    TFrm_Help help;
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QPoint screenCentre = help.screen()->availableGeometry().center();
    // One pixel over both axes together is allowed for whole-number rounding: a rectangle 454 wide
    // from x = 0 ends at 453, and its centre is given as 226, not 226.5.
    QVERIFY2(
        (help.geometry().center() - screenCentre).manhattanLength() <= 1,
        qPrintable(
            QStringLiteral("window at %1,%2").arg(help.geometry().x()).arg(help.geometry().y())));
}

void RulesWindowTest::reshowingKeepsPlaceCaretAndSelection() {
    TFrm_Help help;
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // A place near the corner, so that centring the window again on the second showing would be
    // noticed.
    const QPoint movedTo = help.screen()->availableGeometry().topLeft() + QPoint(37, 45);
    help.move(movedTo);
    QTRY_COMPARE(help.pos(), movedTo);

    QPlainTextEdit* memo = MemoOf(help);
    QTextCursor cursor = memo->textCursor();
    // The first call puts anchor and caret at 10, the second moves only the caret to 14. Four
    // characters are selected, and the two ends can be told apart afterwards.
    cursor.setPosition(10);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);

    QTest::mouseClick(ButtonOf(help), Qt::LeftButton);
    QVERIFY(help.isHidden());
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(&help));

    QCOMPARE(help.pos(), movedTo);
    QCOMPARE(memo->textCursor().anchor(), 10);
    QCOMPARE(memo->textCursor().position(), 14);
}

void RulesWindowTest::showingWhileVisibleOnlyRaises() {
    TFrm_Help help;
    QWidget other;
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QPoint movedTo = help.screen()->availableGeometry().topLeft() + QPoint(20, 30);
    help.move(movedTo);
    QTRY_COMPARE(help.pos(), movedTo);

    other.show();
    other.activateWindow();
    // Without this wait the rules window might still be the active one, and the check after the
    // next showing would pass even if nothing had been raised.
    QVERIFY(QTest::qWaitForWindowActive(&other));

    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QVERIFY(help.isVisible());
    QCOMPARE(help.pos(), movedTo); // not centred again
}

// F1 on a minimised rules window must bring it back, not leave it an icon.
void RulesWindowTest::showingAMinimisedWindowRestoresIt() {
    TFrm_Help help;
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    help.showMinimized();
    QTRY_VERIFY(help.windowState() & Qt::WindowMinimized);
    help.ShowAndBringToFront();
    QVERIFY(help.isVisible());
    // Qt counts a minimised window as visible, so isVisible alone would not show that it was
    // restored.
    QVERIFY(!(help.windowState() & Qt::WindowMinimized));
}

void RulesWindowTest::applicationShortcutsStillReachTheMainWindow() {
    // The main window's F1 and F2 are application-wide shortcuts; neither the
    // text box nor the button may take those keys for themselves.
    QWidget mainWindow;
    int f1 = 0;
    int f2 = 0;
    auto* rules = new QShortcut(QKeySequence(Qt::Key_F1), &mainWindow);
    auto* deal = new QShortcut(QKeySequence(Qt::Key_F2), &mainWindow);
    // The default context works only while the shortcut's own window is active. Here the rules
    // window is active, so both must be application-wide.
    rules->setContext(Qt::ApplicationShortcut);
    deal->setContext(Qt::ApplicationShortcut);
    connect(rules, &QShortcut::activated, this, [&f1] { ++f1; });
    connect(deal, &QShortcut::activated, this, [&f2] { ++f2; });
    // Qt ignores a shortcut whose parent widget is hidden, so this window has to be shown before
    // the keys are sent.
    mainWindow.show();

    TFrm_Help help;
    help.ShowAndBringToFront();
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(MemoOf(help), Qt::Key_F1);
    QTest::keyClick(MemoOf(help), Qt::Key_F2);
    ButtonOf(help)->setFocus();
    QTest::keyClick(ButtonOf(help), Qt::Key_F1);
    QTest::keyClick(ButtonOf(help), Qt::Key_F2);

    // Two each: one press in the text box and one on the button. A key taken by either control, or
    // a second shortcut on the same key, would leave a count short.
    QCOMPARE(f1, 2);
    QCOMPARE(f2, 2);
    QVERIFY(help.isVisible());
}

QUORVEL_TEST_MAIN(RulesWindowTest)
#include "RulesWindowTest.moc"
