#include "WindowLook.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int WindowFontPixels = 12;
// The window manager frames a window a moment after it is mapped; this long
// is waited for the frame, in steps.
constexpr int FrameWaitSteps = 100;
constexpr int FrameWaitStepMs = 20;

// Moves the window so that its frame, title bar and borders included, stands
// in the middle of the screen's available area.
void CentreFrame(QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QRect target = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, frame.size(), area);
    window.move(window.pos() + (target.topLeft() - frame.topLeft()));
}

bool HasFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && !handle->frameMargins().isNull();
}

// Waits for the window to be shown and framed by the window manager, then
// centres the frame; without a frame the inner area stays centred.
void CentreFrameOnceFramed(QWidget& window, int stepsLeft) {
    QPointer<QWidget> guarded(&window);
    QTimer::singleShot(FrameWaitStepMs, &window, [guarded, stepsLeft] {
        if (!guarded) {
            return;
        }
        if (guarded->isVisible() && HasFrame(*guarded)) {
            CentreFrame(*guarded);
        } else if (stepsLeft > 0) {
            CentreFrameOnceFramed(*guarded, stepsLeft - 1);
        }
    });
}

} // namespace

QFont ArialPixels(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont WindowFont() {
    return ArialPixels(WindowFontPixels);
}

void CentreOnScreen(QWidget& window) {
    // Where the frame is not known yet, centre the inner area first, so that
    // the window opens about right and a platform without frames is done.
    if (!window.isVisible() || !HasFrame(window)) {
        window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                               window.screen()->availableGeometry()));
    }
    if (window.isVisible() && HasFrame(window)) {
        CentreFrame(window);
    } else {
        CentreFrameOnceFramed(window, FrameWaitSteps);
    }
}

void AutoSize(QLabel* label) {
    const int right = label->x() + label->width();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight) {
        label->move(right - label->width(), label->y());
    }
}
