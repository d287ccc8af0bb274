// How key presses and input-method text reach the expression box's two
// handlers: the key-down handler first, then the character filter, one byte of
// the expression's code page at a time.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

QT_BEGIN_NAMESPACE
class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;
QT_END_NAMESPACE

namespace quorvel {

// The key code that the key-down handler compares with; Enter is 13, the code
// that the expression box's handlers have always known it by.
constexpr quint16 VkReturn = 13;

class ExpressionBoxFilter final : public QObject {
  public:
    // keyDown gets the key code (VkReturn for Enter, 0 for every other key)
    // and the modifiers; keyPress gets each typed character and sets it to 0
    // to discard it.
    using KeyDown = std::function<void(quint16& key, Qt::KeyboardModifiers shift)>;
    using KeyPress = std::function<void(char& key)>;

    // Watches box, whose child it becomes.
    ExpressionBoxFilter(QLineEdit* box, KeyDown keyDown, KeyPress keyPress);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString FilterCharacters(const QString& typed);
    bool FilterKey(QKeyEvent* event);
    bool FilterInputMethod(QInputMethodEvent* event);

    QLineEdit* box_;
    KeyDown keyDown_;
    KeyPress keyPress_;
};

} // namespace quorvel
