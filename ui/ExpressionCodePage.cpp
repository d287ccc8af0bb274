#include "ExpressionCodePage.h"

#include <QStringEncoder>

#include <cerrno>

#include <sys/types.h>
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

// Opening the converter maps about 1.5 MB of ICU's code and tables, which the
// game needs only once the player types: a child process opens it and ends,
// and takes them with it. The same Qt answers in the child as it would here.
bool ExpressionCodePageAvailable() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(QStringEncoder(CodePage).isValid() ? 0 : 1);
    }
    if (child < 0) {
        return Encoder().isValid(); // no child to ask: asked here
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return Encoder().isValid();
        }
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ExpressionBytes(const QString& text) {
    const QByteArray bytes = Encoder()(text);
    return bytes.toStdString();
}

} // namespace quorvel
