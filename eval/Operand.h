// ParseOperand on a view of the text, for the evaluator's own use.
#pragma once

#include <cstdint>
#include <string_view>

namespace quorvel {

std::int32_t ParseOperandView(std::string_view text);

} // namespace quorvel
