#include "ExpressionCodePage.h"

#include <QStringEncoder>

#include <cerrno>

#include <sys/wait.h>
#include <unistd.h>

namespace quorvel {

namespace {

constexpr char CodePage[] = "GBK";

// Made once, at the first text; stateless, so that no half of a surrogate
// pair carries over from one conversion to the next.
QStringEncoder& Encoder() {
    static QStringEncoder gbk(CodePage, QStringConverter::Flag::Stateless);
    return gbk;
}

} // namespace

CodePageCheck::CodePageCheck() : child_(fork()) {
    if (child_ == 0) {
        _exit(QStringEncoder(CodePage).isValid() ? 0 : 1);
    }
    if (child_ < 0) {
        child_ = -1;
        available_ = Encoder().isValid(); // no child to ask: asked here
    }
}

CodePageCheck::~CodePageCheck() {
    Available(); // the child is reaped
}

bool CodePageCheck::Available() {
    if (child_ < 0) {
        return available_;
    }
    int status = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(child_, &status, 0);
    } while (waited < 0 && errno == EINTR);
    child_ = -1;
    // Without an answer from the child (SIGCHLD ignored), asked here.
    available_ = waited < 0 ? Encoder().isValid() : WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return available_;
}

bool ExpressionCodePageAvailable() {
    return CodePageCheck().Available();
}

std::string ExpressionBytes(const QString& text) {
    const QByteArray bytes = Encoder()(text);
    return bytes.toStdString();
}

} // namespace quorvel
