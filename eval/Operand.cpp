// ParseOperand, the one text-to-integer conversion, and the decimal text that
// results are written back as.
#include "EvalInternal.h"

#include <charconv>

namespace quorvel {

namespace {

constexpr int MaxHexDigits = 8;

constexpr std::size_t MaxQuotedBytes = 40;

[[noreturn]] void Reject(std::string_view text) {
    throw EvalError("not a number: '" + std::string(text.substr(0, MaxQuotedBytes)) + "'");
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Index of the first digit behind a hexadecimal mark ($, x, X, 0x, 0X) at i,
// or npos when no such mark stands at i.
std::size_t HexDigitsStart(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        return std::string_view::npos;
    }
    const char c = text[i];
    if (c == '$' || c == 'x' || c == 'X') {
        return i + 1;
    }
    if (c == '0' && i + 1 < text.size() && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        return i + 2;
    }
    return std::string_view::npos;
}

// The digits from i to the end as an unsigned 32-bit number; leading zeros
// do not count towards the eight significant digits.
std::uint32_t ReadHex(std::string_view text, std::size_t i) {
    if (i >= text.size()) {
        Reject(text);
    }
    std::uint32_t value = 0;
    int significant = 0;
    for (; i < text.size(); ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0) {
            Reject(text);
        }
        if (value != 0 || digit != 0) {
            ++significant;
        }
        if (significant > MaxHexDigits) {
            Reject(text);
        }
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// The digits from i to the end, at most `limit`.
std::uint32_t ReadDecimal(std::string_view text, std::size_t i, std::uint32_t limit) {
    if (i >= text.size()) {
        Reject(text);
    }
    std::uint64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            Reject(text);
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > limit) {
            Reject(text);
        }
    }
    return static_cast<std::uint32_t>(value);
}

} // namespace

std::int32_t ParseOperand(std::string_view text) {
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string_view::npos) {
        Reject(text);
    }
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t hex = HexDigitsStart(text, i);
    if (hex != std::string_view::npos) {
        const std::uint32_t bits = ReadHex(text, hex);
        return ToSigned(negative ? 0U - bits : bits);
    }
    const std::uint32_t limit = negative ? 2147483648U : 2147483647U;
    const std::uint32_t magnitude = ReadDecimal(text, i, limit);
    return ToSigned(negative ? 0U - magnitude : magnitude);
}

std::string DecimalText(std::int64_t value) {
    // What the evaluator writes back has at most 11 characters: short enough
    // for the string's own buffer.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    return std::string(digits, end.ptr);
}

} // namespace quorvel
