#include "WindowLook.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace quorvel {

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
// centres the frame, unless the window has been moved meanwhile; without a
// frame the inner area stays centred.
void CentreFrameOnceFramed(QWidget& window, QPoint put, int stepsLeft) {
    QPointer<QWidget> guarded(&window);
    QTimer::singleShot(FrameWaitStepMs, &window, [guarded, put, stepsLeft] {
        if (!guarded) {
            return;
        }
        if (guarded->isVisible() && HasFrame(*guarded)) {
            if (StillWherePut(put, guarded->geometry().topLeft(),
                              guarded->windowHandle()->frameMargins())) {
                CentreFrame(*guarded);
            }
        } else if (stepsLeft > 0) {
            CentreFrameOnceFramed(*guarded, put, stepsLeft - 1);
        }
    });
}

} // namespace

bool StillWherePut(QPoint put, QPoint now, const QMargins& frame) {
    const QPoint shift = now - put;
    return std::abs(shift.x()) <= frame.left() + 1 && std::abs(shift.y()) <= frame.top() + 1;
}

Qt::WindowFlags FixedSizeWindowFlags(Qt::WindowType kind, MinimiseBox minimise) {
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimise == MinimiseBox::Shown) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

QFont ArialPixels(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

QFont WindowFont() {
    return ArialPixels(WindowFontPixels);
}

void CentreOnScreen(QWidget& window) {
    if (window.isVisible() && HasFrame(window)) {
        CentreFrame(window);
        return;
    }
    // The frame is not known yet: centre the inner area now, so that the
    // window opens about right and a platform without frames is done, and the
    // frame once the window manager has put it on.
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
    CentreFrameOnceFramed(window, window.geometry().topLeft(), FrameWaitSteps);
}

void ShowAndBringToFront(QWidget& window) {
    window.show();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

QRect PlaceBeside(const QRect& beside, QSize size, const QRect& area) {
    size = size.boundedTo(area.size());
    const int roomRight = area.right() - beside.right();
    const int roomLeft = beside.left() - area.left();
    int x = 0;
    if (roomRight >= size.width()) {
        x = beside.right() + 1;
    } else if (roomLeft >= size.width()) {
        x = beside.left() - size.width();
    } else if (roomRight >= roomLeft) {
        x = area.right() + 1 - size.width();
    } else {
        x = area.left();
    }
    const int y = std::clamp(beside.top(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

void AutoSize(QLabel* label) {
    const int right = label->x() + label->width();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight) {
        label->move(right - label->width(), label->y());
    }
}

} // namespace quorvel
