#include "RecordChart.h"

#include "RecordLook.h"
#include "RecordTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quorvel {

namespace {

// Room under each bar for its level's letter and the deal's number, and right
// of the plot, in device-independent pixels (the room left of it and above
// is the learning curve's too: RecordLook.h).
constexpr qreal MarkLine = 14;
constexpr qreal MarkRoom = 2 * MarkLine + 4;
constexpr qreal EdgeRoom = 8;
// A bar and the gap beside it; narrower than MinSlot the marks would not fit.
constexpr qreal MinSlot = 16;
constexpr qreal MaxSlot = 36;
constexpr qreal GapShare = 0.3;
// A bar of 0 seconds still shows.
constexpr qreal MinBarHeight = 2;

std::vector<const DealEntry*> ShownSolves(const std::vector<DealEntry>& deals, const QRectF& plot,
                                          std::vector<int>* numbers) {
    std::vector<const DealEntry*> solved;
    for (std::size_t i = 0; i < deals.size(); ++i) {
        if (deals[i].end == DealEnd::Solved) {
            solved.push_back(&deals[i]);
            if (numbers) {
                numbers->push_back(static_cast<int>(i) + 1);
            }
        }
    }
    const auto fitting =
        static_cast<std::size_t>(std::max(1.0, std::floor(plot.width() / MinSlot)));
    if (solved.size() > fitting) {
        const auto dropped = static_cast<std::ptrdiff_t>(solved.size() - fitting);
        solved.erase(solved.begin(), solved.begin() + dropped);
        if (numbers) {
            numbers->erase(numbers->begin(), numbers->begin() + dropped);
        }
    }
    return solved;
}

} // namespace

ChartScale ScaleFor(std::int32_t longestSeconds) {
    const std::int32_t longest = std::max<std::int32_t>(longestSeconds, 0);
    for (std::int64_t power = 1;; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            const std::int64_t step = factor * power;
            // Above the longest time, so that no bar reaches the top line.
            const std::int64_t steps = longest / step + 1;
            if (steps <= MaxAxisSteps) {
                return {static_cast<std::int32_t>(steps * step), static_cast<std::int32_t>(step)};
            }
        }
    }
}

ChartScale ScaleOfBars(const std::vector<DealEntry>& deals, const QRectF& plot) {
    std::int32_t longest = 0;
    for (const DealEntry* deal : ShownSolves(deals, plot, nullptr)) {
        longest = std::max(longest, deal->seconds);
    }
    return ScaleFor(longest);
}

std::vector<ChartBar> LayOutBars(const std::vector<DealEntry>& deals, const QRectF& plot,
                                 qreal ratio) {
    std::vector<int> numbers;
    const std::vector<const DealEntry*> shown = ShownSolves(deals, plot, &numbers);
    const ChartScale scale = ScaleOfBars(deals, plot);
    std::vector<ChartBar> bars;
    if (shown.empty()) {
        return bars;
    }
    const qreal slot = std::min(MaxSlot, plot.width() / static_cast<qreal>(shown.size()));
    const qreal gap = slot * GapShare;
    const qreal bottom = OnDevicePixel(plot.bottom(), ratio);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const qreal left =
            OnDevicePixel(plot.left() + slot * static_cast<qreal>(i) + gap / 2, ratio);
        const qreal right =
            std::max(OnDevicePixel(plot.left() + slot * static_cast<qreal>(i + 1) - gap / 2, ratio),
                     left + 1 / ratio);
        const qreal height = std::max(MinBarHeight, plot.height() * shown[i]->seconds / scale.top);
        const qreal top = OnDevicePixel(bottom - height, ratio);
        bars.push_back({QRectF(QPointF(left, top), QPointF(right, bottom)), numbers[i],
                        shown[i]->seconds, shown[i]->level});
    }
    return bars;
}

RecordChart::RecordChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    //: The screen-reader name of the chart.
    setAccessibleName(QCoreApplication::translate("RecordChart", "解出用时图"));
}

void RecordChart::SetDeals(const std::vector<DealEntry>* deals) {
    deals_ = deals;
    update();
}

const std::vector<DealEntry>& RecordChart::Deals() const {
    static const std::vector<DealEntry> none;
    return deals_ ? *deals_ : none;
}

QRectF RecordChart::PlotArea() const {
    return QRectF(rect()).adjusted(AxisRoom, TopRoom, -EdgeRoom, -MarkRoom);
}

std::size_t SolvedCount(const std::vector<DealEntry>& deals) {
    return static_cast<std::size_t>(
        std::count_if(deals.begin(), deals.end(),
                      [](const DealEntry& deal) { return deal.end == DealEnd::Solved; }));
}

