/*
 * Sets up the read-only lists and paints the seconds axis and the legend in device-independent
 * pixels, snapped to device pixels through OnDevicePixel. PaintSeconds leaves the painter's pen in
 * the text colour, and PaintLegend writes its names with whatever pen it finds.
 */
#include "RecordLook.h"

#include "RecordChart.h"
#include "RecordTexts.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include <cmath>

namespace quorvel {

namespace {

constexpr int ColumnPadding = 14;
constexpr qreal SwatchSize = 9;
constexpr qreal NumberLine = 14;

} // namespace

QTreeWidget* MakeRecordList(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->header()->setSectionsMovable(false);
    // A stretched last section would override the width FitColumns gives it.
    list->header()->setStretchLastSection(false);
    return list;
}

void FitColumns(QTreeWidget* list) {
    for (int column = 0; column < list->columnCount(); ++column) {
        list->resizeColumnToContents(column);
        // Starts from the contents' width again, so repeated calls do not pile up padding.
        list->setColumnWidth(column, list->columnWidth(column) + ColumnPadding);
    }
}

qreal OnDevicePixel(qreal x, qreal ratio) {
    // At ratio 1.5, 10.3 becomes 15.45, rounds to 15 and gives 10. The ratio must not be 0.
    return std::round(x * ratio) / ratio;
}

void PaintSeconds(QPainter& painter, const QRectF& plot, int top, int step, qreal ratio,
                  const QColor& text, const QColor& grid, const QString& unit) {
    const qreal bottom = OnDevicePixel(plot.bottom(), ratio);
    const qreal hairline = 1 / ratio;
    painter.setPen(text);
    // Needs step above 0 to end and top above 0 to divide by. With bottom 150, height 100 and top
    // 20, value 5 lands at 125.
    for (int value = 0; value <= top; value += step) {
        const qreal y = OnDevicePixel(bottom - plot.height() * value / top, ratio);
        if (value > 0) {
            painter.fillRect(QRectF(plot.left(), y - hairline, plot.width(), hairline), grid);
        }
        painter.drawText(QRectF(0, y - NumberLine / 2, AxisRoom - 6, NumberLine),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(value));
    }
    painter.drawText(QRectF(0, 0, AxisRoom - 6, UnitRoom), Qt::AlignRight | Qt::AlignVCenter, unit);
}

qreal PaintLegend(QPainter& painter, qreal right, qreal ratio,
                  const std::vector<std::optional<Level>>& groups) {
    const QPen textPen = painter.pen();
    qreal x = right;
    // Walked backwards because x moves left, which leaves the first group leftmost.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        const QString name = LevelName(*group);
        const qreal nameWidth = painter.fontMetrics().horizontalAdvance(name);
        x -= nameWidth;
        painter.setPen(textPen);
        painter.drawText(QRectF(x, 0, nameWidth, UnitRoom), Qt::AlignLeft | Qt::AlignVCenter, name);
        x -= SwatchSize + 4;
        const qreal swatchTop = OnDevicePixel((UnitRoom - SwatchSize) / 2, ratio);
        painter.fillRect(QRectF(OnDevicePixel(x, ratio), swatchTop, SwatchSize, SwatchSize),
                         RecordChart::LevelColour(*group));
        // The gap follows the last swatch too: from 300, one name 30 wide returns 300 - 30 - 13 -
        // 12 = 245.
        x -= 12;
    }
    return x;
}

} // namespace quorvel
