// The expression's code page, GBK: the bytes that the evaluator reads and
// that the character filter tests, one encoder for both.
#pragma once

#include <QString>

#include <string>

namespace quorvel {

// Whether this Qt can write GBK: it takes ICU, and without it every key would
// be refused and every expression would read as empty. The entry asks once,
// before the window shows. Asking opens the one encoder, which maps about a
// megabyte of ICU's code and tables; a child process could ask instead and
// take them with it, but the fork costs the start more than the encoder does.
bool ExpressionCodePageAvailable();

// The text in the expression's code page.
std::string ExpressionBytes(const QString& text);

} // namespace quorvel
