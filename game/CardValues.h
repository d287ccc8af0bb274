// The dealt cards: empty before the first deal, four values from then on.
#pragma once

#include <cstdint>
#include <vector>

namespace quorvel {

// 1 = A, 2 to 10, 11 = J, 12 = Q, 13 = K; the number check turns 11 to 13 into 1.
using CardValues = std::vector<std::int32_t>;

} // namespace quorvel
