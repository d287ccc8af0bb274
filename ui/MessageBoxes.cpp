#include "MessageBoxes.h"

#include "MessageIcons.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace quorvel {

namespace {

MessageService* replacement = nullptr;

// A box wide enough for the window manager to draw its whole caption beside
// the title bar's icon and buttons; Qt sizes a box by its text alone. Window
// managers (openbox, xfwm4, KWin's Breeze) draw the caption bold, which takes
// more room than the regular face.
void KeepCaptionWhole(QMessageBox& box, const QString& caption) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(caption) + TitleBarReserve;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

// Ctrl+C copies the whole box in the plain-text layout that Windows message
// boxes copy (caption, text and buttons between dashed lines), which players
// paste into mails and forums; Qt copies a box only on Windows. A player can
// keep a hint this way.
class CopyOnCtrlC final : public QObject {
  public:
    explicit CopyOnCtrlC(QMessageBox& box) : QObject(&box), box_(box) {
        box.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_ && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            QGuiApplication::clipboard()->setText(Text());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QString Text() const {
        const QString line = QStringLiteral("---------------------------\n");
        QStringList buttons;
        for (QAbstractButton* button : box_.buttons()) {
            buttons << button->text();
        }
        return line + box_.windowTitle() + '\n' + line + box_.text() + '\n' + line +
               buttons.join(QStringLiteral("   ")) + '\n' + line;
    }

    QMessageBox& box_;
};

} // namespace

MessageService& MessageService::Instance() {
    static QtMessageService real;
    return replacement ? *replacement : real;
}

void MessageService::SetInstance(MessageService* service) {
    replacement = service;
}

MessageResult QtMessageService::Show(QWidget* parent, const QString& text, const QString& caption,
                                     MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(BoxIcon(icon), caption, text, QMessageBox::NoButton, parent);
    KeepMessageIconSharp(box);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok =
        box.addButton(QCoreApplication::translate("MessageBoxes", "确定"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::OkCancel) {
        cancel = box.addButton(QCoreApplication::translate("MessageBoxes", "取消"),
                               QMessageBox::RejectRole);
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    KeepCaptionWhole(box, caption);
    new CopyOnCtrlC(box); // owned by the box
    box.exec();
    return box.clickedButton() == ok ? MessageResult::Ok : MessageResult::Cancel;
}

MessageResult ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons) {
    return MessageService::Instance().Show(parent, text, caption, icon, buttons);
}

MessageResult ShowMessage(QWidget* parent, const Message& message, MessageButtons buttons) {
    return ShowMessage(parent, message.text, message.caption, message.icon, buttons);
}

} // namespace quorvel
