// Quorvel: the program's entry.
#include "CardPictures.h"
#include "ExpressionCodePage.h"
#include "Language.h"
#include "RecordKeeper.h"
#include "StoreTexts.h"
#include "U_Quorvel.h"
#include "U_help.h"
#include "WindowLook.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            return true;
        }
    }
    return false;
}

// Where Qt was told to show the window, for the one line that says it could
// not: "DISPLAY=:99", or each of the variables that are set.
std::string DisplaySettings() {
    std::string settings;
    for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            settings += (settings.empty() ? "" : ", ") + std::string(variable) + "=" + value;
        }
    }
    return settings;
}

// While QApplication connects to the display, Qt's messages are held back:
// when no platform can be started Qt ends the program with abort() after a
// screenful of plugin names, and the player gets one line and exit code 1
// instead. When the connection succeeds, the held messages are passed on.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QList<HeldMessage> heldMessages;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const std::string line = "quorvel: cannot open display (" + DisplaySettings() + ")\n";
        std::fputs(line.c_str(), stderr);
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

void PassOnHeldMessages() {
    for (const HeldMessage& held : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.text);
    }
    heldMessages.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs(
            "quorvel: no display to show the game on (DISPLAY and WAYLAND_DISPLAY are not set)\n",
            stderr);
        return 1;
    }
    const QtMessageHandler previousHandler = qInstallMessageHandler(HoldMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(previousHandler);
    PassOnHeldMessages();
    quorvel::InstallTranslations(app, quorvel::DesktopLanguage());
    QApplication::setWindowIcon(quorvel::ApplicationIcon());

    TFrm_Point Frm_Point;
    TFrm_Help Frm_Help;
    Frm_Point.SetRulesWindow(&Frm_Help);
    // The record and the choices, unless --no-record: then nothing is read
    // or written. The store opens when a deal first ends, not now.
    const bool keep = !QApplication::arguments().contains(QStringLiteral("--no-record"));
    auto keeper = std::make_unique<quorvel::RecordKeeper>(
        Frm_Point.PlayedRound(), keep ? std::optional(quorvel::DefaultStorePath()) : std::nullopt);
    keeper->onFault = [](quorvel::StoreFault fault) {
        const QString line = QStringLiteral("quorvel: %1\n")
                                 .arg(quorvel::StoreFaultText(
                                     fault, QString::fromStdString(quorvel::DefaultStorePath())));
        std::fputs(line.toLocal8Bit().constData(), stderr);
    };
    keeper->RestoreChoices();
    Frm_Point.SetKeeper(std::move(keeper));
    if (!quorvel::ExpressionCodePageAvailable()) {
        std::fputs("quorvel: this Qt cannot write GBK, the code page of the expressions "
                   "(Qt was built without ICU)\n",
                   stderr);
        return 1;
    }

    Frm_Point.adjustSize();
    quorvel::CentreOnScreen(Frm_Point);
    Frm_Point.show();
    app.exec();
    return 0;
}
