// Modal message boxes: a text, a caption, one icon, and OK or OK and Cancel.
//
// Every box of the program goes through MessageService::Instance(), which
// tests replace to see what would be shown and to answer it.
#pragma once

#include <QString>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

namespace quorvel {

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel };

// What a box says: its text, its caption and its icon.
struct Message {
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::Information;
};

// Room that a title bar takes beside its caption (the window icon and the
// buttons, with their margins) at 96 dpi: a box is at least this much wider
// than its caption drawn bold, so that the window manager shows the caption
// whole.
constexpr int TitleBarReserve = 128;
enum class MessageResult { Ok, Cancel };

class MessageService {
  public:
    virtual ~MessageService() = default;

    // Shows the box modally over all of the program's windows and returns
    // the button that closed it; a box dismissed otherwise counts as Cancel.
    virtual MessageResult Show(QWidget* parent, const QString& text, const QString& caption,
                               MessageIcon icon, MessageButtons buttons) = 0;

    static MessageService& Instance();
    // Replaces the service (nullptr restores the real boxes); the caller
    // keeps ownership.
    static void SetInstance(MessageService* service);
};

// The real boxes, with buttons that read OK and Cancel in the game's language.
class QtMessageService final : public MessageService {
  public:
    MessageResult Show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) override;
};

MessageResult ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);
MessageResult ShowMessage(QWidget* parent, const Message& message,
                          MessageButtons buttons = MessageButtons::Ok);

} // namespace quorvel
