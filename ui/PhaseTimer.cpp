#include "PhaseTimer.h"

namespace quorvel {

PhaseTimer::PhaseTimer(int intervalMs, QObject* parent) : QObject(parent), interval_(intervalMs) {
    // Coarse timers may drift by 5 %; the seconds count wants whole seconds.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, &PhaseTimer::Tick);
}

void PhaseTimer::SetEnabled(bool on) {
    if (on == timer_.isActive()) {
        return; // QTimer::start() would restart the period; the phase must be kept
    }
    if (on) {
        timer_.start();
    } else {
        timer_.stop();
    }
}

bool PhaseTimer::Enabled() const {
    return timer_.isActive();
}

int PhaseTimer::RemainingMs() const {
    return timer_.isActive() ? timer_.remainingTime() : -1;
}

} // namespace quorvel
