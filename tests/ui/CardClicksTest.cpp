// The cards as keys of the expression box: a click on a card types the number
// the game counts for it where typing would put it, Alt+1 to Alt+4 do the
// same from the left, the backs do nothing, and screen readers hear each card
// as a button that says what it types. Run with LANG=C.UTF-8 and en_US.UTF-8.
#include "Language.h"
#include "TestGame.h"
#include "TestMain.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

#include <array>

using namespace quorvel;

namespace {

using test::English;
using test::Words;

// The picture boxes in the order of the deal's values: Image1 is Cards[0].
std::array<QLabel*, 4> Places(const TestGame& g) {
    return {g.ui->Image1, g.ui->Image2, g.ui->Image3, g.ui->Image4};
}

// Shows the window with the focus on the start button, away from the box.
bool ShowWithFocusAway(TestGame& g) {
    g.window->show();
    if (!QTest::qWaitForWindowActive(g.window.get())) {
        return false;
    }
    g.ui->But_ReSet->setFocus();
    return QTest::qWaitFor([&g] { return g.ui->But_ReSet->hasFocus(); });
}

} // namespace

class CardClicksTest : public QObject {
    Q_OBJECT

  private slots:
    void clickTypesTheCountedValue_data();
    void clickTypesTheCountedValue();
    void backsDoNothing();
    void altKeysTypeFromTheLeft();
    void screenReadersHearAButton();
};

void CardClicksTest::clickTypesTheCountedValue_data() {
    QTest::addColumn<int>("card");     // the value dealt
    QTest::addColumn<QString>("text"); // in the box before the click
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected"); // characters selected from the cursor on
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    QTest::newRow("ace into an empty box") << 1 << "" << 0 << 0 << 32767 << "1" << 1;
    QTest::newRow("ten in the middle") << 10 << "3*(+4)" << 3 << 0 << 32767 << "3*(10+4)" << 5;
    QTest::newRow("seven at the start") << 7 << "*3" << 0 << 0 << 32767 << "7*3" << 1;
    QTest::newRow("jack counts 1") << 11 << "8*(-)" << 3 << 0 << 32767 << "8*(1-)" << 4;
    QTest::newRow("queen counts 1") << 12 << "2+" << 2 << 0 << 32767 << "2+1" << 3;
    QTest::newRow("king counts 1") << 13 << "(+2)" << 1 << 0 << 32767 << "(1+2)" << 2;
    QTest::newRow("over a selection") << 9 << "1+23+4" << 2 << 2 << 32767 << "1+9+4" << 3;
    QTest::newRow("within the box's length") << 10 << "12+" << 3 << 0 << 4 << "12+1" << 4;
}

// Every card place in turn carries the card; the click goes through the
// mouse, and the focus comes back to the box.
void CardClicksTest::clickTypesTheCountedValue() {
    QFETCH(int, card);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(int, maxLength);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    for (std::size_t place = 0; place < 4; ++place) {
        TestGame g;
        std::vector<int> values = {4, 4, 4, 4};
        values[place] = card;
        g.Deal(values);
        QVERIFY(ShowWithFocusAway(g));
        g.ui->E_Point->setMaxLength(maxLength);
        g.ui->E_Point->setText(text);
        g.ui->E_Point->setCursorPosition(cursor);
        if (selected > 0) {
            g.ui->E_Point->setSelection(cursor, selected);
        }
        QTest::mouseClick(Places(g)[place], Qt::LeftButton);
        const QByteArray where = "place " + QByteArray::number(static_cast<int>(place));
        QVERIFY2(g.ui->E_Point->text() == after,
                 qPrintable(where + ": " + g.ui->E_Point->text().toUtf8()));
        QVERIFY2(g.ui->E_Point->cursorPosition() == cursorAfter, where.constData());
        QVERIFY2(g.ui->E_Point->hasFocus(), where.constData());
        QVERIFY2(g.boxes.shown.empty(), where.constData()); // no warning: digits are valid keys
        QCOMPARE(g.window->CardsField().at(place), card);   // the deal is as it was
    }
}

