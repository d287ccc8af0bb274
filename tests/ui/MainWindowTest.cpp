// The main window on the offscreen platform: deals, the answer check's
// verdicts, the seconds count, the character filter, Enter, the menu and the
// close confirmation.
#include "CardPictures.h"
#include "ModalWatch.h"
#include "TestGame.h"
#include "TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QtTest>

#include <algorithm>
#include <iterator>

using namespace quorvel;

using quorvel::MessageIcon;

namespace {

// Drives the main window by key events, clicks, menu actions and a few direct calls, then checks
// the labels, pictures, cards, seconds count and message boxes. Each test builds its own TestGame,
// so no deal, count or recorded box reaches the next test. Cards to come are queued on g.random,
// time is moved by g.timer->Advance, and opened boxes are collected in g.boxes.shown, with
// g.boxes.whileOpen called while one is open. Queued cards, the box's answer and whileOpen must be
// set before the action that uses them, and tests of focus or shortcuts first show the window and
// wait until it is active.
const QString NotDealt = QStringLiteral("您输入的数至少有一个不是系统所发4张扑克中的一个");
const QString InputError = QStringLiteral("您的输入有误");
const QString Warning = QStringLiteral("请输入合法字符!");

// What a card place shows.
QImage Picture(const QLabel* box) {
    // Both this and Shown convert to the same format, because QImage takes two images of different
    // formats as unequal even when they look alike.
    return box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Picture n as a card place shows it, stretched to the place's 140 x 190.
QImage Shown(int pictureNumber) {
    // Picture 100 is the card back, and a card of value v has picture 100 + v, so a king (13) is
    // picture 113. The stretching itself is tested apart, in cardsAreStretchedPixelForPixel,
    // against the unstretched picture.
    return StretchPixelForPixel(LoadCardPicture(pictureNumber).toImage(), QSize(140, 190))
        .convertToFormat(QImage::Format_RGB32);
}

// The values stand in the order of CardsField, so the first belongs to Image1. The parentheses
// around the braced list also keep its commas from splitting the arguments of QCOMPARE.
quorvel::CardValues Values(std::initializer_list<int> v) {
    return quorvel::CardValues(v.begin(), v.end());
}

} // namespace

// Lets addColumn and QFETCH carry the type through a QVariant; the data-driven tests for verdicts
// and hints don't compile without it.
Q_DECLARE_METATYPE(quorvel::CardValues)
Q_DECLARE_METATYPE(quorvel::MessageIcon)

class MainWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void startsWithCardBacksAndNoGame();
    void dealShowsEachValueInItsPlace();
    void verdicts_data();
    void verdicts();
    void timerIsOffWhileAVerdictIsOpen();
    void emptyExpressionLeavesTheTimerRunning();
    void checkBeforeTheFirstDealStartsTheCount();
    void startButtonSetsCaptionsAndClearsTheBox();
    void menuDealLeavesCaptionsAndText();
    void timerPhases_data();
    void timerPhases();
    void menuItemClickRunsOnlyWhileEnabled();
    void filterIsOffBeforeTheFirstDeal();
    void filterRefusesEachInvalidCharacterWithOneWarning();
    void filterRefusesCtrlVButContextMenuPastes();
    void enterRunsCalculateAndEmptyBoxDoesNothing();
    void shortcutsWorkFromTheExpressionBox();
    void aboutHasAltA();
    void closeAsksAndCancelKeepsTheGame();
    void closeWithOkCloses();
    void exceptionInAHandlerIsReportedAndTheGameGoesOn();
    void exceptionInTheDealAfterARightAnswerIsAnInputError();
    void hintBeforeTheFirstDealAsksForADeal();
    void hintWalksThroughEveryAnswer_data();
    void hintWalksThroughEveryAnswer();
    void hintOfADealThatCannotBeMade();
    void everyDealStartsTheHintOver_data();
    void everyDealStartsTheHintOver();
    void hintAfterAWrongAnswerSeesTheSameDeal();
    void validKeysAreTheOnlyBytesTheFilterTakes();
    void tabMovesTheFocusAndNeverReachesTheFilter();
    void enterPressesTheFocusedButton();
    void everyCharacterOfAKeyEventIsFiltered_data();
    void everyCharacterOfAKeyEventIsFiltered();
    void inputMethodTextPassesTheFilter();
    void cardsAreStretchedPixelForPixel();
    void layoutMatchesTheDesign();
    void screenReadersHearTheCards();
};

void MainWindowTest::startsWithCardBacksAndNoGame() {
    TestGame g;
    const QImage back = Shown(100);
    for (QLabel* box : {g.ui->Image1, g.ui->Image2, g.ui->Image3, g.ui->Image4}) {
        QCOMPARE(Picture(box), back);
    }
    QCOMPARE(g.ui->Lab_Time->text(), QStringLiteral("0"));
    QVERIFY(!g.ui->Btn_Calc->isEnabled());
    // An empty card list is how the window stands before its first deal; the hint and filter tests
    // start from this state too.
    QVERIFY(g.window->CardsField().empty());
    QVERIFY(!g.timer->Enabled());
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("开始游戏"));
    QCOMPARE(g.ui->N_Start->text(), QStringLiteral("开始游戏(F2)"));
    QCOMPARE(g.ui->N_GameRu->text(), QStringLiteral("游戏规则(F1)"));
    QCOMPARE(g.window->windowTitle(), QStringLiteral("Tavolux"));
}

void MainWindowTest::dealShowsEachValueInItsPlace() {
    TestGame g;
    g.Deal({1, 13, 7, 7});
    QCOMPARE(g.window->CardsField(), Values({1, 13, 7, 7}));
    // Each deal seeds the random source once: the count is 1 here and 2 after the second deal
    // below.
    QCOMPARE(g.random->reseeds, 1);
    // Cards[0] is the rightmost box, Cards[3] the leftmost.
    QCOMPARE(Picture(g.ui->Image1), Shown(101));
    QCOMPARE(Picture(g.ui->Image2), Shown(113));
    QCOMPARE(Picture(g.ui->Image3), Shown(107));
    // The value alone decides the picture, suit included, so the two sevens must look exactly
    // alike.
    QCOMPARE(Picture(g.ui->Image4), Picture(g.ui->Image3));
    QVERIFY(g.ui->Image1->x() > g.ui->Image4->x());
    QVERIFY(g.ui->Btn_Calc->isEnabled());
    QVERIFY(g.timer->Enabled());
    g.Deal({2, 2, 2, 2});
    QCOMPARE(g.random->reseeds, 2);
}

