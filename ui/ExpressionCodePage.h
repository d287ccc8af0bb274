// The expression's code page, GBK: the bytes that the evaluator reads and
// that the character filter tests, one encoder for both.
#pragma once

#include <QString>

#include <string>

namespace quorvel {

// Whether this Qt can write GBK: it takes ICU, and without it every key would
// be refused and every expression would read as empty. The entry asks once,
// before the window; the encoder itself is made at the first text.
bool ExpressionCodePageAvailable();

// The text in the expression's code page.
std::string ExpressionBytes(const QString& text);

} // namespace quorvel
