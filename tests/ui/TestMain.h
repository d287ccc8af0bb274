// The main of the tests that look at the words a player reads: the
// application starts as the game starts it, with the translations of the
// desktop's language installed (Chinese for C, C.UTF-8, POSIX and zh_*;
// English for every other), so that a test sees the texts a player of that
// language sees. Every such test starts through QUORVEL_TEST_MAIN(Class) in
// place of QTEST_MAIN(Class); a test that needs one language whatever the
// desktop's calls UseLanguage. The tests of pieces that show none of the
// game's words (the timer, the click, the link label, the icons, the window's
// placing, the code page) use QTEST_MAIN, and LanguageTest, which tests the choice itself, has a
// main of its own.
#pragma once

#include "Language.h"

#include <QApplication>
#include <QTranslator>
#include <QtTest>

#include <cstdio>

namespace quorvel::test {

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

// Replaces the translations installed so far with those of `language`, so
// that a test speaks it whichever test ran before and whatever the desktop's
// language is. False when its catalogue does not load.
inline bool UseLanguage(Language language) {
    QCoreApplication* app = QCoreApplication::instance();
    for (QTranslator* translator : app->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    return InstallTranslations(*app, language);
}

// Whether the run speaks English: the desktop's language, as the game reads it.
inline bool English() {
    return DesktopLanguage() == Language::English;
}

// The text a widget shows, in the language of the run.
inline QString Words(const char* chinese, const char* english) {
    return QString::fromUtf8(English() ? english : chinese);
}

} // namespace quorvel::test

#define QUORVEL_TEST_MAIN(TestObject)                                                              \
    int main(int argc, char* argv[]) {                                                             \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        if (!quorvel::test::StartLikeTheGame(app)) {                                               \
            return 1;                                                                              \
        }                                                                                          \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
