#include "ExpressionBoxFilter.h"

#include "ExpressionCodePage.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>
#include <utility>

namespace quorvel {

namespace {

// The key code that the key-down handler sees; only Enter matters to it.
quint16 VirtualKey(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter ? VkReturn : 0;
}

// A character as the filter sees it: one byte of the expression's code page
// (the first byte of a two-byte character).
char FilterByte(QChar c) {
    const std::string bytes = ExpressionBytes(QString(c));
    return bytes.empty() ? '?' : bytes.front();
}

// Tab and Shift+Tab move the focus: the window handles them before the box
// sees a character.
bool MovesFocus(const QKeyEvent* event) {
    const int code = event->key();
    return (code == Qt::Key_Tab || code == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The characters that a key press types, in the expression's code page. Keys
// that type nothing (arrows, Delete, function keys, Tab) and Alt combinations
// give none. Ctrl with a letter types its control character (Ctrl+V is 0x16),
// so that the filter refuses copy, cut and paste shortcuts as the characters
// they are. One key event may carry several characters (a compose sequence,
// a keyboard macro).
QString TypedCharacters(const QKeyEvent* event) {
    const int code = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::AltModifier) || MovesFocus(event)) {
        return {};
    }
    if (modifiers & Qt::ControlModifier) {
        if (code >= Qt::Key_A && code <= Qt::Key_Z) {
            return QString(QChar(code - Qt::Key_A + 1));
        }
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            return QStringLiteral("\n");
        }
    }
    if (code == Qt::Key_Delete) {
        return {};
    }
    return event->text();
}

} // namespace

ExpressionBoxFilter::ExpressionBoxFilter(QLineEdit* box, KeyDown keyDown, KeyPress keyPress)
    : QObject(box), box_(box), keyDown_(std::move(keyDown)), keyPress_(std::move(keyPress)) {
    box->installEventFilter(this);
}

bool ExpressionBoxFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        return FilterKey(static_cast<QKeyEvent*>(event));
    }
    if (watched == box_ && event->type() == QEvent::InputMethod) {
        return FilterInputMethod(static_cast<QInputMethodEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}

// Each character passes the filter in turn; gives the ones it accepted.
QString ExpressionBoxFilter::FilterCharacters(const QString& typed) {
    QString accepted;
    for (const QChar c : typed) {
        char character = FilterByte(c);
        keyPress_(character);
        if (character != 0) {
            accepted += c;
        }
    }
    return accepted;
}

// A key press reaches the key-down handler first, then its characters pass
// the filter; a discarded character never reaches the edit box.
bool ExpressionBoxFilter::FilterKey(QKeyEvent* event) {
    quint16 key = VirtualKey(event);
    keyDown_(key, event->modifiers());
    const QString typed = TypedCharacters(event);
    if (typed.isEmpty()) {
        return false;
    }
    const QString accepted = FilterCharacters(typed);
    if (accepted == typed) {
        return false; // the box handles the key as it is
    }
    if (!accepted.isEmpty()) {
        box_->insert(accepted);
    }
    return true;
}

// Text from an input method is typed too: each of its characters passes the
// filter, and refused ones are left out of what is committed.
bool ExpressionBoxFilter::FilterInputMethod(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        return false;
    }
    event->setCommitString(FilterCharacters(event->commitString()));
    return false;
}

} // namespace quorvel
