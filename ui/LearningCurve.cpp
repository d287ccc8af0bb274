#include "LearningCurve.h"

#include "RecordLook.h"
#include "RecordTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace quorvel {

namespace {

// Room below the plot for the period labels, and right of it; left of it and
// above, the same as on the session's chart (RecordLook.h).
constexpr qreal LabelLine = 14;
constexpr qreal LabelRoom = LabelLine + 6;
constexpr qreal EdgeRoom = 12;
// Points farther apart than this look like separate dots, not a line.
constexpr qreal MaxSpacing = 40;
// The space kept between two labels.
constexpr qreal LabelGap = 8;

} // namespace

CurveLayout LayOutCurve(const LearningCurve& curve, const QRectF& plot, qreal ratio,
                        qreal labelWidth) {
    CurveLayout layout;
    const std::size_t total = curve.points.size();
    const auto fitting =
        static_cast<std::size_t>(std::max(1.0, std::floor(plot.width() / MinCurveSpacing)));
    layout.shown = std::min(total, fitting);
    layout.firstShown = total - layout.shown;

    double longest = 0;
    for (std::size_t i = layout.firstShown; i < total; ++i) {
        for (const std::optional<double>& median : curve.points[i].medianSeconds) {
            if (median) {
                longest = std::max(longest, *median);
            }
        }
    }
    layout.scale = ScaleFor(static_cast<std::int32_t>(std::ceil(longest)));
    if (layout.shown == 0) {
        return layout;
    }

    const qreal spacing = std::min(MaxSpacing, plot.width() / static_cast<qreal>(layout.shown));
    const qreal bottom = OnDevicePixel(plot.bottom(), ratio);
    for (std::size_t i = 0; i < layout.shown; ++i) {
        const qreal x = OnDevicePixel(plot.left() + spacing * (static_cast<qreal>(i) + 0.5), ratio);
        layout.x.push_back(x);
        const CurvePoint& point = curve.points[layout.firstShown + i];
        for (int level = 0; level < LevelCount; ++level) {
            const std::optional<double>& median = point.medianSeconds[level];
            if (!median) {
                continue;
            }
            const qreal y =
                OnDevicePixel(bottom - plot.height() * *median / layout.scale.top, ratio);
            layout.lines[level].push_back({layout.firstShown + i, QPointF(x, y), *median});
        }
    }

    // Every step-th point gets a label, counted back from the latest, so that
    // the newest period is always named; a label pushed back inside the plot
    // that would then touch its neighbour is left out.
    const auto step =
        static_cast<std::size_t>(std::max(1.0, std::ceil((labelWidth + LabelGap) / spacing)));
    // A label may reach into the seconds' room on the left, not past the
    // plot on the right, where the widget ends.
    const qreal lowest = plot.left() - labelWidth / 2;
    const qreal highest = plot.right();
    for (std::size_t back = 0; back < layout.shown; back += step) {
        const std::size_t i = layout.shown - 1 - back;
        qreal left = layout.x[i] - labelWidth / 2;
        left = std::clamp(left, lowest, highest - labelWidth);
        const QRectF rect(left, bottom + 4, labelWidth, LabelLine);
        if (!layout.labels.empty() && rect.right() + LabelGap > layout.labels.back().rect.left()) {
            continue;
        }
        layout.labels.push_back({layout.firstShown + i, rect});
    }
    return layout;
}

QString CurvePeriodText(const CurvePoint& point) {
    // The date as numbers, the same in every language.
    return QString::fromStdString(DateText(point.start));
}

LearningCurveChart::LearningCurveChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    //: The screen-reader name of the learning curve.
    setAccessibleName(QCoreApplication::translate("LearningCurve", "学习曲线"));
}

void LearningCurveChart::SetCurve(LearningCurve curve) {
    curve_ = std::move(curve);
    update();
}

QRectF LearningCurveChart::PlotArea() const {
    return QRectF(rect()).adjusted(AxisRoom, TopRoom, -EdgeRoom, -LabelRoom);
}

QString LearningCurveChart::LabelText(std::size_t point) const {
    return CurvePeriodText(curve_.points[point]);
}

qreal LearningCurveChart::LabelWidth() const {
    // Every date is as wide as the widest: digits are of one width in most
    // fonts, and a label width that changed with the date would shift them.
    return fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00"));
}

CurveLayout LearningCurveChart::Layout(qreal ratio) const {
    return LayOutCurve(curve_, PlotArea(), ratio, LabelWidth());
}

