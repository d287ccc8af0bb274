// Reads the four cards off a screenshot of the main window: each card place
// is compared with every card picture, stretched to the place as the window
// stretches it, and the closest picture wins.
//   e2e_readcards SCREENSHOT CLIENT_X CLIENT_Y CARD_DIR
// CLIENT_X, CLIENT_Y: where the window's client area (below the menu bar)
// starts on the screen. Prints the values of Cards[0] to Cards[3] (0 for the
// card back) and the worst match's mean difference per channel.
#include "CardPictures.h"

#include <QCoreApplication>
#include <QImage>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <limits>

using namespace quorvel;

namespace {

constexpr int PlaceWidth = 140;
constexpr int PlaceHeight = 190;
constexpr std::array<int, 4> PlaceLeft = {493, 333, 173, 13}; // Cards[0] stands rightmost
constexpr int PlaceTop = 6;

double MeanDifference(const QImage& a, const QImage& b) {
    long long sum = 0;
    for (int y = 0; y < PlaceHeight; ++y) {
        for (int x = 0; x < PlaceWidth; ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return double(sum) / (PlaceWidth * PlaceHeight * 3);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: e2e_readcards SCREENSHOT CLIENT_X CLIENT_Y CARD_DIR\n", stderr);
        return 2;
    }
    const QImage screen =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int left = std::atoi(argv[2]), top = std::atoi(argv[3]);
    std::array<QImage, 14> pictures;
    for (int n = 0; n < 14; ++n) {
        const QImage card(
            QStringLiteral("%1/%2.bmp").arg(QString::fromLocal8Bit(argv[4])).arg(100 + n));
        if (card.isNull() || screen.isNull()) {
            std::fputs("e2e_readcards: cannot read the pictures\n", stderr);
            return 2;
        }
        pictures[n] = StretchPixelForPixel(card.convertToFormat(QImage::Format_RGB32),
                                           QSize(PlaceWidth, PlaceHeight));
    }
    double worst = 0;
    for (const int placeLeft : PlaceLeft) {
        const QImage place = screen.copy(left + placeLeft, top + PlaceTop, PlaceWidth, PlaceHeight);
        int best = 0;
        double bestDifference = std::numeric_limits<double>::max();
        for (int n = 0; n < 14; ++n) {
            const double d = MeanDifference(place, pictures[n]);
            if (d < bestDifference) {
                bestDifference = d;
                best = n;
            }
        }
        worst = std::max(worst, bestDifference);
        std::printf("%d ", best);
    }
    std::printf("%.1f\n", worst);
    return 0;
}
