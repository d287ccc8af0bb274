// The learning curve: the points laid out left to right at the height of
// their medians, the period labels thinned so that they never overlap, the
// latest periods when not all fit (and the line that says so), and the marks
// painted on device pixels. Run with LANG=C.UTF-8, LANG=en_US.UTF-8 and
// QT_SCALE_FACTOR=2.
#include "LearningCurve.h"

#include "TestMain.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace quorvel;
using quorvel::test::English;
using quorvel::test::Words;

namespace {

using Medians = std::array<std::optional<double>, LevelCount>;

// One point a week (or day) from 2026-01-05, a Monday, with these medians.
LearningCurve CurveOf(CurveStep step, const std::vector<Medians>& medians) {
    LearningCurve curve;
    curve.step = step;
    const LocalDate first{2026, 1, 5};
    for (std::size_t i = 0; i < medians.size(); ++i) {
        CurvePoint point;
        point.start =
            AddDays(first, static_cast<std::int64_t>(i) * (step == CurveStep::Week ? 7 : 1));
        point.week = IsoWeekOf(point.start);
        point.medianSeconds = medians[i];
        for (int level = 0; level < LevelCount; ++level) {
            point.solves[level] = medians[i][level] ? 1 : 0;
        }
        curve.points.push_back(point);
    }
    return curve;
}

LearningCurve WeeksOf(std::size_t count) {
    std::vector<Medians> medians;
    for (std::size_t i = 0; i < count; ++i) {
        medians.push_back({20.0 + static_cast<double>(i % 7), std::nullopt, 40.5});
    }
    return CurveOf(CurveStep::Week, medians);
}

} // namespace

class LearningCurveTest : public QObject {
    Q_OBJECT

  private slots:
    void pointsInOrderAtTheirMedians();
    void labelsThinOutAndNeverOverlap_data();
    void labelsThinOutAndNeverOverlap();
    void latestPointsWhenNotAllFit();
    void marksArePaintedOnDevicePixels();
};

void LearningCurveTest::pointsInOrderAtTheirMedians() {
    // Medium misses the second week: its line joins the first and third.
    const LearningCurve curve = CurveOf(
        CurveStep::Week,
        {{30.0, 55.0, std::nullopt}, {12.5, std::nullopt, std::nullopt}, {8.0, 41.0, 88.0}});
    const QRectF plot(40.3, 32, 400, 120);
    for (const qreal ratio : {1.0, 2.0}) {
        const CurveLayout layout = LayOutCurve(curve, plot, ratio, 70);
        QCOMPARE(layout.shown, std::size_t(3));
        QCOMPARE(layout.firstShown, std::size_t(0));
        // The scale of the longest median, 88 s: 0 to 100 in steps of 20.
        QCOMPARE(layout.scale.top, 100);
        QCOMPARE(layout.scale.step, 20);
        QCOMPARE(layout.x.size(), std::size_t(3));
        QVERIFY(layout.x[0] > plot.left() && layout.x[0] < layout.x[1] &&
                layout.x[1] < layout.x[2]);
        QVERIFY(layout.x[2] < plot.right());

        const std::vector<std::size_t> points[LevelCount] = {{0, 1, 2}, {0, 2}, {2}};
        for (int level = 0; level < LevelCount; ++level) {
            const std::vector<CurveMark>& line = layout.lines[level];
            QCOMPARE(line.size(), points[level].size());
            for (std::size_t i = 0; i < line.size(); ++i) {
                const CurveMark& mark = line[i];
                QCOMPARE(mark.point, points[level][i]);
                QCOMPARE(mark.at.x(), layout.x[mark.point]);
                const double seconds = *curve.points[mark.point].medianSeconds[level];
                QCOMPARE(mark.seconds, seconds);
                // As high as the median on the scale, on a device pixel.
                const qreal exact = plot.bottom() - plot.height() * seconds / layout.scale.top;
                QVERIFY2(std::abs(mark.at.y() - exact) <= 0.5 / ratio + 1e-9,
                         qPrintable(QStringLiteral("level %1 point %2: %3 for %4")
                                        .arg(level)
                                        .arg(mark.point)
                                        .arg(mark.at.y())
                                        .arg(exact)));
                QCOMPARE(mark.at.y() * ratio, std::round(mark.at.y() * ratio));
                QCOMPARE(mark.at.x() * ratio, std::round(mark.at.x() * ratio));
            }
        }
    }
}

void LearningCurveTest::labelsThinOutAndNeverOverlap_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("labelWidth");
    QTest::newRow("3 roomy") << 3 << 600.0 << 70.0;
    QTest::newRow("5 at 40px") << 5 << 200.0 << 70.0;
    QTest::newRow("30 weeks") << 30 << 420.0 << 70.0;
    QTest::newRow("52 weeks wide labels") << 52 << 430.0 << 110.0;
    QTest::newRow("400 weeks") << 400 << 700.0 << 70.0;
    QTest::newRow("one point") << 1 << 300.0 << 70.0;
}

