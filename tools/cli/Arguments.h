// How the command-line companions show an argument in a message.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvel::cli {

// The most bytes of an argument that a message shows.
constexpr std::size_t MaxShownBytes = 40;

// The argument in single quotes, fit for one line of a terminal: bytes
// outside printable ASCII, the quote and the backslash are escaped (\x1b,
// \', \\), and an argument longer than MaxShownBytes is cut there and
// followed by "...".
std::string Quoted(std::string_view argument);

} // namespace quorvel::cli