QString LearningCurveChart::Note(const CurveLayout& layout) const {
    const bool weekly = curve_.step == CurveStep::Week;
    if (layout.shown < curve_.points.size()) {
        const QString note =
            weekly ?
                   //: Above the learning curve when not every week fits: %1 weeks shown of %2.
                QCoreApplication::translate("LearningCurve", "最近%1周（共%2周）")
                   :
                   //: Above the learning curve when not every day fits: %1 days shown of %2.
                QCoreApplication::translate("LearningCurve", "最近%1天（共%2天）");
        return note.arg(layout.shown).arg(curve_.points.size());
    }
    if (layout.shown == 0) {
        return {};
    }
    return weekly ?
                  //: Above the learning curve: each point is the median of a week.
               QCoreApplication::translate("LearningCurve", "每周用时中位数")
                  :
                  //: Above the learning curve: each point is the median of a day.
               QCoreApplication::translate("LearningCurve", "每天用时中位数");
}

QString LearningCurveChart::Note() const {
    return Note(Layout(devicePixelRatioF()));
}

int LearningCurveChart::MarkPixels(qreal ratio) {
    return 2 * std::max(1, qRound(3 * ratio));
}

QSize LearningCurveChart::sizeHint() const {
    return {480, 190};
}

QSize LearningCurveChart::minimumSizeHint() const {
    return {240, 190};
}

void LearningCurveChart::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(QCoreApplication::translate("LearningCurve", "学习曲线"));
        update();
    }
    QWidget::changeEvent(event);
}

void LearningCurveChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QPalette& colours = palette();
    const QColor base = colours.color(QPalette::Base);
    painter.fillRect(rect(), base);
    painter.setFont(font());

    const QRectF plot = PlotArea();
    const CurveLayout layout = Layout(ratio);
    const ChartScale scale = layout.scale;
    const qreal bottom = OnDevicePixel(plot.bottom(), ratio);
    const qreal hairline = 1 / ratio;
    const QColor gridColour = colours.color(QPalette::Midlight);
    const QColor textColour = colours.color(QPalette::Text);

    // The seconds, as on the session's chart.
    //: The unit of the learning curve's axis, above the numbers.
    PaintSeconds(painter, plot, scale.top, scale.step, ratio, textColour, gridColour,
                 QCoreApplication::translate("LearningCurve", "秒"));

    // The legend, right-aligned above the plot, for each level with a point.
    std::vector<std::optional<Level>> shown;
    for (int level = 0; level < LevelCount; ++level) {
        if (!layout.lines[level].empty()) {
            shown.push_back(static_cast<Level>(level));
        }
    }
    const qreal x = PaintLegend(painter, plot.right(), ratio, shown);

    // What the points are, or, when the oldest do not fit, how many are shown.
    painter.setPen(colours.color(QPalette::PlaceholderText));
    const QString note = Note(layout);
    painter.drawText(QRectF(AxisRoom, 0, std::max<qreal>(0, x - AxisRoom), UnitRoom),
                     Qt::AlignLeft | Qt::AlignVCenter, note);

    if (layout.shown == 0) {
        painter.drawText(
            plot, Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("LearningCurve", "还没有解出的牌局，画不出曲线。"));
    }

    // The period labels and a tick over each.
    painter.setPen(textColour);
    for (const CurveLabel& label : layout.labels) {
        const qreal tickX = layout.x[label.point - layout.firstShown];
        painter.fillRect(QRectF(tickX, bottom, hairline, 3), colours.color(QPalette::Dark));
        painter.drawText(label.rect, Qt::AlignHCenter | Qt::AlignTop, LabelText(label.point));
    }

    // The lines first, smooth, under the marks; the marks square on device
    // pixels, each in a ring of the background so that points stay apart
    // where lines cross.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (int level = 0; level < LevelCount; ++level) {
        const std::vector<CurveMark>& marks = layout.lines[level];
        if (marks.size() < 2) {
            continue;
        }
        QPainterPath path(marks.front().at);
        for (std::size_t i = 1; i < marks.size(); ++i) {
            path.lineTo(marks[i].at);
        }
        QPen pen(RecordChart::LevelColour(static_cast<Level>(level)), 1.5);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.strokePath(path, pen);
    }
    painter.restore();
    const int pixels = MarkPixels(ratio);
    const qreal side = pixels / ratio;
    for (int level = 0; level < LevelCount; ++level) {
        for (const CurveMark& mark : layout.lines[level]) {
            const QRectF square(mark.at.x() - side / 2, mark.at.y() - side / 2, side, side);
            painter.fillRect(square.adjusted(-hairline, -hairline, hairline, hairline), base);
            painter.fillRect(square, RecordChart::LevelColour(static_cast<Level>(level)));
        }
    }

    // The axes.
    const QColor axisColour = colours.color(QPalette::Dark);
    painter.fillRect(QRectF(plot.left(), bottom, plot.width(), hairline), axisColour);
    const qreal axisX = OnDevicePixel(plot.left(), ratio) - hairline;
    painter.fillRect(QRectF(axisX, plot.top(), hairline, bottom + hairline - plot.top()),
                     axisColour);
}

} // namespace quorvel
