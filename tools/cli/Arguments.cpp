#include "Arguments.h"

#include <cstdio>

namespace quorvel::cli {

std::string Quoted(std::string_view argument) {
    std::string text = "'";
    for (const char c : argument.substr(0, MaxShownBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte < 0x20 || byte > 0x7e) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            text += escaped;
        } else {
            text += c;
        }
    }
    text += '\'';
    if (argument.size() > MaxShownBytes) {
        text += "...";
    }
    return text;
}

} // namespace quorvel::cli
