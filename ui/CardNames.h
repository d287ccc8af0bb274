// What each card picture shows, in words, for screen readers.
#pragma once

#include <QString>

namespace quorvel {

// "牌背" for the back (100), otherwise suit and rank, e.g. "红桃A" for 101;
// an empty name for a number that is no picture.
QString CardName(int pictureNumber);

} // namespace quorvel
