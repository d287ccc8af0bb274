// The information, warning, error and question icons of the message boxes,
// drawn with as many device pixels as the screen has, so that a scaled window
// shows them sharp rather than stretched and blurred.
#pragma once

#include "MessageBoxes.h"

#include <QMessageBox>
#include <QPixmap>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace quorvel {

// The kind of Qt box that shows the icon.
QMessageBox::Icon BoxIcon(MessageIcon icon);

// The style's picture for a box of this kind at `ratio` device pixels per
// pixel, the size QMessageBox gives it at 1x. Where the style has no picture
// that large, its largest one is stretched pixel for pixel, as the cards are.
// Null for NoIcon.
QPixmap MessageIconPixmap(QMessageBox::Icon kind, const QWidget& box, qreal ratio);

// Shows the box's icon at the scale of the screen the box is on, now and
// whenever the box is shown, moves to another screen or changes its style;
// box.icon() keeps its kind. A box without an icon is left alone.
void KeepMessageIconSharp(QMessageBox& box);

} // namespace quorvel
