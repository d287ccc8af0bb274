// The solve times of the session in order, one bar per solved deal, painted
// by hand: Qt Charts would bring Qt's OpenGL libraries into every start-up.
#pragma once

#include "Level.h"
#include "SessionRecord.h"

#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// The seconds axis: from 0 to top in steps of step (1, 2 or 5 times a power
// of ten), at most MaxAxisSteps steps, top above the longest time.
struct ChartScale {
    std::int32_t top = 1;
    std::int32_t step = 1;
};
constexpr int MaxAxisSteps = 5;
ChartScale ScaleFor(std::int32_t longestSeconds);

struct ChartBar {
    QRectF rect;  // in device-independent pixels, its edges on device pixels
    int deal = 0; // the deal's number in the session, from 1
    std::int32_t seconds = 0;
    std::optional<Level> level;
};

// One bar per solved deal, left to right in the order of the deals, standing
// on the bottom of plot, as high as its seconds on the scale of the times
// shown. Where they do not all fit at their narrowest, the latest ones are
// shown. ratio is the device pixel ratio: every edge falls on a device pixel.
std::vector<ChartBar> LayOutBars(const std::vector<DealEntry>& deals, const QRectF& plot,
                                 qreal ratio);

// How many deals were solved: as many bars as fit of them are shown.
std::size_t SolvedCount(const std::vector<DealEntry>& deals);

// The scale that LayOutBars uses for these deals in this plot.
ChartScale ScaleOfBars(const std::vector<DealEntry>& deals, const QRectF& plot);

class RecordChart : public QWidget {
    Q_OBJECT

  public:
    explicit RecordChart(QWidget* parent = nullptr);

    // The deals of the record, which outlive the chart; none shows no bars.
    void SetDeals(const std::vector<DealEntry>* deals);

    // Where the bars stand, inside the axes.
    QRectF PlotArea() const;

    // The colour of a level's bars.
    static QColor LevelColour(std::optional<Level> level);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    // A bar's tooltip names its deal, level and seconds.
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    const std::vector<DealEntry>* deals_ = nullptr;
    const std::vector<DealEntry>& Deals() const;
};

} // namespace quorvel