void LearningCurveTest::labelsThinOutAndNeverOverlap() {
    QFETCH(int, points);
    QFETCH(qreal, width);
    QFETCH(qreal, labelWidth);
    const LearningCurve curve = WeeksOf(static_cast<std::size_t>(points));
    const QRectF plot(40, 32, width, 120);
    const CurveLayout layout = LayOutCurve(curve, plot, 1, labelWidth);
    QVERIFY(!layout.labels.empty());
    // The latest period is always named.
    QCOMPARE(layout.labels.front().point, curve.points.size() - 1);
    for (std::size_t i = 0; i < layout.labels.size(); ++i) {
        const CurveLabel& label = layout.labels[i];
        QCOMPARE(label.rect.width(), labelWidth);
        QVERIFY(label.point >= layout.firstShown);
        QVERIFY(label.rect.left() >= plot.left() - labelWidth / 2);
        QVERIFY(label.rect.right() <= plot.right());
        if (i > 0) {
            // Right to left, with room between.
            const CurveLabel& right = layout.labels[i - 1];
            QVERIFY(label.point < right.point);
            QVERIFY2(label.rect.right() < right.rect.left(),
                     qPrintable(QStringLiteral("labels of %1 and %2 overlap")
                                    .arg(label.point)
                                    .arg(right.point)));
        }
    }
    // Thinned, not starved: at most one label's room is left unused between
    // two labels, so a plot fits nearly as many as its width allows.
    const auto room = static_cast<std::size_t>(std::floor(width / (labelWidth + 8)));
    const std::size_t most = std::min<std::size_t>(room + 1, layout.shown);
    QVERIFY2(
        layout.labels.size() + 1 >= std::min(most, room) && layout.labels.size() <= most,
        qPrintable(QStringLiteral("%1 labels for room of %2").arg(layout.labels.size()).arg(room)));
}

void LearningCurveTest::latestPointsWhenNotAllFit() {
    // 400 weeks, and a slow start that the latest weeks' scale leaves out.
    LearningCurve curve = WeeksOf(400);
    curve.points[0].medianSeconds[0] = 900.0;
    LearningCurveChart chart;
    chart.resize(400, 190);
    chart.SetCurve(curve);
    const CurveLayout layout = chart.Layout(1);
    const auto fitting =
        static_cast<std::size_t>(std::floor(chart.PlotArea().width() / MinCurveSpacing));
    QCOMPARE(layout.shown, fitting);
    QCOMPARE(layout.firstShown, std::size_t(400) - fitting);
    QCOMPARE(layout.x.size(), fitting);
    for (std::size_t i = 1; i < layout.x.size(); ++i) {
        QVERIFY(layout.x[i] - layout.x[i - 1] >= MinCurveSpacing - 1);
    }
    QCOMPARE(layout.lines[0].back().point, std::size_t(399));
    QCOMPARE(layout.scale.top, 50); // 40.5 s at most among the shown weeks
    const QString count = QString::number(fitting);
    QCOMPARE(chart.Note(), English() ? QStringLiteral("The latest %1 weeks (of 400)").arg(count)
                                     : QStringLiteral("最近%1周（共400周）").arg(count));

    // Days, all fitting.
    chart.SetCurve(CurveOf(CurveStep::Day, {{10.0, std::nullopt, std::nullopt}, {9.0, 3.0, 7.0}}));
    QCOMPARE(chart.Layout(1).shown, std::size_t(2));
    QCOMPARE(chart.Note(), Words("每天用时中位数", "Median solve time by day"));
    chart.SetCurve(LearningCurve{});
    QCOMPARE(chart.Note(), QString());
}

void LearningCurveTest::marksArePaintedOnDevicePixels() {
    LearningCurveChart chart;
    chart.resize(460, 190);
    chart.SetCurve(CurveOf(CurveStep::Week, {{30.0, 55.0, 80.0},
                                             {22.0, std::nullopt, 71.0},
                                             {12.0, 47.0, 64.0},
                                             {9.0, 40.0, std::nullopt}}));
    const QPixmap grabbed = chart.grab();
    const qreal ratio = grabbed.devicePixelRatio();
    QCOMPARE(ratio, chart.devicePixelRatioF());
    const QImage image = grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), QSize(460, 190) * ratio);
    const QRgb base = chart.palette().color(QPalette::Base).rgb();

    const CurveLayout layout = chart.Layout(ratio);
    int marks = 0;
    for (int level = 0; level < LevelCount; ++level) {
        const QRgb colour = RecordChart::LevelColour(static_cast<Level>(level)).rgb();
        for (const CurveMark& mark : layout.lines[level]) {
            ++marks;
            const int side = LearningCurveChart::MarkPixels(ratio);
            const int left = qRound(mark.at.x() * ratio) - side / 2;
            const int top = qRound(mark.at.y() * ratio) - side / 2;
            // The whole square in the level's colour, and a ring of the
            // background around it: nothing blended into either.
            for (int x = left - 1; x <= left + side; ++x) {
                for (int y = top - 1; y <= top + side; ++y) {
                    const bool ring =
                        x == left - 1 || x == left + side || y == top - 1 || y == top + side;
                    QVERIFY2(image.pixel(x, y) == (ring ? base : colour),
                             qPrintable(QStringLiteral("level %1 point %2 at %3,%4")
                                            .arg(level)
                                            .arg(mark.point)
                                            .arg(x)
                                            .arg(y)));
                }
            }
        }
    }
    QCOMPARE(marks, 10);
    // The line between two marks is drawn: half way between the first two
    // easy points, some pixel of the column is close to the easy colour.
    const std::vector<CurveMark>& easy = layout.lines[0];
    const QPointF middle = (easy[0].at + easy[1].at) / 2;
    const QColor wanted = RecordChart::LevelColour(Level::Easy);
    bool found = false;
    for (int dy = -2; dy <= 2 && !found; ++dy) {
        const QColor pixel =
            image.pixelColor(qRound(middle.x() * ratio), qRound(middle.y() * ratio) + dy);
        found = std::abs(pixel.red() - wanted.red()) < 40 &&
                std::abs(pixel.green() - wanted.green()) < 40 &&
                std::abs(pixel.blue() - wanted.blue()) < 40;
    }
    QVERIFY(found);
}

QUORVEL_TEST_MAIN(LearningCurveTest)
#include "LearningCurveTest.moc"
