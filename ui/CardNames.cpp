#include "CardNames.h"

#include "CardPictures.h"

#include <array>

namespace {

// One picture per value, so one suit per value.
constexpr std::array<const char*, 14> kNames = {
    "牌背",  "红桃A", "黑桃2", "黑桃3",  "方块4", "红桃5", "梅花6",
    "红桃7", "梅花8", "方块9", "梅花10", "梅花J", "方块Q", "方块K",
};

} // namespace

QString CardName(int pictureNumber) {
    const int index = pictureNumber - kCardBackPicture;
    Q_ASSERT_X(index >= 0 && index < int(kNames.size()), "CardName", "no such picture");
    return QString::fromUtf8(kNames[static_cast<std::size_t>(index)]);
}