// What the window does with each kind of verdict (the rules that decide the
// verdict are the answer check's own tests): the box, the timer afterwards,
// the expression box, and a new deal after a right answer.
void MainWindowTest::verdicts_data() {
    QTest::addColumn<QString>("expression"); // with the cards 1 2 3 4
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<quorvel::MessageIcon>("icon");
    QTest::addColumn<bool>("dealtAgain");

    const auto error = QStringLiteral("错误");
    QTest::newRow("right") << "1*2*3*4" << QStringLiteral("成功!") << QStringLiteral("正确")
                           << MessageIcon::Information << true;
    // 1+2+3+4 uses each dealt card but makes 10, and the message names that result.
    QTest::newRow("wrong value") << "1+2+3+4" << QStringLiteral("您输入的表达式的计算结果为10!")
                                 << error << MessageIcon::Error << false;
    QTest::newRow("not dealt") << "1+2+3+5" << NotDealt << error << MessageIcon::Error << false;
    // An input error from the number check and one from the evaluator.
    QTest::newRow("one number") << "24" << InputError << error << MessageIcon::Warning << false;
    // This expression uses 2 twice and leaves out 1, yet the row expects the input error and not
    // the verdict for numbers that weren't dealt.
    QTest::newRow("by zero") << "4/(2-2)*3" << InputError << error << MessageIcon::Warning << false;
}

void MainWindowTest::verdicts() {
    QFETCH(QString, expression);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(quorvel::MessageIcon, icon);
    QFETCH(bool, dealtAgain);

    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.timer->Advance(5000);
    // Queued for every row, but only a right answer draws them. Four nines on the table therefore
    // prove a new deal, and picture 101 still in Image1 proves that there was none.
    g.random->Queue({9, 9, 9, 9});
    g.Calculate(expression);

    QCOMPARE(g.boxes.shown.size(), size_t(1));
    const ShownMessage& box = g.boxes.shown.front();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, MessageButtons::Ok);
    // Holds for every row: whatever the verdict, the count runs again once the box is closed.
    QVERIFY(g.timer->Enabled());
    if (dealtAgain) {
        QCOMPARE(g.window->CardsField(), Values({9, 9, 9, 9}));
        QCOMPARE(Picture(g.ui->Image1), Shown(109));
        QCOMPARE(g.ui->E_Point->text(), QString());
        QCOMPARE(g.window->SecondsUsed(), 0);
    } else {
        QCOMPARE(Picture(g.ui->Image1), Shown(101));
        QCOMPARE(g.ui->E_Point->text(), expression);
        // The 5000 ms advanced before the check survive a wrong answer as five seconds; only the
        // new deal after a right one sets the count to 0.
        QCOMPARE(g.window->SecondsUsed(), 5);
    }
}

void MainWindowTest::timerIsOffWhileAVerdictIsOpen() {
    for (const char* expression : {"1*2*3*4", "1+2+3+4", "1+2+3+5", "24"}) {
        TestGame g;
        g.Deal({1, 2, 3, 4});
        // Starts as true so that an expression which opens no box at all fails the test as well.
        bool timerOn = true;
        g.boxes.whileOpen = [&](const ShownMessage&) { timerOn = g.timer->Enabled(); };
        g.Calculate(QString::fromLatin1(expression));
        QVERIFY2(!timerOn, expression);
    }
}

void MainWindowTest::emptyExpressionLeavesTheTimerRunning() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.timer->Advance(300);
    int ticksWhileOpen = 0;
    g.boxes.whileOpen = [&](const ShownMessage&) {
        // The timer keeps running behind this box, unlike behind a verdict. 300 + 2000 = 2300 ms
        // give ticks at 1000 and 2000, which leaves 700 ms until the third. Had the timer been
        // restarted when the box closed, 1000 ms would remain.
        g.timer->Advance(2000);
        ticksWhileOpen = g.window->SecondsUsed();
    };
    g.Calculate(QString());
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("请输入数学表达式!"));
    QCOMPARE(g.boxes.shown[0].caption, QStringLiteral("提示"));
    QCOMPARE(g.boxes.shown[0].icon, MessageIcon::Information);
    QCOMPARE(ticksWhileOpen, 2);
    QVERIFY(g.timer->Enabled());
    QCOMPARE(g.timer->RemainingMs(), 700); // the phase was kept
}

void MainWindowTest::checkBeforeTheFirstDealStartsTheCount() {
    TestGame g;
    g.ui->E_Point->setText(QStringLiteral("1+2+3+4"));
    // Goes through Return in the box because Btn_Calc is disabled until the first deal. The check
    // runs all the same, and with no cards dealt even a well-formed expression is an input error.
    QTest::keyClick(g.ui->E_Point, Qt::Key_Return);
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, InputError);
    QVERIFY(g.timer->Enabled());
    // Three ticks, and 400 ms of the fourth second are already gone when the deal below comes.
    g.timer->Advance(3400);
    QCOMPARE(g.ui->Lab_Time->text(), QStringLiteral("3"));
    // The first deal sets the count back without restarting the second.
    g.Deal({1, 2, 3, 4});
    QCOMPARE(g.window->SecondsUsed(), 0);
    // The label is written by the tick, not by the deal, so it shows the old 3 while the count is
    // already 0.
    QCOMPARE(g.ui->Lab_Time->text(), QStringLiteral("3"));
    // These 600 ms complete the second that had begun before the deal. The count goes from 0 to 1
    // and the label from 3 straight to 1, so the 0 is never shown.
    g.timer->Advance(600);
    QCOMPARE(g.ui->Lab_Time->text(), QStringLiteral("1"));
}

