// The card pictures and the application icon, compiled into the program.
#pragma once

#include <QIcon>
#include <QPixmap>

// Picture numbers: 100 is the card back, 100 + value the face of the card of
// that value (101 = ace of hearts ... 113 = king of diamonds).
constexpr int kCardBackPicture = 100;
constexpr int kLastCardPicture = 113;

// The 71 x 96 picture with the given number, loaded afresh on every call.
// Only 100 to 113 exist; asking for another number is a programming error.
QPixmap LoadCardPicture(int pictureNumber);

// The 32 x 32 application icon (MAINICON), loaded afresh on every call.
QIcon ApplicationIcon();
