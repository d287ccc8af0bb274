// The learning curve of the kept record: the median solve time of each
// level over each week (or day), one line with a mark at each point, painted
// by hand like the session's chart.
#pragma once

#include "KeptRecord.h"
#include "RecordChart.h"

#include <QRectF>
#include <QWidget>

#include <array>
#include <cstddef>
#include <vector>

namespace quorvel {

// One point of a level's line: its period among the curve's points, where it
// stands (on device pixels) and the median it shows.
struct CurveMark {
    std::size_t point = 0; // index into LearningCurve::points
    QPointF at;            // in device-independent pixels, on a device pixel
    double seconds = 0;
};

// A period's label under the axis: the point it names and where it stands.
struct CurveLabel {
    std::size_t point = 0;
    QRectF rect;
};

struct CurveLayout {
    ChartScale scale;
    std::size_t firstShown = 0; // the oldest point shown; the ones before it do not fit
    std::size_t shown = 0;      // how many points are shown, the latest ones
    std::vector<qreal> x;       // the x of each shown point, left to right
    std::array<std::vector<CurveMark>, LevelCount> lines; // indexed by Level
    std::vector<CurveLabel> labels;                       // right to left, the latest first
};

// Points stand at least MinCurveSpacing apart: where they do not all fit
// across plot, the latest ones that do are shown. Each level's marks go left
// to right, as high as their medians on the scale of the medians shown. Labels
// labelWidth wide name every so many points, counted back from the latest,
// and never overlap; none reaches past the plot's right edge, nor past its
// left edge by more than half its width.
// ratio is the device pixel ratio.
constexpr qreal MinCurveSpacing = 8;
CurveLayout LayOutCurve(const LearningCurve& curve, const QRectF& plot, qreal ratio,
                        qreal labelWidth);

class LearningCurveChart : public QWidget {
    Q_OBJECT

  public:
    explicit LearningCurveChart(QWidget* parent = nullptr);

    // The curve is copied; an empty one shows a sentence instead.
    void SetCurve(LearningCurve curve);
    const LearningCurve& Curve() const { return curve_; }

    // Where the points stand, inside the axes.
    QRectF PlotArea() const;
    // The layout as painted at this ratio.
    CurveLayout Layout(qreal ratio) const;

    // The line above the plot: what a point stands for, or how many of the
    // latest periods are shown when not all fit.
    QString Note() const;

    // The side of a point's mark in device pixels at a device pixel ratio:
    // the same size to the eye at every ratio, even, so that the mark stands
    // square around its point. A ring of the background one device pixel
    // wide goes around it.
    static int MarkPixels(qreal ratio);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QString Note(const CurveLayout& layout) const;
    QString LabelText(std::size_t point) const;
    qreal LabelWidth() const;

    LearningCurve curve_;
};

// The text under the axis for a point: its date (the Monday of a week).
QString CurvePeriodText(const CurvePoint& point);

} // namespace quorvel
