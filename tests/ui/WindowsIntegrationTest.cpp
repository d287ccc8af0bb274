// The rules and About windows opened from the main window: F1 keeps one rules
// window in front, the About window blocks the main window's shortcuts, and
// neither window touches the game.
#include "MainWindowControls.h"
#include "TestMain.h"
#include "U_Quorvel.h"
#include "U_help.h"
#include "UnitFormAbout.h"
#include "WindowFakes.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// A dealt game with a typed expression and a few seconds counted, so that any
// change to the cards, the box or the count shows.
struct Game {
    Game() {
        auto fakeTimer = std::make_unique<FakeTimer>();
        auto fakeRandom = std::make_unique<ScriptedRandom>(std::vector<int>{3, 8, 3, 9});
        timer = fakeTimer.get();
        random = fakeRandom.get();
        window = std::make_unique<TFrm_Point>(std::move(fakeTimer), std::move(fakeRandom));
        ui = std::make_unique<MainWindowControls>(window.get());
        window->SetRulesWindow(&rules);
        ui->N_Start->trigger();
        ui->E_Point->setText(QStringLiteral("8/(3-8/3)"));
        timer->Advance(3000);
    }

    struct Snapshot {
        quorvel::CardValues cards;
        std::int32_t seconds;
        QString expression;
        bool counting;
    };
    Snapshot Take() const {
        return {window->CardsField(), window->SecondsUsed(), ui->E_Point->text(), timer->Enabled()};
    }

    MessageRecorder boxes;
    FakeTimer* timer = nullptr;
    ScriptedRandom* random = nullptr;
    std::unique_ptr<TFrm_Point> window;
    std::unique_ptr<MainWindowControls> ui;
    TFrm_Help rules; // destroyed before the main window that points to it
};

int visibleRulesWindows() {
    int count = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (qobject_cast<TFrm_Help*>(top) && top->isVisible()) {
            ++count;
        }
    }
    return count;
}

bool activeIs(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

} // namespace

class WindowsIntegrationTest : public QObject {
    Q_OBJECT

  private slots:
    void f1KeepsOneRulesWindowInFront();
    void f2AndF3FromTheRulesWindow();
    void rulesWindowLeavesTheGameAlone();
    void aboutWindowBlocksShortcutsAndLeavesTheGameAlone();
};

void WindowsIntegrationTest::f1KeepsOneRulesWindowInFront() {
    Game g;
    g.window->show();
    QVERIFY(activeIs(g.window.get()));

    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(activeIs(&g.rules));
    const QPoint placed = g.rules.pos();

    // Back to the game, and F1 again: the same window comes to the front.
    g.window->activateWindow();
    QVERIFY(activeIs(g.window.get()));
    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(activeIs(&g.rules));
    // And F1 inside the rules window itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);

    QCOMPARE(visibleRulesWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), &g.rules);
    QCOMPARE(g.rules.pos(), placed);
}

void WindowsIntegrationTest::f2AndF3FromTheRulesWindow() {
    Game g;
    g.window->show();
    g.ui->N_GameRu->trigger();
    QVERIFY(activeIs(&g.rules));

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
    Game g;
    g.window->show();
    QVERIFY(activeIs(g.window.get()));
    const Game::Snapshot before = g.Take();

    QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
    QVERIFY(activeIs(&g.rules));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(g.rules.isHidden());

    const Game::Snapshot after = g.Take();
    QCOMPARE(after.cards, before.cards);
    QCOMPARE(after.seconds, before.seconds);
    QCOMPARE(after.expression, before.expression);
    QCOMPARE(after.counting, before.counting);
    QVERIFY(g.boxes.shown.empty());
}

void WindowsIntegrationTest::aboutWindowBlocksShortcutsAndLeavesTheGameAlone() {
    Game g;
    g.window->show();
    QVERIFY(activeIs(g.window.get()));
    const Game::Snapshot before = g.Take();

    QPointer<TFormAbout> about;
    bool rulesOpenedBehindAbout = true;
    bool watchdogFired = false;
    QTimer::singleShot(0, g.window.get(), [&] {
        about = qobject_cast<TFormAbout*>(QApplication::activeModalWidget());
        if (!about || !activeIs(about)) {
            return; // the watchdog below ends the modal loop
        }
        g.random->Queue({13, 13, 13, 13});
        QTest::keyClick(g.ui->E_Point, Qt::Key_F1);
        QTest::keyClick(g.ui->E_Point, Qt::Key_F2);
        QTest::keyClick(g.ui->E_Point, Qt::Key_F3); // a hint box would be recorded
        rulesOpenedBehindAbout = g.rules.isVisible();
        g.timer->Advance(2000); // the count goes on behind the window
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTimer::singleShot(5000, g.window.get(), [&] {
        watchdogFired = true;
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    g.ui->N_About->trigger(); // returns once the About window has closed

    QVERIFY(!watchdogFired);
    QVERIFY(!about); // destroyed as soon as it closed
    QVERIFY(g.window->findChildren<TFormAbout*>().isEmpty());
    QVERIFY(!rulesOpenedBehindAbout);

    const Game::Snapshot after = g.Take();
    QCOMPARE(after.cards, before.cards);
    QCOMPARE(after.seconds, before.seconds + 2);
    QCOMPARE(after.expression, before.expression);
    QVERIFY(after.counting);
    QVERIFY(g.boxes.shown.empty());
}

QUORVEL_TEST_MAIN(WindowsIntegrationTest)
#include "WindowsIntegrationTest.moc"
