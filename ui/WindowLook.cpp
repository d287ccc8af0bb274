#include "WindowLook.h"

#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace {

constexpr int WindowFontPixels = 12;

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
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
}

void AutoSize(QLabel* label) {
    const int right = label->x() + label->width();
    label->adjustSize();
    if (label->alignment() & Qt::AlignRight) {
        label->move(right - label->width(), label->y());
    }
}