void MainWindowTest::startButtonSetsCaptionsAndClearsTheBox() {
    // Twelve values for three deals of four, drawn in this order: the first click, the menu item,
    // then the second click.
    TestGame g({5, 6, 7, 8, 1, 1, 1, 1, 2, 2, 2, 2});
    g.ui->E_Point->setText(QStringLiteral("typed"));
    QTest::mouseClick(g.ui->But_ReSet, Qt::LeftButton);
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("重新发牌"));
    QCOMPARE(g.ui->N_Start->text(), QStringLiteral("重新游戏"));
    QCOMPARE(g.ui->E_Point->text(), QString());
    // Later deals by the menu item keep the new captions; F2 still deals.
    g.ui->N_Start->trigger();
    QCOMPARE(g.window->CardsField(), Values({1, 1, 1, 1}));
    QCOMPARE(g.ui->N_Start->text(), QStringLiteral("重新游戏"));
    // The new caption no longer names F2, so the shortcut is checked apart from the text.
    QCOMPARE(g.ui->N_Start->shortcut(), QKeySequence(Qt::Key_F2));
    QTest::mouseClick(g.ui->But_ReSet, Qt::LeftButton);
    QCOMPARE(g.window->CardsField(), Values({2, 2, 2, 2}));
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("重新发牌"));
}

void MainWindowTest::menuDealLeavesCaptionsAndText() {
    TestGame g({5, 6, 7, 8});
    g.ui->E_Point->setText(QStringLiteral("abc"));
    // The menu item only deals. Changing the two captions and emptying the expression box belong
    // to the button, so all three must be as before here.
    g.ui->N_Start->trigger();
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("abc"));
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("开始游戏"));
    QCOMPARE(g.ui->N_Start->text(), QStringLiteral("开始游戏(F2)"));
}

// A redeal keeps the running second; a check switches the timer off, so
// that after it the first tick comes a full second after its box closed,
// and the seconds the box was open are not counted.
void MainWindowTest::timerPhases_data() {
    QTest::addColumn<int>("beforeMs"); // counted after the deal of 1 2 3 4
    QTest::addColumn<QString>("act");  // "deal", or the expression calculated
    QTest::addColumn<int>("label");    // the count shown until the next tick
    QTest::addColumn<int>("tickMs");   // when the next tick comes
    QTest::addColumn<int>("next");     // what it shows
    // After 57400 ms the label is 57 and 400 ms of the next second are gone. A redeal leaves the
    // timer alone, so the tick comes after 600 ms, and it shows 1 because the deal set the count
    // to 0.
    QTest::newRow("redeal") << 57 * 1000 + 400 << "deal" << 57 << 600 << 1;
    // The check drops the half second already begun and starts a full one after its box. The new
    // deal has reset the count, so the next tick shows 1.
    QTest::newRow("right") << 23 * 1000 + 500 << "1*2*3*4" << 23 << 1000 << 1;
    // The begun 700 ms are dropped here too, but without a new deal the count goes on from 10 to
    // 11.
    QTest::newRow("wrong") << 10 * 1000 + 700 << "1+2+3+4" << 10 << 1000 << 11;
}

void MainWindowTest::timerPhases() {
    QFETCH(int, beforeMs);
    QFETCH(QString, act);
    QFETCH(int, label);
    QFETCH(int, tickMs);
    QFETCH(int, next);
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.timer->Advance(beforeMs);
    QCOMPARE(g.ui->Lab_Time->text(), QString::number(label));
    // If the timer still ran behind the box, these five seconds would change the label or the next
    // tick. The "deal" row opens no box and never gets here.
    g.boxes.whileOpen = [&](const ShownMessage&) { g.timer->Advance(5000); };
    if (act == QLatin1String("deal")) {
        g.Deal({4, 3, 2, 1});
    } else {
        g.Calculate(act);
    }
    QCOMPARE(g.ui->Lab_Time->text(), QString::number(label));
    // One millisecond short of the expected tick nothing may change, and the last millisecond must
    // bring it. Together the two steps pin the tick to an exact time, neither early nor late.
    g.timer->Advance(tickMs - 1);
    QCOMPARE(g.ui->Lab_Time->text(), QString::number(label));
    g.timer->Advance(1);
    QCOMPARE(g.ui->Lab_Time->text(), QString::number(next));
}

void MainWindowTest::menuItemClickRunsOnlyWhileEnabled() {
    TestGame g({5, 6, 7, 8});
    g.ui->N_Start->setEnabled(false);
    // The button deals through the menu item. With that item disabled the button still changes its
    // caption but deals no cards.
    QTest::mouseClick(g.ui->But_ReSet, Qt::LeftButton);
    QVERIFY(g.window->CardsField().empty());
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("重新发牌"));
    g.ui->N_Start->setEnabled(true);
    QTest::mouseClick(g.ui->But_ReSet, Qt::LeftButton);
    // The second click gets the first four queued values, so the click on the disabled item drew
    // none.
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
}

void MainWindowTest::filterIsOffBeforeTheFirstDeal() {
    TestGame g;
    QTest::keyClicks(g.ui->E_Point, QStringLiteral("a b.^="));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("a b.^="));
    QVERIFY(g.boxes.shown.empty());
}

void MainWindowTest::filterRefusesEachInvalidCharacterWithOneWarning() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    QTest::keyClicks(g.ui->E_Point, QStringLiteral("(1+2)*3-4/1"));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("(1+2)*3-4/1"));
    // Backspace reaches the filter as a character like the others and is one of those it accepts.
    QTest::keyClick(g.ui->E_Point, Qt::Key_Backspace);
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("(1+2)*3-4/"));
    QVERIFY(g.boxes.shown.empty());

    QTest::keyClicks(g.ui->E_Point, QStringLiteral(" .^=aZ"));
    // Escape carries a control character as its text, so the filter refuses it too. With the six
    // characters typed above that makes seven warnings.
    QTest::keyClick(g.ui->E_Point, Qt::Key_Escape);
    QCOMPARE(g.boxes.shown.size(), size_t(7));
    for (const ShownMessage& box : g.boxes.shown) {
        QCOMPARE(box.text, Warning);
        QCOMPARE(box.caption, QStringLiteral("系统提示"));
        QCOMPARE(box.icon, MessageIcon::Warning);
    }
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("(1+2)*3-4/"));
    // Keys that type nothing never reach the filter.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Left, Qt::Key_Delete}) {
        // The text is "(1+2)*3-4/" here. Home and End move the cursor to the start and back to the
        // end, Left puts it before the slash, and Delete removes the slash, without a warning.
        QTest::keyClick(g.ui->E_Point, key);
    }
    QCOMPARE(g.boxes.shown.size(), size_t(7));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("(1+2)*3-4"));
}

