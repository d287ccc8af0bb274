// What the game's three windows share in their look.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>

QT_BEGIN_NAMESPACE
class QLabel;
class QWidget;
QT_END_NAMESPACE

namespace quorvel {

enum class MinimiseBox { Shown, None };

// The title bar of the game's fixed-size windows: the system menu and the
// close box, a minimise box where asked for, never a maximise box. kind is
// Qt::Window or Qt::Dialog.
Qt::WindowFlags FixedSizeWindowFlags(Qt::WindowType kind, MinimiseBox minimise);

// Arial at a height in pixels (the windows are laid out in pixels at 96 dpi).
QFont ArialPixels(int pixelSize);

// The windows' own font: Arial, 12 pixels, regular.
QFont WindowFont();

// Places the window in the middle of the available area of its screen, its
// frame (title bar and borders) included once the window manager has framed it.
// Call it before the window is shown, or while it is shown.
void CentreOnScreen(QWidget& window);

// Whether a window whose inner area was put at `put` and is now at `now`,
// inside a frame of these margins, is still where it was put: a window
// manager that frames it may push the inner area right by the left border
// and down by the title bar (plus a pixel of rounding); anything more is the
// player's move, which centring must not undo.
bool StillWherePut(QPoint put, QPoint now, const QMargins& frame);

// Sizes a label to its text; a right-aligned one keeps its right edge.
void AutoSize(QLabel* label);

} // namespace quorvel