void CardClicksTest::backsDoNothing() {
    TestGame g;
    QVERIFY(ShowWithFocusAway(g));
    g.ui->E_Point->setText(QStringLiteral("1+"));
    for (QLabel* card : Places(g)) {
        QTest::mouseClick(card, Qt::LeftButton);
    }
    for (const int key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        QTest::keyClick(g.window.get(), static_cast<Qt::Key>(key), Qt::AltModifier);
    }
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+"));
    QVERIFY(g.ui->But_ReSet->hasFocus());
    QVERIFY(g.boxes.shown.empty());
    QVERIFY(g.window->Record().Empty());
}

// Alt+1 is the leftmost card (Image4, the last value dealt), Alt+4 the
// rightmost; they work wherever the focus is in the window.
void CardClicksTest::altKeysTypeFromTheLeft() {
    TestGame g;
    g.Deal({1, 12, 7, 10});
    QVERIFY(ShowWithFocusAway(g));
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    const char* const typed[] = {"10", "107", "1071", "10711"};
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), keys[i], Qt::AltModifier);
        QCOMPARE(g.ui->E_Point->text(), QString::fromLatin1(typed[i]));
        QVERIFY(g.ui->E_Point->hasFocus());
    }
    QVERIFY(g.boxes.shown.empty());
}

// The name stays the card's; the role, the press action, its key and the
// description say that pressing it types a number, once there is a deal.
void CardClicksTest::screenReadersHearAButton() {
    TestGame g;
    QAccessibleInterface* leftmost = QAccessible::queryAccessibleInterface(g.ui->Image4);
    QVERIFY(leftmost);
    QCOMPARE(leftmost->role(), QAccessible::Button);
    QCOMPARE(leftmost->text(QAccessible::Name), Words("牌背", "Card back"));
    QCOMPARE(leftmost->text(QAccessible::Description), QString());
    QHelpEvent backHelp(QEvent::ToolTip, QPoint(5, 5), QPoint(5, 5));
    QVERIFY(QApplication::sendEvent(g.ui->Image4, &backHelp)); // taken, and no tooltip shown
    QCOMPARE(QToolTip::text(), QString());

    g.Deal({1, 12, 7, 13});
    // The cards that type 1 say why.
    const char* const zh[] = {"单击或按Alt+4，在表达式中输入1（A、J、Q、K都算作1）",
                              "单击或按Alt+3，在表达式中输入1（A、J、Q、K都算作1）",
                              "单击或按Alt+2，在表达式中输入7",
                              "单击或按Alt+1，在表达式中输入1（A、J、Q、K都算作1）"};
    const char* const en[] = {
        "Click or press Alt+4 to type 1 into the expression (A, J, Q and K count as 1)",
        "Click or press Alt+3 to type 1 into the expression (A, J, Q and K count as 1)",
        "Click or press Alt+2 to type 7 into the expression",
        "Click or press Alt+1 to type 1 into the expression (A, J, Q and K count as 1)"};
    const char* const names[] = {"红桃A", "方块Q", "红桃7", "方块K"};
    for (std::size_t place = 0; place < 4; ++place) {
        QAccessibleInterface* card = QAccessible::queryAccessibleInterface(Places(g)[place]);
        QVERIFY(card);
        QCOMPARE(card->role(), QAccessible::Button);
        if (!English()) {
            QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(names[place]));
        }
        QCOMPARE(card->text(QAccessible::Description),
                 QString::fromUtf8(English() ? en[place] : zh[place]));
        QAccessibleActionInterface* actions = card->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                 QStringList{QStringLiteral("Alt+%1").arg(4 - place)});
    }
    // The tooltip says the same to a mouse user.
    g.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), g.ui->Image4->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(g.ui->Image4, &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(English() ? en[3] : zh[3]));

    QAccessible::queryAccessibleInterface(g.ui->Image3)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(g.ui->E_Point->text(), QStringLiteral("7"));
}

QUORVEL_TEST_MAIN(CardClicksTest)
#include "CardClicksTest.moc"
