#include "Evaluator.h"

#include "PlainRewriter.h"

namespace quorvel {

std::int32_t SubCompute(const std::string& text) {
    return plain::SubCompute(text);
}

std::int32_t TotalCompute(const std::string& text) {
    return plain::TotalCompute(text);
}

} // namespace quorvel
