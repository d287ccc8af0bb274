// The pictures as the program gets them: through the resource system and
// Qt's image readers.
#include "CardPictures.h"
#include "Cards.h"
#include "Encoders.h"
#include "IconArt.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace quorvel;

namespace {

QString SourceRes(const QString& relative) {
    return QStringLiteral(QUORVEL_RES_DIR "/") + relative;
}

QByteArray Read(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The committed files, each under its path in the program.
TEST(Resources, HoldTheCommittedFiles) {
    for (int number = 100; number <= 113; ++number) {
        const QString name = QStringLiteral("cards/%1.bmp").arg(number);
        EXPECT_EQ(Read(":/" + name), Read(SourceRes(name))) << name.toStdString();
    }
    EXPECT_EQ(Read(":/icons/MAINICON.ico"), Read(SourceRes("icons/MAINICON.ico")));
    EXPECT_EQ(Read(":/about/Image1.ico"), Read(SourceRes("about/Image1.ico")));
}

// Each picture number its own 71 x 96 picture.
TEST(LoadCardPicture, GivesEachItsOwn) {
    for (int number = quorvel::CardBackPicture; number <= quorvel::LastCardPicture; ++number) {
        SCOPED_TRACE(number);
        const QPixmap picture = LoadCardPicture(number);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(71, 96));
        const QImage expected(SourceRes(QStringLiteral("cards/%1.bmp").arg(number)));
        EXPECT_EQ(picture.toImage().convertToFormat(QImage::Format_RGB32),
                  expected.convertToFormat(QImage::Format_RGB32));
    }
}

TEST(LoadCardPicture, LoadsAfresh) {
    const QPixmap first = LoadCardPicture(113);
    const QPixmap second = LoadCardPicture(113);
    EXPECT_NE(first.cacheKey(), second.cacheKey()) << "the second call was served from a cache";
    EXPECT_EQ(first.toImage(), second.toImage());
}

#ifndef QT_NO_DEBUG
// In a debug build, a number outside the set trips an assertion.
TEST(PictureDeathTest, RejectsOtherNumbers) {
    for (int number : {99, 114, 0, -1}) {
        EXPECT_DEATH(LoadCardPicture(number), "no card picture has this number") << number;
    }
}
#endif

QImage IconImage(const QString& path) {
    const QImage image(path);
    EXPECT_FALSE(image.isNull()) << path.toStdString() << ": is the ico image plugin installed?";
    return image.convertToFormat(QImage::Format_ARGB32);
}

// 32 x 32, with see-through corners.
TEST(AppIcon, Is32x32SeeThrough) {
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    const QImage image =
        icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image, IconImage(":/icons/MAINICON.ico"));
    for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)}) {
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0);
    }
}

TEST(AboutPicture, IsTheIconsImage) {
    EXPECT_EQ(IconImage(":/about/Image1.ico"), IconImage(":/icons/MAINICON.ico"));
}

// Every pixel of a PNG is the icon pixel it was scaled up from, see-through
// ones included; Qt's own PNG reader checks the encoding.
void ExpectScaledIcon(const QImage& png, const QImage& icon, int scale) {
    ASSERT_EQ(png.size(), icon.size() * scale);
    for (int y = 0; y < png.height(); ++y) {
        for (int x = 0; x < png.width(); ++x) {
            const QRgb want = icon.pixel(x / scale, y / scale);
            const QRgb got = png.pixel(x, y);
            ASSERT_EQ(qAlpha(got), qAlpha(want)) << x << "," << y;
            if (qAlpha(want) != 0) {
                ASSERT_EQ(got, want) << x << "," << y;
            }
        }
    }
}

// The icon scaled up by whole factors.
TEST(DesktopIcons, AreTheIconScaledUp) {
    const QImage icon = IconImage(SourceRes("icons/MAINICON.ico"));
    for (int scale : {1, 2, 4}) {
        SCOPED_TRACE(scale);
        const QString size = QString::number(32 * scale);
        const QImage png(SourceRes(QStringLiteral("icons/hicolor/%1x%1/quorvel.png").arg(size)));
        ASSERT_FALSE(png.isNull());
        ExpectScaledIcon(png.convertToFormat(QImage::Format_ARGB32), icon, scale);
    }
}

// A large picture goes into several stored blocks.
TEST(PngEncoder, SplitsLargePictures) {
    // 256 x 256 one-byte pixels plus filter bytes pass the 65,535-byte limit
    // of one stored deflate block.
    const cardgen::Bytes bytes = cardgen::EncodePng(cardgen::DrawIcon(), 8);
    const QImage png = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    ASSERT_FALSE(png.isNull());
    ExpectScaledIcon(png.convertToFormat(QImage::Format_ARGB32),
                     IconImage(SourceRes("icons/MAINICON.ico")), 8);
}

} // namespace
