// Running a button's click action from code.
#pragma once

#include <QAbstractButton>

namespace quorvel {

// QAbstractButton::click() does nothing on a disabled button; the Enter key
// of the expression box must reach the Calculate handler even before the
// first deal, while the button is still disabled.
inline void PerformClick(QAbstractButton* button) {
    emit button->clicked(button->isChecked());
}

} // namespace quorvel
