// Centring a framed window: whether it is still where the game put it, or
// the player has moved it meanwhile.
#include "WindowLook.h"

#include <QtTest>

class WindowLookTest : public QObject {
    Q_OBJECT

  private slots:
    void stillWherePut_data();
    void stillWherePut();
};

void WindowLookTest::stillWherePut_data() {
    // A frame whose title bar (top) is far taller than its side border
    // (left), as most window managers draw it.
    QTest::addColumn<QPoint>("shift"); // of the inner area since it was put
    QTest::addColumn<bool>("still");
    QTest::newRow("not moved") << QPoint(0, 0) << true;
    QTest::newRow("framed") << QPoint(4, 30) << true; // pushed by border and title bar
    QTest::newRow("down only") << QPoint(0, 30) << true;
    QTest::newRow("rounding") << QPoint(-5, 31) << true;
    QTest::newRow("further down") << QPoint(0, 32) << false;
    QTest::newRow("up") << QPoint(0, -32) << false;
    QTest::newRow("right") << QPoint(6, 0) << false;
    QTest::newRow("left") << QPoint(-6, 30) << false;
}

void WindowLookTest::stillWherePut() {
    QFETCH(QPoint, shift);
    QFETCH(bool, still);
    const QMargins frame(4, 30, 4, 4);
    const QPoint put(300, 200);
    QCOMPARE(quorvel::StillWherePut(put, put + shift, frame), still);
}

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
