// What the game's three windows share in their look.
#pragma once

#include <QFont>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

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

// Shows the window without blocking, out of the minimised state and in
// front of the others.
void ShowAndBringToFront(QWidget& window);

// Where a window whose frame is `size` goes beside the frame `beside`: to
// its right where it fits in `area`, else to its left, else on the side with
// more room, overlapping as little as it must; its top level with the
// other's, moved up or down as far as needed to stay in `area`, and made
// smaller where area is smaller than it.
QRect PlaceBeside(const QRect& beside, QSize size, const QRect& area);

// Sizes a label to its text; a right-aligned one keeps its right edge.
void AutoSize(QLabel* label);

} // namespace quorvel
