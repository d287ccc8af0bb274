// File formats written byte by byte, so that the output depends on nothing but
// the pixels: no library, no time stamp, no platform defaults.
#pragma once

#include "Bytes.h"
#include "Canvas.h"

namespace cardgen {

// Bottom-up 24-bit BI_RGB bitmap with its 14-byte file header and a 40-byte
// BITMAPINFOHEADER, rows padded to four bytes.
Bytes EncodeBmp24(const Canvas& picture);

// An icon file holding one 4-bit image with the 16-colour palette and a 1-bit
// mask; Transparent pixels become palette index 0 with the mask bit set.
Bytes EncodeIco4(const Canvas& picture);

// An 8-bit palette PNG of the picture scaled up by a whole factor (each pixel
// becomes a square block), transparency kept; zlib data in stored blocks.
Bytes EncodePng(const Canvas& picture, int scale);

} // namespace cardgen
