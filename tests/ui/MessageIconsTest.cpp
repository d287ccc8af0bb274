// The message boxes' icons at the window's scale: the style's picture for the
// kind, as large as at 1x, with a device pixel of its own for every pixel the
// screen has. Run at 1x and again with QT_SCALE_FACTOR=2.
#include "MessageIcons.h"
#include "MessageBoxes.h"
#include "ModalWatch.h"

#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <memory>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::MessageIcon)

namespace {

// The scale the test is run at; asserted, so that an entry that lost its
// environment does not pass as a 1x run.
qreal ExpectedRatio() {
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

// What Qt itself shows in a box of this kind: the picture and its size at 1x.
QPixmap QtsOwnPicture(QMessageBox::Icon kind) {
    QMessageBox plain(kind, QStringLiteral("caption"), QStringLiteral("text"));
    return plain.iconPixmap();
}

QLabel* IconLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
}

// Empty when every device pixel of `shown` has the colour of the picture's
// pixel under it (at a fractional scale, or of one beside it, as rounding
// falls): nothing blended, nothing shifted; else the first mismatch.
QString PixelForPixelMismatch(const QImage& shown, const QImage& picture) {
    const QImage a = shown.convertToFormat(QImage::Format_ARGB32);
    const QImage b = picture.convertToFormat(QImage::Format_ARGB32);
    const int reach = a.width() % b.width() == 0 && a.height() % b.height() == 0 ? 0 : 1;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int px = x * b.width() / a.width();
            const int py = y * b.height() / a.height();
            bool found = false;
            for (int dy = -reach; dy <= reach && !found; ++dy) {
                for (int dx = -reach; dx <= reach && !found; ++dx) {
                    found = b.valid(px + dx, py + dy) && b.pixel(px + dx, py + dy) == a.pixel(x, y);
                }
            }
            if (!found) {
                return QStringLiteral("device pixel %1,%2 is #%3, the picture's #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(px, py), 8, 16, QLatin1Char('0'));
            }
        }
    }
    return {};
}

// Shows a real box of this kind and runs inspect on it while it is open.
bool InspectBox(quorvel::MessageIcon icon, const std::function<void(QMessageBox&)>& inspect) {
    QtMessageService boxes;
    ModalWatch watch([&inspect](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            inspect(*box);
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    boxes.Show(nullptr, QStringLiteral("text"), QStringLiteral("caption"), icon,
               MessageButtons::Ok);
    return watch.sawBox && !watch.watchdogFired;
}

struct Shown {
    QMessageBox::Icon kind = QMessageBox::NoIcon;
    QPixmap pixmap;
    qreal boxRatio = 0;
};

Shown ShownIn(QMessageBox& box) {
    QLabel* label = IconLabel(box);
    return {box.icon(), label ? label->pixmap() : QPixmap(), box.devicePixelRatioF()};
}

// A style whose box icons have a picture for 1x and one for 2x, each of a
// colour of its own, so that the density a picture was drawn for shows.
class TwoDensityStyle final : public QProxyStyle {
  public:
    TwoDensityStyle() {
        for (const auto& [side, colour] :
             {std::pair{IconSize, Qt::red}, {2 * IconSize, Qt::blue}}) {
            QPixmap picture(side, side);
            picture.fill(colour);
            icon_.addPixmap(picture);
        }
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        return metric == PM_MessageBoxIconSize ? IconSize
                                               : QProxyStyle::pixelMetric(metric, option, widget);
    }
    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override {
        return icon_;
    }

    static constexpr int IconSize = 32;

  private:
    QIcon icon_;
};

} // namespace

class MessageIconsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void eachKindShowsItsPictureSharp_data();
    void eachKindShowsItsPictureSharp();
    void sharpAgainAfterAStyleChange();
    void anyScale_data();
    void anyScale();
    void drawnForTheScreensDensity_data();
    void drawnForTheScreensDensity();
    void noIconNoPicture();
};

void MessageIconsTest::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), ExpectedRatio());
}

void MessageIconsTest::eachKindShowsItsPictureSharp_data() {
    QTest::addColumn<quorvel::MessageIcon>("icon");
    QTest::addColumn<QMessageBox::Icon>("kind");
    QTest::addColumn<QMessageBox::Icon>("other"); // the kind a swap would show instead

    QTest::newRow("information") << quorvel::MessageIcon::Information << QMessageBox::Information
                                 << QMessageBox::Question;
    QTest::newRow("warning") << quorvel::MessageIcon::Warning << QMessageBox::Warning
                             << QMessageBox::Critical;
    QTest::newRow("error") << quorvel::MessageIcon::Error << QMessageBox::Critical
                           << QMessageBox::Warning;
    QTest::newRow("question") << quorvel::MessageIcon::Question << QMessageBox::Question
                              << QMessageBox::Information;
}

