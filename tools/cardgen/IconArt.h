// The application icon: 32 x 32 in the 16 Windows colours with see-through
// pixels around and between the four suit signs.
#pragma once

#include "Canvas.h"

namespace cardgen {

constexpr int IconSize = 32;

Canvas DrawIcon();

} // namespace cardgen
