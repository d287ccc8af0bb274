// The language the game speaks: its own texts are written in Chinese, and an
// English catalogue serves every player whose desktop asks for another
// language.
#pragma once

#include <QStringList>

QT_BEGIN_NAMESPACE
class QCoreApplication;
QT_END_NAMESPACE

namespace quorvel {

enum class Language { Chinese, English };

// The language for the desktop's list of languages, most wanted first (as
// QLocale::system().uiLanguages() gives it from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG). Only the first counts: Chinese for any zh variant
// and for no language set at all (C, POSIX), English for every other.
Language ChooseLanguage(const QStringList& uiLanguages);

// The language of this desktop.
Language DesktopLanguage();

// Installs the translations of the language into the application: Qt's own
// texts in Chinese (the edit box's context menu), or the game's texts in
// English, whose Qt texts are English already. False when a catalogue could
// not be loaded; the game then shows its texts as written.
bool InstallTranslations(QCoreApplication& app, Language language);

} // namespace quorvel
