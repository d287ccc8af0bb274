// The card pictures and the application icon, compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quorvel {

// The 71 x 96 picture with the given picture number (Cards.h), loaded afresh
// on every call. Only CardBackPicture to LastCardPicture exist; another number
// gives an empty picture (and trips an assertion in a debug build).
QPixmap LoadCardPicture(int pictureNumber);

// The picture stretched to `size` device pixels without smoothing: every pixel
// of the result takes the colour of one pixel of the picture (nearest
// neighbour), so a card keeps its pure palette colours and hard edges, as a
// stretched bitmap has always looked in this game.
QImage StretchPixelForPixel(const QImage& picture, QSize size);

// The 32 x 32 application icon (MAINICON), loaded afresh on every call.
QIcon ApplicationIcon();

} // namespace quorvel
