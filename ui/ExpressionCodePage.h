// The expression's code page, GBK: the bytes that the evaluator reads and
// that the character filter tests, one encoder for both.
#pragma once

#include <QString>

#include <string>

#include <sys/types.h>

namespace quorvel {

// Whether this Qt can write GBK: it takes ICU, and without it every key would
// be refused and every expression would read as empty. The entry asks once,
// before the window shows.
//
// Opening the converter maps about 1.5 MB of ICU's code and tables, which the
// game needs only once the player types. So a child process asks, opens it
// and ends, and takes them with it; the same Qt answers there as it would
// here. The child starts when the check is made and answers while the entry
// builds the application; Available() waits for it.
class CodePageCheck {
  public:
    CodePageCheck();
    ~CodePageCheck();
    CodePageCheck(const CodePageCheck&) = delete;
    CodePageCheck& operator=(const CodePageCheck&) = delete;

    bool Available();

  private:
    pid_t child_ = -1; // -1 once answered, or when there is no child to ask
    bool available_ = false;
};

// The check, made and answered at once.
bool ExpressionCodePageAvailable();

// The text in the expression's code page.
std::string ExpressionBytes(const QString& text);

} // namespace quorvel