bool RecordChart::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QWidget::event(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    for (const ChartBar& bar : LayOutBars(Deals(), PlotArea(), devicePixelRatioF())) {
        const QRectF column(bar.rect.left(), PlotArea().top(), bar.rect.width(),
                            height() - PlotArea().top());
        if (column.contains(help->pos())) {
            //: A bar's tooltip: %1 is the deal's number in the list, %2 its level, %3 the seconds.
            QToolTip::showText(help->globalPos(),
                               QCoreApplication::translate("RecordChart", "第%1局，%2，%3")
                                   .arg(bar.deal)
                                   .arg(LevelName(bar.level))
                                   .arg(SecondsText(bar.seconds)),
                               this);
            return true;
        }
    }
    QToolTip::hideText();
    event->ignore();
    return true;
}

QColor RecordChart::LevelColour(std::optional<Level> level) {
    // Told apart by colour-blind eyes too; the marks under the bars say it
    // without colour.
    if (!level) {
        return QColor(0x99, 0x99, 0x99);
    }
    switch (*level) {
    case Level::Easy:
        return QColor(0x44, 0x77, 0xaa);
    case Level::Medium:
        return QColor(0xcc, 0xbb, 0x44);
    case Level::Hard:
        return QColor(0xaa, 0x33, 0x77);
    }
    return {};
}

QSize RecordChart::sizeHint() const {
    return {480, 176};
}

QSize RecordChart::minimumSizeHint() const {
    return {240, 176};
}

void RecordChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void RecordChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.color(QPalette::Base));
    painter.setFont(font());

    const QRectF plot = PlotArea();
    const ChartScale scale = ScaleOfBars(Deals(), plot);
    const qreal bottom = OnDevicePixel(plot.bottom(), ratio);
    const qreal hairline = 1 / ratio;
    const QColor gridColour = colours.color(QPalette::Midlight);
    const QColor textColour = colours.color(QPalette::Text);

    // The seconds: a line and a number at every step.
    //: The unit of the chart's axis, above the numbers.
    PaintSeconds(painter, plot, scale.top, scale.step, ratio, textColour, gridColour,
                 QCoreApplication::translate("RecordChart", "秒"));

    const std::vector<ChartBar> bars = LayOutBars(Deals(), plot, ratio);
    // The legend, right-aligned above the plot: a swatch and a name for each
    // group that has a bar.
    std::vector<std::optional<Level>> shown;
    for (const std::optional<Level>& group : RecordGroups) {
        if (std::any_of(bars.begin(), bars.end(),
                        [&group](const ChartBar& bar) { return bar.level == group; })) {
            shown.push_back(group);
        }
    }
    const qreal x = PaintLegend(painter, plot.right(), ratio, shown);

    for (const ChartBar& bar : bars) {
        painter.fillRect(bar.rect, LevelColour(bar.level));
        // The letter says the level without colour; the number ties the bar
        // to its row in the list.
        const qreal centre = bar.rect.center().x();
        painter.setPen(textColour);
        painter.drawText(QRectF(centre - MaxSlot / 2, bottom + 2, MaxSlot, MarkLine),
                         Qt::AlignHCenter | Qt::AlignTop, LevelLetter(bar.level));
        painter.drawText(QRectF(centre - MaxSlot / 2, bottom + 2 + MarkLine, MaxSlot, MarkLine),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(bar.deal));
    }
    // Where the oldest solves no longer fit, the chart says so.
    const std::size_t solved = SolvedCount(Deals());
    if (!bars.empty() && bars.size() < solved) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        //: Above the chart when not every solve fits: %1 bars shown of %2 solves.
        painter.drawText(QRectF(AxisRoom, 0, x - AxisRoom, UnitRoom),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QCoreApplication::translate("RecordChart", "最近%1次解出（共%2次）")
                             .arg(bars.size())
                             .arg(solved));
    }
    if (bars.empty()) {
        painter.setPen(colours.color(QPalette::PlaceholderText));
        painter.drawText(plot, Qt::AlignCenter,
                         QCoreApplication::translate("RecordChart", "还没有解出的牌局。"));
    }

    // The axes over the grid: the baseline and the seconds' line.
    const QColor axisColour = colours.color(QPalette::Dark);
    painter.fillRect(QRectF(plot.left(), bottom, plot.width(), hairline), axisColour);
    const qreal axisX = OnDevicePixel(plot.left(), ratio) - hairline;
    painter.fillRect(QRectF(axisX, plot.top(), hairline, bottom + hairline - plot.top()),
                     axisColour);
}

} // namespace quorvel
