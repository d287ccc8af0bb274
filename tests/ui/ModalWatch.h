// Acting on a modal box or window that the code under test opens and waits in.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <functional>

// Create it on the stack before the call that opens the box. Once a modal
// widget is open and active, with its focus set (waited for up to timeoutMs),
// act runs on it; act is expected to close it. A watchdog closes whatever modal dialog is still
// open after twice that time, so a box that never appears or never closes fails the test (sawBox
// false, or watchdogFired true) instead of hanging it. Both timers end with the watch.
class ModalWatch : public QObject {
  public:
    explicit ModalWatch(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
        QTimer::singleShot(0, this, [this, act, timeoutMs] {
            QWidget* modal = nullptr;
            sawBox = QTest::qWaitFor(
                [&modal] {
                    modal = QApplication::activeModalWidget();
                    return modal != nullptr && QApplication::activeWindow() == modal;
                },
                timeoutMs);
            if (sawBox) {
                act(modal);
            }
        });
        QTimer::singleShot(2 * timeoutMs, this, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                watchdogFired = true;
                dialog->done(QDialog::Rejected);
            }
        });
    }

    bool sawBox = false;
    bool watchdogFired = false;
};

// The texts of a message box's buttons, sorted.
inline QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons()) {
        texts << button->text();
    }
    texts.sort();
    return texts;
}
