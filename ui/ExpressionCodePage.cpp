#include "ExpressionCodePage.h"

#include <QStringEncoder>

namespace quorvel {

namespace {

constexpr char CodePage[] = "GBK";

// Made once, at the check before the window shows; stateless, so that no half of a surrogate
// pair carries over from one conversion to the next.
QStringEncoder& Encoder() {
    static QStringEncoder gbk(CodePage, QStringConverter::Flag::Stateless);
    return gbk;
}

} // namespace

bool ExpressionCodePageAvailable() {
    return Encoder().isValid();
}

std::string ExpressionBytes(const QString& text) {
    const QByteArray bytes = Encoder()(text);
    return bytes.toStdString();
}

} // namespace quorvel
