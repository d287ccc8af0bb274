// Quorvel: the program's entry.
#include "CardPictures.h"
#include "ChineseTexts.h"
#include "U_Quorvel.h"
#include "U_help.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include <cstdio>
#include <cstdlib>

namespace {

bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

void ShowCentred(QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    window.setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen));
    window.show();
}

} // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs(
            "quorvel: no display to show the game on (DISPLAY and WAYLAND_DISPLAY are not set)\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    InstallChineseTranslations(app);
    QApplication::setWindowIcon(ApplicationIcon());

    TFrm_Point Frm_Point;
    TFrm_Help Frm_Help;
    // The program ends with the main window, even while the rules are shown.
    Frm_Help.setAttribute(Qt::WA_QuitOnClose, false);
    Frm_Point.SetRulesWindow(&Frm_Help);

    Frm_Point.E_Point->setFocus();
    Frm_Point.adjustSize();
    ShowCentred(Frm_Point);
    app.exec();
    return 0;
}
