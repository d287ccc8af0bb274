#include "CardPictures.h"

#include "Cards.h"

#include <QImage>
#include <QString>
#include <QtGlobal>

namespace quorvel {

QPixmap LoadCardPicture(int pictureNumber) {
    Q_ASSERT_X(pictureNumber >= CardBackPicture && pictureNumber <= LastCardPicture,
               "LoadCardPicture", "no card picture has this number");
    // Through QImage rather than QPixmap(fileName), which would hand out the
    // copy kept in QPixmapCache: each call reads the resource again.
    // A release build given a wrong number finds no such resource and returns
    // a null pixmap, so the card place shows nothing.
    return QPixmap::fromImage(QImage(QStringLiteral(":/cards/%1.bmp").arg(pictureNumber), "BMP"));
}

QImage StretchPixelForPixel(const QImage& picture, QSize size) {
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QIcon ApplicationIcon() {
    return QIcon(QStringLiteral(":/icons/MAINICON.ico"));
}

} // namespace quorvel
