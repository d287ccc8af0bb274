// The program's default error report.
//
// Qt's event loop cannot carry exceptions, so every event handler runs
// through Guarded(): an exception that escapes the handler is shown in a
// message box and the program goes on.
#pragma once

#include <QtGlobal>

#include <exception>
#include <utility>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace quorvel {

void ReportError(QWidget* parent, const char* what);

template <typename Handler> void Guarded(QWidget* parent, Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ReportError(parent, error.what());
    } catch (...) {
        ReportError(parent, nullptr);
    }
}

} // namespace quorvel