void MessageIconsTest::eachKindShowsItsPictureSharp() {
    QFETCH(quorvel::MessageIcon, icon);
    QFETCH(QMessageBox::Icon, kind);
    QFETCH(QMessageBox::Icon, other);

    Shown shown;
    QVERIFY(InspectBox(icon, [&shown](QMessageBox& box) { shown = ShownIn(box); }));
    const QPixmap picture = QtsOwnPicture(kind);
    QVERIFY(!picture.isNull());
    QVERIFY(picture.toImage() != QtsOwnPicture(other).toImage()); // a swap would show

    QCOMPARE(shown.kind, kind); // the box still knows what kind it is
    QVERIFY(!shown.pixmap.isNull());
    QCOMPARE(shown.boxRatio, ExpectedRatio());
    QCOMPARE(shown.pixmap.devicePixelRatio(), ExpectedRatio());
    // As large on the screen as Qt's own picture, which at 1x is what it was.
    QCOMPARE(shown.pixmap.deviceIndependentSize(), picture.deviceIndependentSize());
    QCOMPARE(shown.pixmap.size(), picture.deviceIndependentSize().toSize() * ExpectedRatio());
    const QString mismatch = PixelForPixelMismatch(shown.pixmap.toImage(), picture.toImage());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void MessageIconsTest::sharpAgainAfterAStyleChange() {
    // A new style makes QMessageBox put back a picture of its own.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(style);
    Shown shown;
    QVERIFY(InspectBox(quorvel::MessageIcon::Warning, [&](QMessageBox& box) {
        box.setStyle(style.get());
        QTest::qWait(0);
        shown = ShownIn(box);
        box.setStyle(nullptr); // the style dies before the box
    }));
    QCOMPARE(shown.kind, QMessageBox::Warning);
    QCOMPARE(shown.pixmap.devicePixelRatio(), ExpectedRatio());
    const QString mismatch = PixelForPixelMismatch(shown.pixmap.toImage(),
                                                   QtsOwnPicture(QMessageBox::Warning).toImage());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void MessageIconsTest::anyScale_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3") << 3.0;
}

void MessageIconsTest::anyScale() {
    // Screens of other scales than the one the test runs at.
    QFETCH(qreal, ratio);
    QWidget box;
    const QPixmap picture = QtsOwnPicture(QMessageBox::Critical);
    const QPixmap pixmap = quorvel::MessageIconPixmap(QMessageBox::Critical, box, ratio);
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(pixmap.deviceIndependentSize(), picture.deviceIndependentSize());
    const QString mismatch = PixelForPixelMismatch(pixmap.toImage(), picture.toImage());
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void MessageIconsTest::drawnForTheScreensDensity_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QColor>("colour"); // of the picture drawn for that density
    // The test runs at 1x and at 2x: one of the rows is a screen whose scale
    // is not the application's.
    QTest::newRow("1x") << 1.0 << QColor(Qt::red);
    QTest::newRow("2x") << 2.0 << QColor(Qt::blue);
}

// A box on a screen of another scale than the application's gets the
// style's picture for that screen, not the application's picture stretched.
void MessageIconsTest::drawnForTheScreensDensity() {
    QFETCH(qreal, ratio);
    QFETCH(QColor, colour);
    TwoDensityStyle style;
    QWidget box;
    box.setStyle(&style);
    const QImage shown = quorvel::MessageIconPixmap(QMessageBox::Warning, box, ratio)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(TwoDensityStyle::IconSize, TwoDensityStyle::IconSize) * ratio);
    QCOMPARE(QColor(shown.pixel(0, 0)), colour);
    QCOMPARE(QColor(shown.pixel(shown.width() - 1, shown.height() - 1)), colour);
    box.setStyle(nullptr);
}

void MessageIconsTest::noIconNoPicture() {
    QWidget box;
    QVERIFY(quorvel::MessageIconPixmap(QMessageBox::NoIcon, box, 2.0).isNull());
    QMessageBox plain(QMessageBox::NoIcon, QStringLiteral("caption"), QStringLiteral("text"));
    quorvel::KeepMessageIconSharp(plain);
    QVERIFY(IconLabel(plain));
    QVERIFY(IconLabel(plain)->pixmap().isNull());
}

QTEST_MAIN(MessageIconsTest)
#include "MessageIconsTest.moc"