void MainWindowTest::filterRefusesCtrlVButContextMenuPastes() {
    TestGame g;
    QApplication::clipboard()->setText(QStringLiteral("7+7"));
    QTest::keyClick(g.ui->E_Point, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("7+7")); // the filter is off yet
    g.ui->E_Point->clear();

    g.Deal({1, 2, 3, 4});
    // The same keys that pasted before the deal are now refused as one key press: one warning, and
    // nothing of the clipboard's text gets in.
    QTest::keyClick(g.ui->E_Point, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(g.ui->E_Point->text(), QString());
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, Warning);

    // The context menu's paste does not pass the filter.
    QApplication::clipboard()->setText(QStringLiteral("x y"));
    std::unique_ptr<QMenu> menu(g.ui->E_Point->createStandardContextMenu());
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // Qt's own texts may be installed in either language, so the item is looked up by both
        // names.
        if (action->text().contains(QStringLiteral("粘贴")) || action->text().contains("Paste")) {
            paste = action;
        }
    }
    // Stops the test here if neither name matched; the next line would otherwise use a null
    // pointer.
    QVERIFY(paste);
    paste->trigger();
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("x y"));
    QCOMPARE(g.boxes.shown.size(), size_t(1));
}

void MainWindowTest::enterRunsCalculateAndEmptyBoxDoesNothing() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    // With an empty box Enter is silent, while a click on Btn_Calc with an empty box asks for an
    // expression, as the exception test below shows.
    QTest::keyClick(g.ui->E_Point, Qt::Key_Return);
    QVERIFY(g.boxes.shown.empty());
    QTest::keyClicks(g.ui->E_Point, QStringLiteral("1+2+3+4"));
    // The keypad's Enter counts like Return, and Shift held down makes no difference.
    QTest::keyClick(g.ui->E_Point, Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("您输入的表达式的计算结果为10!"));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+2+3+4"));
}

void MainWindowTest::shortcutsWorkFromTheExpressionBox() {
    TestGame g({5, 6, 7, 8, 9, 9, 9, 9});
    g.window->show();
    // Qt runs a shortcut only in the active window, so F2 would do nothing before this wait has
    // succeeded.
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    g.ui->E_Point->setFocus();
    QTest::keyClicks(g.ui->E_Point, QStringLiteral("1+"));
    QTest::keyClick(g.ui->E_Point, Qt::Key_F2);
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+"));
    QVERIFY(g.boxes.shown.empty());

    // While a real message box is open the window takes no input: F2 does nothing.
    MessageService::SetInstance(nullptr);
    // Must exist before the key press that opens the box, because that press doesn't return until
    // the box is closed. The callback runs in the meantime, tries F2 and F3 on both the window and
    // the box, and finally closes the box with Return.
    const ModalWatch watch([&](QWidget* box) {
        for (const Qt::Key key : {Qt::Key_F2, Qt::Key_F3}) {
            QTest::keyClick(g.ui->E_Point, key);
            QTest::keyClick(box, key);
        }
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(g.ui->E_Point, Qt::Key_A); // refused: the warning opens
    QVERIFY(watch.sawBox && !watch.watchdogFired);
    // Four nines are still queued, so an F2 that got through would show them here.
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+"));
    // F3 did nothing either: the first hint of the deal is still to come.
    MessageService::SetInstance(&g.boxes);
    // With the recording service back in place, this first hint must be the count box. An F3 that
    // had got through above would have used it up, and an answer would appear instead.
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QVERIFY(g.boxes.shown[0].text.startsWith(QStringLiteral("这四张牌各用一次")));
}

void MainWindowTest::aboutHasAltA() {
    TestGame g;
    QCOMPARE(g.ui->N_About->text(), QStringLiteral("关于(&A)"));
    QCOMPARE(QKeySequence::mnemonic(g.ui->N_About->text()), QKeySequence(Qt::ALT | Qt::Key_A));
    // The hint and the record stand between the deal and About; only the deal
    // menu (DealKindsTest) comes after them.
    const QList<QAction*> items = g.ui->Menu_Point->actions().mid(0, 5);
    QCOMPARE(items, (QList<QAction*>{g.ui->N_GameRu, g.ui->N_Start, g.ui->N_Hint, g.ui->N_Record,
                                     g.ui->N_About}));
    QCOMPARE(g.ui->Menu_Point->actions().size(), 6);
    QCOMPARE(g.ui->N_Hint->text(), QStringLiteral("提示(F3)"));
    QCOMPARE(g.ui->N_Hint->shortcut(), QKeySequence(Qt::Key_F3));
    for (QAction* item : items) {
        QVERIFY(!item->menu()); // the items act at once, no drop-down menus
    }
}

void MainWindowTest::closeAsksAndCancelKeepsTheGame() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.ui->E_Point->setText(QStringLiteral("1+2"));
    g.window->show();
    g.boxes.answer = MessageResult::Cancel;
    g.boxes.whileOpen = [&](const ShownMessage&) { g.timer->Advance(3000); };
    // close returns false when the window refuses its close event, which the answer Cancel has to
    // bring about.
    QVERIFY(!g.window->close());
    QVERIFY(g.window->isVisible());
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("是否要退出游戏?"));
    QCOMPARE(g.boxes.shown[0].caption, QStringLiteral("系统询问"));
    QCOMPARE(g.boxes.shown[0].icon, MessageIcon::Question);
    QCOMPARE(g.boxes.shown[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(g.window->CardsField(), Values({1, 2, 3, 4}));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+2"));
    QCOMPARE(g.window->SecondsUsed(), 3); // the count went on behind the question
}

void MainWindowTest::closeWithOkCloses() {
    TestGame g;
    g.window->show();
    g.boxes.answer = MessageResult::Ok;
    QVERIFY(g.window->close());
    QVERIFY(!g.window->isVisible());
    QCOMPARE(g.boxes.shown.size(), size_t(1));
}

void MainWindowTest::exceptionInAHandlerIsReportedAndTheGameGoesOn() {
    TestGame g;
    g.random->failing = true;
    // The random source throws inside the deal. Qt doesn't support exceptions that escape from a
    // slot into its event handling, so the window has to catch this one itself and turn it into an
    // error box with the exception's text.
    g.ui->N_Start->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QVERIFY(g.boxes.shown[0].text.contains(QStringLiteral("no more cards")));
    QCOMPARE(g.boxes.shown[0].icon, MessageIcon::Error);
    // The deal had enabled the button before it failed; the window goes on.
    QVERIFY(g.ui->Btn_Calc->isEnabled());
    // Runs another handler to show that the window still responds. The expression box is empty, so
    // the request for an expression is the expected reply.
    g.ui->Btn_Calc->click();
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QCOMPARE(g.boxes.shown[1].text, QStringLiteral("请输入数学表达式!"));
}

void MainWindowTest::exceptionInTheDealAfterARightAnswerIsAnInputError() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.random->failing = true;
    g.Calculate(QStringLiteral("1*2*3*4"));
    // The deal after the right answer fails: the check's guard reports it
    // as an input error and switches the timer on.
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("成功!"));
    // A failed deal is reported differently here than after F2: the check catches the exception
    // itself, so the player sees its general input error with a warning icon, not the exception's
    // text with an error icon.
    QCOMPARE(g.boxes.shown[1].text, InputError);
    QCOMPARE(g.boxes.shown[1].icon, MessageIcon::Warning);
    QVERIFY(g.timer->Enabled());
    // A right answer empties the box when the new deal succeeds; with the deal failed, the typed
    // text stays.
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1*2*3*4"));
}

