// Stand-ins for the main window's timer, random source and message boxes,
// so that every outcome can be driven and observed without a person.
#pragma once

#include "MessageBoxes.h"
#include "PhaseTimer.h"
#include "ScriptedRandom.h"

#include <functional>
#include <stdexcept>
#include <vector>

// A one-second timer on a clock that only moves when the test says so.
class FakeTimer : public quorvel::PhaseTimer {
  public:
    FakeTimer() : PhaseTimer(1000) {}

    void SetEnabled(bool on) override {
        if (on == on_) {
            return;
        }
        on_ = on;
        if (on) {
            next_ = now_ + Interval();
        }
    }
    bool Enabled() const override { return on_; }
    int RemainingMs() const override { return on_ ? next_ - now_ : -1; }

    // Lets ms milliseconds pass, ticking at every full period.
    void Advance(int ms) {
        const int end = now_ + ms;
        while (on_ && next_ <= end) {
            now_ = next_;
            next_ += Interval();
            emit Tick();
        }
        now_ = end;
    }

  private:
    bool on_ = false;
    int now_ = 0;
    int next_ = 0;
};

struct ShownMessage {
    QString text;
    QString caption;
    quorvel::MessageIcon icon;
    quorvel::MessageButtons buttons;
};

// Records each box instead of showing it and answers it at once; a test may
// also act while a box is "open".
class MessageRecorder : public quorvel::MessageService {
  public:
    MessageRecorder() { quorvel::MessageService::SetInstance(this); }
    ~MessageRecorder() override { quorvel::MessageService::SetInstance(nullptr); }

    quorvel::MessageResult Show(QWidget*, const QString& text, const QString& caption,
                                quorvel::MessageIcon icon,
                                quorvel::MessageButtons buttons) override {
        shown.push_back({text, caption, icon, buttons});
        if (whileOpen) {
            whileOpen(shown.back());
        }
        return answer;
    }

    std::vector<ShownMessage> shown;
    quorvel::MessageResult answer = quorvel::MessageResult::Ok;
    std::function<void(const ShownMessage&)> whileOpen;
};
