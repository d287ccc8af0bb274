// The three windows together: each one's size and title bar; the rules and
// About windows opened from the main window: F1 keeps one rules window in
// front, the About window blocks the main window's shortcuts, and neither
// window touches the game.
#include "ModalWatch.h"
#include "TestGame.h"
#include "TestMain.h"
#include "UnitFormAbout.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <cstdint>

namespace {

// What a player sees of the game.
struct Snapshot {
    quorvel::CardValues cards;
    std::int32_t seconds;
    QString expression;
    bool counting;
};

Snapshot Take(const TestGame& g) {
    return {g.window->CardsField(), g.window->SecondsUsed(), g.ui->E_Point->text(),
            g.timer->Enabled()};
}

// A dealt game with a typed expression and a few seconds counted, so that any
// change to the cards, the box or the count shows.
void StartPlaying(TestGame& g) {
    g.Deal({3, 8, 3, 9});
    g.ui->E_Point->setText(QStringLiteral("8/(3-8/3)"));
    g.timer->Advance(3000);
}

int VisibleRulesWindows() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFrm_Help*>(top) && top->isVisible()) {
            ++count;
        }
    }
    return count;
}

bool ActiveIs(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

class WindowsIntegrationTest : public QObject {
    Q_OBJECT

  private slots:
    void sizeAndTitleBar_data();
    void sizeAndTitleBar();
    void f1KeepsOneRulesWindowInFront();
    void f2AndF3FromTheRulesWindow();
    void rulesWindowLeavesTheGameAlone();
    void aboutWindowBlocksShortcutsAndLeavesTheGameAlone();
};

void WindowsIntegrationTest::sizeAndTitleBar_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size"); // the main window's without its menu bar
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main") << "main" << MainClientSize << true;
    QTest::newRow("rules") << "rules" << QSize(454, 348) << false;
    QTest::newRow("about") << "about" << QSize(364, 179) << false;
}

// Each window on the screen: its size, which the player cannot change, and
// the buttons of its title bar: Close, Minimise on the main window only,
// never Maximise or a help button.
void WindowsIntegrationTest::sizeAndTitleBar() {
    QFETCH(QString, window);
    QFETCH(QSize, size);
    QFETCH(bool, minimise);
    TestGame g;
    TFormAbout about;
    QWidget* shown = window == QLatin1String("main")    ? g.window.get()
                     : window == QLatin1String("rules") ? static_cast<QWidget*>(&g.rules)
                                                        : &about;
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (shown == g.window.get()) {
        size.rheight() += g.ui->Menu_Point->height();
    }
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->minimumSize(), size);
    QCOMPARE(shown->maximumSize(), size);
    const Qt::WindowFlags flags = shown->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
}

void WindowsIntegrationTest::f1KeepsOneRulesWindowInFront() {
    TestGame g;
    StartPlaying(g);
    g.window->show();
    QVERIFY(ActiveIs(g.window.get()));

    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(ActiveIs(&g.rules));
    const QPoint placed = g.rules.pos();

    // Back to the game, and F1 again: the same window comes to the front.
    g.window->activateWindow();
    QVERIFY(ActiveIs(g.window.get()));
    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(ActiveIs(&g.rules));
    // And F1 inside the rules window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);

    QCOMPARE(VisibleRulesWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), &g.rules);
    QCOMPARE(g.rules.pos(), placed);
}

void WindowsIntegrationTest::f2AndF3FromTheRulesWindow() {
    TestGame g;
    StartPlaying(g);
    g.window->show();
    g.ui->N_GameRu->trigger();
    QVERIFY(ActiveIs(&g.rules));

    g.random->Queue({1, 2, 12, 13});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QCOMPARE(g.window->CardsField(), (quorvel::CardValues{1, 2, 12, 13}));
    QVERIFY(g.rules.isVisible());

    // F3 there gives the hint of the deal in the main window.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].caption, QStringLiteral("参考答案"));
}

void WindowsIntegrationTest::rulesWindowLeavesTheGameAlone() {
    TestGame g;
    StartPlaying(g);
    g.window->show();
    QVERIFY(ActiveIs(g.window.get()));
    const Snapshot before = Take(g);

    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(ActiveIs(&g.rules));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(g.rules.isHidden());

    const Snapshot after = Take(g);
    QCOMPARE(after.cards, before.cards);
    QCOMPARE(after.seconds, before.seconds);
    QCOMPARE(after.expression, before.expression);
    QCOMPARE(after.counting, before.counting);
    QVERIFY(g.boxes.shown.empty());
}

void WindowsIntegrationTest::aboutWindowBlocksShortcutsAndLeavesTheGameAlone() {
    TestGame g;
    StartPlaying(g);
    g.window->show();
    QVERIFY(ActiveIs(g.window.get()));
    const Snapshot before = Take(g);

    QPointer<TFormAbout> about;
    bool rulesOpenedBehindAbout = true;
    const ModalWatch watch([&](QWidget* modal) {
        about = qobject_cast<TFormAbout*>(modal);
        if (!about) {
            return; // the watchdog ends the modal loop
        }
        g.random->Queue({13, 13, 13, 13});
        QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
        QTest::keyClick(g.ui->E_Point, Qt::Key_F2);
        QTest::keyClick(g.ui->E_Point, Qt::Key_F3); // a hint box would be recorded
        rulesOpenedBehindAbout = g.rules.isVisible();
        g.timer->Advance(2000); // the count goes on behind the window
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    g.ui->N_About->trigger(); // returns once the About window has closed

    QVERIFY(watch.sawBox && !watch.watchdogFired);
    QVERIFY(!about); // destroyed as soon as it closed
    QVERIFY(g.window->findChildren<TFormAbout*>().isEmpty());
    QVERIFY(!rulesOpenedBehindAbout);

    const Snapshot after = Take(g);
    QCOMPARE(after.cards, before.cards);
    QCOMPARE(after.seconds, before.seconds + 2);
    QCOMPARE(after.expression, before.expression);
    QVERIFY(after.counting);
    QVERIFY(g.boxes.shown.empty());
}

QUORVEL_TEST_MAIN(WindowsIntegrationTest)
#include "WindowsIntegrationTest.moc"