void MainWindowTest::layoutMatchesTheDesign() {
    TestGame g;
    g.window->show();
    QCOMPARE(g.window->centralWidget()->size(), MainClientSize);
    // The places run from right to left: Image4 is leftmost at 13, and each next one starts 160
    // further right, its 140 of width and a gap of 20.
    QCOMPARE(g.ui->Image4->geometry(), QRect(13, 6, 140, 190));
    QCOMPARE(g.ui->Image3->geometry(), QRect(173, 6, 140, 190));
    QCOMPARE(g.ui->Image2->geometry(), QRect(333, 6, 140, 190));
    QCOMPARE(g.ui->Image1->geometry(), QRect(493, 6, 140, 190));
    // Image1 shows Cards[0], and so on: each lies where the round says.
    const QLabel* const drawn[] = {g.ui->Image1, g.ui->Image2, g.ui->Image3, g.ui->Image4};
    for (int i = 0; i < quorvel::CardCount; ++i) {
        // Counts the places that lie further left, which is the place's own position from the
        // left. Image1 has three to its left, so PlaceFromLeft(0) must be 3, and Image4 has none,
        // so PlaceFromLeft(3) must be 0.
        const auto left = std::count_if(std::begin(drawn), std::end(drawn), [&](const QLabel* box) {
            return box->x() < drawn[i]->x();
        });
        QCOMPARE(static_cast<int>(left), quorvel::PlaceFromLeft(i));
    }
    QCOMPARE(g.ui->E_Point->geometry(), QRect(165, 247, 308, 23));
    QCOMPARE(g.ui->Btn_Calc->geometry(), QRect(286, 280, 99, 25));
    QCOMPARE(g.ui->But_ReSet->geometry(), QRect(540, 312, 106, 25));
    // Checks the right edge of the caption, not its left one: it has to end one pixel before the
    // count, which starts at 114.
    QCOMPARE(g.ui->Label1->x() + g.ui->Label1->width(), 113);
    QCOMPARE(g.ui->Lab_Time->x(), 114);
    QCOMPARE(g.ui->E_Point->font().family(), QStringLiteral("Arial"));
    QCOMPARE(g.ui->E_Point->font().pixelSize(), 12);
    QVERIFY(g.ui->Lab_Time->font().bold());
    // Pressing Tab in the expression box should lead to the button that checks the expression.
    QCOMPARE(g.ui->E_Point->nextInFocusChain(), static_cast<QWidget*>(g.ui->Btn_Calc));
}

namespace {
QString SpokenName(QWidget* widget) {
    // Qt keeps the interface in its own cache, so it isn't deleted here. It can be null, in which
    // case the empty name makes the comparison fail instead of crashing the test.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
} // namespace

void MainWindowTest::screenReadersHearTheCards() {
    TestGame g;
    QCOMPARE(SpokenName(g.ui->Image1), QStringLiteral("牌背"));
    g.Deal({1, 13, 7, 4});
    QCOMPARE(SpokenName(g.ui->Image1), QStringLiteral("红桃A"));
    QCOMPARE(SpokenName(g.ui->Image2), QStringLiteral("方块K"));
    QCOMPARE(SpokenName(g.ui->Image3), QStringLiteral("红桃7"));
    QCOMPARE(SpokenName(g.ui->Image4), QStringLiteral("方块4"));
    // The second deal shows that the spoken names follow the cards, and don't keep what was set
    // for the first deal.
    g.Deal({10, 11, 2, 6});
    QCOMPARE(SpokenName(g.ui->Image1), QStringLiteral("梅花10"));
    QCOMPARE(SpokenName(g.ui->Image2), QStringLiteral("梅花J"));
    QCOMPARE(SpokenName(g.ui->Image3), QStringLiteral("黑桃2"));
    QCOMPARE(SpokenName(g.ui->Image4), QStringLiteral("梅花6"));
    QCOMPARE(SpokenName(g.ui->E_Point), QStringLiteral("数学表达式"));
    QCOMPARE(SpokenName(g.ui->Btn_Calc), QStringLiteral("计算"));
    // The button is named by its caption, which is still the first one because g.Deal doesn't go
    // through the button.
    QCOMPARE(SpokenName(g.ui->But_ReSet), QStringLiteral("开始游戏"));
    g.timer->Advance(2000);
    QCOMPARE(SpokenName(g.ui->Lab_Time), QStringLiteral("使用时间2秒"));
}

namespace {
const QString HintCaption = QStringLiteral("参考答案");

// The count box, each sentence and the deal's level on a line of its own.
QString CountText(int answers, const QString& level) {
    // For two answers or more. A deal with a single answer has a wording of its own, spelled out
    // in everyDealStartsTheHintOver_data.
    return QStringLiteral("这四张牌各用一次可以凑出24点，共有%1种解法。\n再按F3依次查看每种解法。")
               .arg(answers) +
           QStringLiteral("\n难度：%1。").arg(level);
}

// The box of answer `place` (from 1) of `count`, with its lines on divisions.
QString AnswerText(int place, int count, const QString& answer, const QStringList& dropped = {}) {
    // AnswerText(2, 3, "(1+2+3)*4") gives the box for the second of three answers, ending in
    // "(1+2+3)*4=24". The place is written before the total, and each line in `dropped` follows on
    // a new line.
    QString text = QStringLiteral("第%1种解法（共%2种）：%3=24").arg(place).arg(count).arg(answer);
    for (const QString& line : dropped) {
        text += '\n' + line;
    }
    return text;
}
const QString CannotText = QStringLiteral("这四张牌各用一次凑不出24点，请按F2重新发牌。");
} // namespace

void MainWindowTest::hintBeforeTheFirstDealAsksForADeal() {
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    g.ui->E_Point->setFocus();
    QTest::keyClick(g.ui->E_Point, Qt::Key_F3);
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("请先按F2开始游戏。"));
    QCOMPARE(g.boxes.shown[0].caption, HintCaption);
    QCOMPARE(g.boxes.shown[0].icon, MessageIcon::Information);
    // Asking for a hint too early changes nothing: unlike a check before the first deal, it
    // doesn't start the count.
    QVERIFY(!g.timer->Enabled());
    QVERIFY(g.window->CardsField().empty());
}

