// A periodic timer that can be switched on and off like a switch.
//
// Unlike QTimer::start(), switching on a timer that is already on changes
// nothing: its ticks keep their phase. Switching on a timer that is off
// starts a full period; switching it off discards the part already run.
#pragma once

#include <QObject>
#include <QTimer>

namespace quorvel {

class PhaseTimer : public QObject {
    Q_OBJECT

  public:
    explicit PhaseTimer(int intervalMs, QObject* parent = nullptr);

    virtual void SetEnabled(bool on);
    virtual bool Enabled() const;
    // Milliseconds to the next tick, -1 while off.
    virtual int RemainingMs() const;
    int Interval() const { return interval_; }

  signals:
    void Tick();

  private:
    QTimer timer_{this}; // a child, as every timer of the window is
    int interval_;
};

} // namespace quorvel
