// The seconds timer: it keeps its phase when switched on again, loses the
// part-period when switched off, and ticks on time.
#include "PhaseTimer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace quorvel;

// A period far longer than any stall of a loaded machine, and bounds taken
// from a clock read on the right side of each call, so that these cannot fail
// by timing alone; each still catches the wrong behaviour after a 300 ms wait.
constexpr int LongPeriodMs = 60000;

class PhaseTimerTest : public QObject {
    Q_OBJECT

  private slots:
    void switchingOnARunningTimerKeepsItsPhase();
    void switchingOffDiscardsThePartPeriod();
    void timerTicks();
    void timerIsPrecise();
};

void PhaseTimerTest::switchingOnARunningTimerKeepsItsPhase() {
    PhaseTimer timer(LongPeriodMs);
    timer.SetEnabled(true);
    QElapsedTimer sinceOn; // started after the timer, so it never runs ahead of it
    sinceOn.start();
    QVERIFY(timer.Enabled());
    QTest::qWait(300);
    timer.SetEnabled(true);
    const qint64 elapsed = sinceOn.elapsed();
    const int remaining = timer.RemainingMs();
    // A restart would put the next tick a full period away again.
    QVERIFY2(remaining <= LongPeriodMs - elapsed + 1,
             qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(remaining).arg(elapsed)));
}

void PhaseTimerTest::switchingOffDiscardsThePartPeriod() {
    PhaseTimer timer(LongPeriodMs);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.RemainingMs(), -1);
    QElapsedTimer sinceOn; // started before the timer, so it never lags behind it
    sinceOn.start();
    timer.SetEnabled(true);
    const int remaining = timer.RemainingMs();
    const qint64 elapsed = sinceOn.elapsed();
    // Keeping the part already run would leave 300 ms less than a full period.
    QVERIFY2(remaining >= LongPeriodMs - elapsed - 1,
             qPrintable(QStringLiteral("%1 ms left after %2 ms").arg(remaining).arg(elapsed)));
}

void PhaseTimerTest::timerTicks() {
    PhaseTimer timer(50);
    QSignalSpy ticks(&timer, &PhaseTimer::Tick);
    timer.SetEnabled(true);
    QVERIFY(ticks.wait(2000));
    timer.SetEnabled(false);
    const auto count = ticks.count();
    QTest::qWait(150);
    QCOMPARE(ticks.count(), count);
}

// A coarse timer may fire up to 5 % of its period early or late, so the
// seconds would drift; a test of timing could see that only by luck.
void PhaseTimerTest::timerIsPrecise() {
    PhaseTimer timer(1000);
    const auto* ticking = timer.findChild<QTimer*>();
    QVERIFY(ticking);
    QCOMPARE(ticking->timerType(), Qt::PreciseTimer);
}

QTEST_MAIN(PhaseTimerTest)
#include "PhaseTimerTest.moc"
