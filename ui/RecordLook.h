#pragma once
// What the record window's lists and its two charts (the session's bars, the
// learning curve) have in common: lists that read but never edit, fitted to
// their texts; the room around a plot, the unit above its axis and the legend
// beside the unit, drawn on device pixels.

#include "Level.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

class QColor;
class QPainter;
class QRectF;
class QTreeWidget;
class QWidget;

namespace quorvel {

// A list of rows, one selected at a time, whose columns stay in place.
QTreeWidget* MakeRecordList(QWidget* parent);
// Fits the columns to their texts, headers included.
void FitColumns(QTreeWidget* list);

// Room for the seconds left of a plot, and above it for the unit and the
// legend (with a gap, so that the axis's top number stays clear of the unit),
// in device-independent pixels.
constexpr qreal AxisRoom = 40;
constexpr qreal UnitRoom = 18;
constexpr qreal TopRoom = UnitRoom + 14;

// x moved to the nearest edge of a device pixel at the given ratio.
qreal OnDevicePixel(qreal x, qreal ratio);

// The seconds from 0 to top at every step left of plot, with a line across
// the plot at each but 0 one device pixel high (filled rather than stroked,
// so that it stays on whole pixels), and the unit above them.
void PaintSeconds(QPainter& painter, const QRectF& plot, int top, int step, qreal ratio,
                  const QColor& text, const QColor& grid, const QString& unit);

// The legend, right-aligned at right above the plot: a swatch in the level's
// colour and its name, for each of groups in turn. Returns where it starts.
qreal PaintLegend(QPainter& painter, qreal right, qreal ratio,
                  const std::vector<std::optional<Level>>& groups);

} // namespace quorvel
