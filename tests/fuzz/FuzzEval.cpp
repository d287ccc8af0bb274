// Feeds arbitrary bytes to the evaluator. The sanitizers judge memory and
// undefined behaviour; on texts short enough for it, the plain rewriter
// judges the result, and any difference aborts.
#include "EvalInternal.h"
#include "PlainRewriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The plain rewriter is quadratic; beyond this it would slow the fuzzer down
// more than it finds.
constexpr std::size_t MaxCompared = 1024;

template <typename Evaluate>
std::optional<std::int32_t> Outcome(Evaluate evaluate, const std::string& text) {
    try {
        return evaluate(text);
    } catch (const quorvel::EvalError&) {
        return std::nullopt;
    }
}

void Compare(const char* what, std::optional<std::int32_t> fast,
             std::optional<std::int32_t> plain) {
    if (fast != plain) {
        std::fprintf(stderr, "%s differs from the plain rewriter\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> total = Outcome(quorvel::TotalCompute, text);
    const std::optional<std::int32_t> sub = Outcome(quorvel::SubCompute, text);
    if (size <= MaxCompared) {
        Compare("TotalCompute", total, Outcome(quorvel::plain::TotalCompute, text));
        Compare("SubCompute", sub, Outcome(quorvel::plain::SubCompute, text));
    }
    return 0;
}
