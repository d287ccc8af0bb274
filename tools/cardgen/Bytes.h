// Appending fixed-width integers to a byte buffer in a chosen byte order:
// Windows headers are little-endian, PNG is big-endian.
#pragma once

#include <cstdint>
#include <vector>

namespace cardgen {

using Bytes = std::vector<std::uint8_t>;

inline void Put8(Bytes& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
}

inline void Put16LE(Bytes& out, unsigned value) {
    Put8(out, value & 0xFFu);
    Put8(out, (value >> 8) & 0xFFu);
}

inline void Put32LE(Bytes& out, std::uint32_t value) {
    Put16LE(out, value & 0xFFFFu);
    Put16LE(out, value >> 16);
}

inline void Put32BE(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        Put8(out, (value >> shift) & 0xFFu);
    }
}

} // namespace cardgen