void MainWindowTest::hintWalksThroughEveryAnswer_data() {
    QTest::addColumn<quorvel::CardValues>("cards");
    QTest::addColumn<QString>("level");
    // Where a division leaves a remainder, the box also says what it gives: in 3+8*8/3 the
    // division 64/3 counts as 21, and 3+21 makes 24.
    QTest::addColumn<QStringList>("boxes"); // after the count box, one per answer
    QTest::newRow("1 2 3 4") << Values({1, 2, 3, 4}) << QStringLiteral("简单")
                             << QStringList{AnswerText(1, 3, "1*2*3*4"),
                                            AnswerText(2, 3, "(1+2+3)*4"),
                                            AnswerText(3, 3, "(1+3)*(2+4)")};
    // The queen is typed as 1; the answers that divide evenly come first.
    QTest::newRow("Q 3 8 8") << Values({12, 3, 8, 8}) << QStringLiteral("中等")
                             << QStringList{
                                    AnswerText(1, 5, "(1+3)*8-8"), AnswerText(2, 5, "(3-1)*8+8"),
                                    AnswerText(3, 5, "(1+8)*8/3"),
                                    AnswerText(4, 5, "1/8+3*8", {"这里1/8得0：除法舍去余数。"}),
                                    AnswerText(5, 5, "3*8-1/8", {"这里1/8得0：除法舍去余数。"})};
    // Every answer leans on a dropped remainder.
    QTest::newRow("3 3 8 8")
        << Values({3, 3, 8, 8}) << QStringLiteral("困难")
        << QStringList{AnswerText(1, 4, "3*8+3/8", {"这里3/8得0：除法舍去余数。"}),
                       AnswerText(2, 4, "3+8*8/3", {"这里8*8/3即64/3，得21：除法舍去余数。"}),
                       AnswerText(3, 4, "3*8-3/8", {"这里3/8得0：除法舍去余数。"}),
                       AnswerText(4, 4, "(3+8)/3*8", {"这里(3+8)/3即11/3，得3：除法舍去余数。"})};
    // The most answers of any deal; two divisions in the last one.
    QStringList many;
    // The ten answers whose divisions all come out even, in the order the hint must show them.
    // Four with a dropped remainder follow, which makes the total of 14.
    for (const auto* answer : {"2*6+3*4", "2+3*6+4", "(2+4)*3+6", "(2*6-4)*3", "(3-2)*4*6",
                               "(4+6-2)*3", "(6-3)*2*4", "(3+6/2)*4", "(4/2+6)*3", "4*6/(3-2)"}) {
        // The place comes from the list's length before the new box is added: 1 for the first,
        // when the list is empty, and 10 for the last.
        many << AnswerText(many.size() + 1, 14, answer);
    }
    // In 4*6/(3/2) the inner division gives 1, and 24/1 is even, so just the inner one gets a
    // line.
    many << AnswerText(11, 14, "2/3+4*6", {"这里2/3得0：除法舍去余数。"})
         << AnswerText(12, 14, "3/2*4*6", {"这里3/2得1：除法舍去余数。"})
         << AnswerText(13, 14, "4*6-2/3", {"这里2/3得0：除法舍去余数。"})
         << AnswerText(14, 14, "4*6/(3/2)", {"这里3/2得1：除法舍去余数。"});
    QTest::newRow("2 3 4 6") << Values({2, 3, 4, 6}) << QStringLiteral("中等") << many;
}

// The count box, then each answer in the solver's order with its place, then
// the first again; each shown answer, typed, is a right answer.
void MainWindowTest::hintWalksThroughEveryAnswer() {
    QFETCH(quorvel::CardValues, cards);
    QFETCH(QString, level);
    QFETCH(QStringList, boxes);
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    g.Deal(std::vector<int>(cards.begin(), cards.end()));
    g.timer->Advance(3000);
    g.ui->E_Point->setFocus();
    // Each open box lasts one second. With three answers there are five presses, so the three
    // seconds before them become eight.
    g.boxes.whileOpen = [&](const ShownMessage&) { g.timer->Advance(1000); };
    // One press for the count box, one for each answer, and one more to see the first answer come
    // round again.
    const int presses = static_cast<int>(boxes.size()) + 2;
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(g.ui->E_Point, Qt::Key_F3);
    }
    g.boxes.whileOpen = nullptr;
    QCOMPARE(g.boxes.shown.size(), size_t(presses));
    QCOMPARE(g.boxes.shown[0].text, CountText(static_cast<int>(boxes.size()), level));
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(g.boxes.shown[i + 1].text, boxes[i]);
    }
    QCOMPARE(g.boxes.shown.back().text, boxes.front()); // after the last, the first again
    for (const ShownMessage& box : g.boxes.shown) {
        QCOMPARE(box.caption, HintCaption);
        QCOMPARE(box.icon, MessageIcon::Information);
    }
    // The seconds went on while the hint boxes were open, and the deal stays.
    QCOMPARE(g.window->SecondsUsed(), 3 + presses);
    QVERIFY(g.timer->Enabled());
    QCOMPARE(g.window->CardsField(), cards);

    // Each answer shown is one the game takes.
    for (const QString& box : boxes) {
        // Takes what follows the first full-width colon, then only its first line, since a line
        // about a dropped remainder may come after it. The box "第1种解法（共3种）：1*2*3*4=24" leaves
        // "1*2*3*4=24".
        const QString equation = box.section(QStringLiteral("："), 1).section('\n', 0, 0);
        const QString answer = equation.left(equation.size() - 3); // without "=24"
        // A right answer deals new cards, so every answer is tried in a game of its own with the
        // same deal.
        TestGame typed;
        typed.Deal(std::vector<int>(cards.begin(), cards.end()));
        typed.Calculate(answer);
        QCOMPARE(typed.boxes.shown.back().text, QStringLiteral("成功!"));
    }
}

