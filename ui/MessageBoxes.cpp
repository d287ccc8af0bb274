#include "MessageBoxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

MessageService* replacement = nullptr;

QMessageBox::Icon QtIcon(quorvel::MessageIcon icon) {
    switch (icon) {
    case quorvel::MessageIcon::Information:
        return QMessageBox::Information;
    case quorvel::MessageIcon::Warning:
        return QMessageBox::Warning;
    case quorvel::MessageIcon::Error:
        return QMessageBox::Critical;
    case quorvel::MessageIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MessageService& MessageService::Instance() {
    static QtMessageService real;
    return replacement ? *replacement : real;
}

void MessageService::SetInstance(MessageService* service) {
    replacement = service;
}

MessageResult QtMessageService::Show(QWidget* parent, const QString& text, const QString& caption,
                                     quorvel::MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(QtIcon(icon), caption, text, QMessageBox::NoButton, parent);
    box.setWindowModality(Qt::ApplicationModal);
    QPushButton* ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    if (buttons == MessageButtons::OkCancel) {
        cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
    }
    box.setDefaultButton(ok);
    box.setEscapeButton(cancel ? cancel : ok);
    box.exec();
    return box.clickedButton() == ok ? MessageResult::Ok : MessageResult::Cancel;
}

MessageResult ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                          quorvel::MessageIcon icon, MessageButtons buttons) {
    return MessageService::Instance().Show(parent, text, caption, icon, buttons);
}

MessageResult ShowMessage(QWidget* parent, const quorvel::Message& message) {
    return ShowMessage(parent, QString::fromStdString(message.text),
                       QString::fromStdString(message.caption), message.icon);
}
