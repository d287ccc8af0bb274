// The evaluator on long texts: the cost per byte should stay flat from 2 KB
// to the 65534 bytes the expression box can hold.
#include "Evaluator.h"
#include "PlainRewriter.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

constexpr std::int64_t BoxLimit = 65534;

std::string Repeat(const std::string& unit, std::size_t n) {
    std::string out;
    out.reserve(unit.size() * n);
    for (std::size_t i = 0; i < n; ++i) {
        out += unit;
    }
    return out;
}

// unit repeated, then `last`, with zeros in front of the first number to
// make exactly `size` bytes.
std::string Chain(std::int64_t size, const std::string& unit, const std::string& last) {
    const std::size_t n = (static_cast<std::size_t>(size) - last.size()) / unit.size();
    const std::string body = Repeat(unit, n) + last;
    return std::string(static_cast<std::size_t>(size) - body.size(), '0') + body;
}

std::string Sum(std::int64_t size) {
    return Chain(size, "1+", "1");
}

std::string Product(std::int64_t size) {
    return Chain(size, "1*", "1");
}

// Products, quotients, differences and sums; the running sum never goes
// below zero.
std::string Mixed(std::int64_t size) {
    return Chain(size, "9*8/4-3+", "1");
}

// ((((1)))) as deep as the size allows, the 1 padded with zeros.
std::string Nested(std::int64_t size) {
    const std::size_t depth = (static_cast<std::size_t>(size) - 1) / 2;
    const std::size_t digits = static_cast<std::size_t>(size) - 2 * depth;
    return std::string(depth, '(') + std::string(digits - 1, '0') + "1" + std::string(depth, ')');
}

// Groups side by side and inside each other: (1+2)*((3-1)/(1+1))+...
std::string Groups(std::int64_t size) {
    return Chain(size, "(1+2)*((3-1)/(1+1))+", "1");
}

// A sum that fails only at its very end, on an empty last operand.
std::string SumFailingAtEnd(std::int64_t size) {
    return Chain(size - 1, "1+", "1") + "+";
}

// Groups opened all along and one left open: found only after the whole text.
std::string Unclosed(std::int64_t size) {
    return "(" + Nested(size - 1);
}

using Builder = std::string (*)(std::int64_t);
using Evaluate = std::int32_t (*)(const std::string&);

// Bytes per second, and its inverse shown as seconds (ns) per byte.
void SetPerByte(benchmark::State& state, std::size_t size) {
    const auto bytes = static_cast<std::int64_t>(size);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["per_byte"] = benchmark::Counter(static_cast<double>(bytes),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

void Run(benchmark::State& state, Builder build, Evaluate evaluate) {
    const std::string text = build(state.range(0));
    try {
        benchmark::DoNotOptimize(evaluate(text));
    } catch (const quorvel::EvalError& e) {
        state.SkipWithError(e.what());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(text));
    }
    SetPerByte(state, text.size());
}

// The same for texts that must fail, the exception included.
void RunFailing(benchmark::State& state, Builder build) {
    const std::string text = build(state.range(0));
    bool failed = true;
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(quorvel::TotalCompute(text));
            failed = false;
        } catch (const quorvel::EvalError&) {
        }
    }
    if (!failed) {
        state.SkipWithError("the text did not fail");
        return;
    }
    SetPerByte(state, text.size());
}

void BM_Chain1999(benchmark::State& state) {
    Run(state, Sum, quorvel::TotalCompute);
}
BENCHMARK(BM_Chain1999)->Arg(1999)->Unit(benchmark::kMicrosecond);

void BM_Sum(benchmark::State& state) {
    Run(state, Sum, quorvel::TotalCompute);
}
void BM_Product(benchmark::State& state) {
    Run(state, Product, quorvel::TotalCompute);
}
void BM_Mixed(benchmark::State& state) {
    Run(state, Mixed, quorvel::TotalCompute);
}
void BM_Nested(benchmark::State& state) {
    Run(state, Nested, quorvel::TotalCompute);
}
void BM_Groups(benchmark::State& state) {
    Run(state, Groups, quorvel::TotalCompute);
}

#define QUORVEL_SIZES Arg(2048)->Arg(8192)->Arg(32768)->Arg(BoxLimit)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_Sum)->QUORVEL_SIZES;
BENCHMARK(BM_Product)->QUORVEL_SIZES;
BENCHMARK(BM_Mixed)->QUORVEL_SIZES;
BENCHMARK(BM_Nested)->QUORVEL_SIZES;
BENCHMARK(BM_Groups)->QUORVEL_SIZES;
void BM_SumFailingAtEnd(benchmark::State& state) {
    RunFailing(state, SumFailingAtEnd);
}
void BM_Unclosed(benchmark::State& state) {
    RunFailing(state, Unclosed);
}
BENCHMARK(BM_SumFailingAtEnd)->QUORVEL_SIZES;
BENCHMARK(BM_Unclosed)->QUORVEL_SIZES;
#undef QUORVEL_SIZES

// The plain rewriter on the same sums, for comparison: its cost per byte
// grows with the length.
void BM_PlainSum(benchmark::State& state) {
    Run(state, Sum, quorvel::plain::TotalCompute);
}
BENCHMARK(BM_PlainSum)->Arg(1999)->Arg(8192)->Arg(32768)->Unit(benchmark::kMicrosecond);

} // namespace