void MainWindowTest::hintOfADealThatCannotBeMade() {
    TestGame g;
    // Each queen counts as 1, and four ones reach 4 at most. The hint then has no list to walk
    // through and repeats the same box at each press.
    g.Deal({12, 12, 12, 12});
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QCOMPARE(g.boxes.shown[0].text, CannotText);
    QCOMPARE(g.boxes.shown[1].text, CannotText);
}

void MainWindowTest::everyDealStartsTheHintOver_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<quorvel::CardValues>("next");
    QTest::addColumn<QStringList>("boxes"); // the next deal's first two
    const QStringList threeWays{CountText(3, QStringLiteral("简单")), AnswerText(1, 3, "1*2*3*4")};
    const QStringList oneWay{
        QStringLiteral("这四张牌各用一次可以凑出24点，只有一种解法。\n再按F3查看。\n难度：简单。"),
        QStringLiteral("唯一解法：(1+1+1)*8=24")};
    const QStringList fourteenWays{CountText(14, QStringLiteral("中等")),
                                   AnswerText(1, 14, "2*6+3*4")};
    // The same four cards are dealt again, so the hint has to start over because of the deal, not
    // because the cards differ.
    QTest::newRow("F2") << "F2" << Values({1, 2, 3, 4}) << threeWays;
    // This deal has one answer where the last had three, and the hint stood at the second. A place
    // kept from the old deal would lie past the end of the new list.
    QTest::newRow("F2, fewer") << "F2" << Values({1, 1, 1, 8}) << oneWay;
    QTest::newRow("F2, more") << "F2" << Values({2, 3, 4, 6}) << fourteenWays;
    QTest::newRow("F2, none") << "F2" << Values({12, 12, 12, 12})
                              << QStringList{CannotText, CannotText};
    QTest::newRow("button") << "button" << Values({1, 1, 1, 8}) << oneWay;
    QTest::newRow("right") << "right" << Values({2, 3, 4, 6}) << fourteenWays;
}

// Part way through one deal's answers, a new deal: its hint starts with the
// count box and then its own first answer.
void MainWindowTest::everyDealStartsTheHintOver() {
    QFETCH(QString, how);
    QFETCH(quorvel::CardValues, next);
    QFETCH(QStringList, boxes);
    TestGame g;
    g.Deal({1, 2, 3, 4});
    for (int press = 0; press < 3; ++press) { // the count, answers 1 and 2
        g.ui->N_Hint->trigger();
    }
    QCOMPARE(g.boxes.shown.back().text, AnswerText(2, 3, "(1+2+3)*4"));
    // Empties the record so that the first two boxes in it are those of the new deal's hint.
    g.boxes.shown.clear();
    g.random->Queue(std::vector<int>(next.begin(), next.end()));
    if (how == QLatin1String("F2")) {
        g.ui->N_Start->trigger();
    } else if (how == QLatin1String("button")) {
        g.ui->But_ReSet->click();
    } else {
        g.Calculate(QStringLiteral("1*2*3*4"));
        g.boxes.shown.clear(); // the success box
    }
    QCOMPARE(g.window->CardsField(), next);
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QCOMPARE(g.boxes.shown[0].text, boxes[0]);
    QCOMPARE(g.boxes.shown[1].text, boxes[1]);
}

void MainWindowTest::hintAfterAWrongAnswerSeesTheSameDeal() {
    TestGame g;
    g.Deal({11, 3, 8, 8});
    // The sum is 20, so the verdict is the first recorded box and the hint's two boxes follow it.
    // As the jack counts as 1, the answers are the five of Q 3 8 8.
    g.Calculate(QStringLiteral("1+3+8+8")); // the jack counts as 1
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(3));
    QCOMPARE(g.boxes.shown[1].text, CountText(5, QStringLiteral("中等")));
    QCOMPARE(g.boxes.shown[2].text, AnswerText(1, 5, "(1+3)*8-8"));
}

void MainWindowTest::validKeysAreTheOnlyBytesTheFilterTakes() {
    TestGame g;
    // Eighteen bytes: Backspace, Enter, the brackets, the four operators and the ten digits. In
    // the second round the other 238 must each bring one warning.
    const QByteArray validKeys = QByteArrayLiteral("\b\r()*+-/0123456789");
    for (int round = 0; round < 2; ++round) {
        const bool dealt = round == 1; // before the first deal every byte is taken
        if (dealt) {
            g.Deal({1, 2, 3, 4});
        }
        for (int byte = 0; byte < 256; ++byte) {
            const char typed = static_cast<char>(byte);
            const bool taken = !dealt || validKeys.contains(typed);
            const size_t boxesBefore = g.boxes.shown.size();
            char Key = typed;
            // The handler gets Key by reference and refuses a character by setting it to '\0'. For
            // byte 0 the value looks the same either way, so there only the number of boxes shows
            // the refusal.
            g.window->E_PointKeyPress(g.ui->E_Point, Key);
            const QByteArray where = QStringLiteral("byte %1, %2").arg(byte).arg(dealt).toUtf8();
            QVERIFY2(Key == (taken ? typed : '\0'), where.constData());
            QVERIFY2(g.boxes.shown.size() == boxesBefore + (taken ? 0 : 1), where.constData());
            if (!taken) {
                QCOMPARE(g.boxes.shown.back().text, Warning);
                QCOMPARE(g.boxes.shown.back().icon, MessageIcon::Warning);
            }
        }
    }
}

