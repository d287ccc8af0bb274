// How hard a deal is to make, for a deal that can be made; one that cannot
// has no level (std::optional<Level> without a value).
#pragma once

namespace quorvel {

enum class Level { Easy, Medium, Hard };
constexpr int LevelCount = 3;

} // namespace quorvel
