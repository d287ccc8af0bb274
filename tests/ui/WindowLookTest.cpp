// Centring a framed window: whether it is still where the game put it, or
// the player has moved it meanwhile; and where a window goes beside another.
#include "WindowLook.h"

#include <QtTest>

class WindowLookTest : public QObject {
    Q_OBJECT

  private slots:
    void stillWherePut_data();
    void stillWherePut();
    void placeBeside_data();
    void placeBeside();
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

void WindowLookTest::placeBeside_data() {
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("right") << QRect(100, 100, 600, 400) << QSize(300, 300) << screen
                           << QRect(700, 100, 300, 300);
    QTest::newRow("left") << QRect(700, 100, 500, 400) << QSize(300, 300) << screen
                          << QRect(400, 100, 300, 300);
    QTest::newRow("more room left") << QRect(200, 0, 800, 500) << QSize(600, 560)
                                    << QRect(0, 0, 1024, 768) << QRect(0, 0, 600, 560);
    QTest::newRow("more room right") << QRect(20, 0, 800, 500) << QSize(600, 560)
                                     << QRect(0, 0, 1024, 768) << QRect(424, 0, 600, 560);
    QTest::newRow("moved up to fit")
        << QRect(100, 900, 300, 100) << QSize(300, 300) << screen << QRect(400, 724, 300, 300);
    // At twice the scale, a 1280 x 1024 screen less a panel is 640 x 500:
    // the window shrinks to it rather than leave its title bar off the screen.
    QTest::newRow("2x, made smaller") << QRect(150, 150, 340, 200) << QSize(612, 596)
                                      << QRect(0, 12, 640, 500) << QRect(28, 12, 612, 500);
}

void WindowLookTest::placeBeside() {
    QFETCH(QRect, beside);
    QFETCH(QSize, size);
    QFETCH(QRect, area);
    QFETCH(QRect, placed);
    const QRect got = quorvel::PlaceBeside(beside, size, area);
    QCOMPARE(got, placed);
    QVERIFY(area.contains(got));
}

QTEST_MAIN(WindowLookTest)
#include "WindowLookTest.moc"