void MainWindowTest::tabMovesTheFocusAndNeverReachesTheFilter() {
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    // The deal enables Btn_Calc. Qt passes over disabled widgets when Tab is pressed, so without
    // it the first step would miss the button.
    g.Deal({1, 2, 3, 4});
    g.ui->E_Point->setFocus();
    QTest::keyClicks(g.ui->E_Point, QStringLiteral("1+2"));
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, g.ui->Btn_Calc},
        {Qt::Key_Tab, Qt::NoModifier, g.ui->But_ReSet},
        {Qt::Key_Backtab, Qt::ShiftModifier, g.ui->Btn_Calc},
        {Qt::Key_Backtab, Qt::ShiftModifier, g.ui->E_Point},
        {Qt::Key_Backtab, Qt::ShiftModifier, g.ui->But_ReSet},
    };
    for (const auto& step : steps) {
        // Each key goes to the widget that has the focus now, so every step starts where the last
        // one ended. The last step goes back from the expression box, the first of the three, and
        // has to wrap round to But_ReSet.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        QCOMPARE(QApplication::focusWidget(), step.focus);
    }
    // A tab character isn't among the accepted ones, so if one had reached the filter there would
    // be a warning here.
    QVERIFY(g.boxes.shown.empty());
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+2"));
}

void MainWindowTest::enterPressesTheFocusedButton() {
    TestGame g({1, 2, 3, 4, 5, 6, 7, 8});
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    g.ui->E_Point->setText(QStringLiteral("typed"));
    g.ui->But_ReSet->setFocus();
    // A QPushButton that is neither default nor auto-default ignores Return, so the window has to
    // see to this key itself.
    QTest::keyClick(g.ui->But_ReSet, Qt::Key_Return);
    // Eight values are queued. Seeing the first four here and the last four at the end shows that
    // each press of Enter ran its button just once.
    QCOMPARE(g.window->CardsField(), Values({1, 2, 3, 4}));
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("重新发牌"));
    QCOMPARE(g.ui->E_Point->text(), QString());

    g.ui->E_Point->setText(QStringLiteral("1*2*3*4"));
    g.ui->Btn_Calc->setFocus();
    QTest::keyClick(g.ui->Btn_Calc, Qt::Key_Enter); // the keypad's Enter as well
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text, QStringLiteral("成功!"));
    QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
}

void MainWindowTest::everyCharacterOfAKeyEventIsFiltered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("warnings");
    QTest::newRow("all taken") << QStringLiteral("12") << QStringLiteral("12") << 0;
    // A refused character is taken out on its own: the 2 after it is still inserted.
    QTest::newRow("refused in the middle") << QStringLiteral("1a2") << QStringLiteral("12") << 1;
    QTest::newRow("refused first") << QStringLiteral("a+2") << QStringLiteral("+2") << 1;
    QTest::newRow("all refused") << QStringLiteral("ab") << QString() << 2;
}

void MainWindowTest::everyCharacterOfAKeyEventIsFiltered() {
    QFETCH(QString, typed);
    QFETCH(QString, inserted);
    QFETCH(int, warnings);
    TestGame g;
    g.Deal({1, 2, 3, 4});
    // setText doesn't pass the filter and leaves the cursor at the end, so the characters taken
    // from the event land after "3*".
    g.ui->E_Point->setText(QStringLiteral("3*"));
    // One key event that carries several characters, as a compose key sends.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, typed);
    QApplication::sendEvent(g.ui->E_Point, &press);
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("3*") + inserted);
    QCOMPARE(int(g.boxes.shown.size()), warnings);
}

void MainWindowTest::inputMethodTextPassesTheFilter() {
    TestGame g;
    // Sends finished text as an input method does, without any key event, so the filter has to
    // cover this way in as well.
    auto commit = [&](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(g.ui->E_Point, &event);
    };
    commit(QStringLiteral("1x二"));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1x二")); // the filter is off yet
    QVERIFY(g.boxes.shown.empty());

    g.Deal({1, 2, 3, 4});
    g.ui->E_Point->clear();
    // The digits get in, while y and 二 are refused with one warning each. The Chinese character
    // counts once, though it takes several bytes in UTF-8.
    commit(QStringLiteral("3y二4"));
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("34"));
    QCOMPARE(g.boxes.shown.size(), size_t(2));
    QCOMPARE(g.boxes.shown[0].text, Warning);
}

void MainWindowTest::cardsAreStretchedPixelForPixel() {
    TestGame g;
    g.Deal({1, 13, 7, 9});
    const std::pair<QLabel*, int> places[] = {
        {g.ui->Image1, 101}, {g.ui->Image2, 113}, {g.ui->Image3, 107}, {g.ui->Image4, 109}};
    for (const auto& [box, pictureNumber] : places) {
        const QImage picture =
            LoadCardPicture(pictureNumber).toImage().convertToFormat(QImage::Format_RGB32);
        const QPixmap grabbed = box->grab();
        const QImage shown = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is in device pixels: 140 x 190 at a ratio of 1, and 280 x 380 at 2.
        QCOMPARE(shown.size(), QSize(140, 190) * grabbed.devicePixelRatio());
        // Each screen pixel shows the picture pixel under it (or one beside
        // it, as rounding falls): nothing blended, nothing shifted.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Multiplies before dividing, since the integer division x / shown.width() would
                // be 0 for every column.
                const int px = x * picture.width() / shown.width();
                const int py = y * picture.height() / shown.height();
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy) {
                    for (int dx = -1; dx <= 1 && !found; ++dx) {
                        const QPoint p(px + dx, py + dy);
                        // At the picture's edge some neighbours lie outside it, so valid has to be
                        // asked before the pixel is read.
                        found = picture.valid(p) && picture.pixel(p) == shown.pixel(x, y);
                    }
                }
                // The message is built for a failing pixel alone; each card has at least 26600
                // pixels to compare.
                if (!found) {
                    QFAIL(qPrintable(QStringLiteral("picture %1: pixel %2,%3 is #%4")
                                         .arg(pictureNumber)
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixel(x, y), 6, 16, QLatin1Char('0'))));
                }
            }
        }
    }
}

QUORVEL_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
