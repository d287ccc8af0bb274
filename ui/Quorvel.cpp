// Quorvel: the program's entry.
#include "CardPictures.h"
#include "ChineseTexts.h"
#include "U_Quorvel.h"
#include "U_help.h"
#include "WindowLook.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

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
    Frm_Point.SetRulesWindow(&Frm_Help);

    Frm_Point.adjustSize();
    CentreOnScreen(Frm_Point);
    Frm_Point.show();
    app.exec();
    return 0;
}
