// The widget tests' main: the application starts as the game starts it, with
// the translations of the desktop's language installed (Chinese for C,
// C.UTF-8, POSIX and zh_*; English for every other), so that a test sees the
// texts a player of that language sees. Use QUORVEL_TEST_MAIN(Class) in place
// of QTEST_MAIN(Class).
#pragma once

#include "Language.h"

#include <QApplication>
#include <QtTest>

#include <cstdio>

namespace quorvel::testing {

// Installs the desktop's translations as the game's entry does; a catalogue
// that does not load ends the run, so that no test passes on the source texts
// by accident.
inline bool StartLikeTheGame(QApplication& app) {
    const Language language = DesktopLanguage();
    if (!InstallTranslations(app, language)) {
        std::fprintf(stderr, "the %s translations could not be installed\n",
                     language == Language::Chinese ? "Chinese" : "English");
        return false;
    }
    return true;
}

} // namespace quorvel::testing

#define QUORVEL_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        if (!quorvel::testing::StartLikeTheGame(app)) {                                            \
            return 1;                                                                              \
        }                                                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
