/*
 * Shows a general error text in a message box, adding what, decoded from the local 8-bit encoding,
 * unless it is null or empty.
 */
#include "ErrorReport.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QString>

namespace quorvel {

void ReportError(QWidget* parent, const char* what) {
    QString text = QCoreApplication::translate("ErrorReport", "程序出错");
    if (what && *what) {
        text += QStringLiteral(": ") + QString::fromLocal8Bit(what);
    }
    ShowMessage(parent, text, QStringLiteral("Tavolux"), MessageIcon::Error);
}

} // namespace quorvel
