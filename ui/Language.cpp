#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvel {

namespace {

// The game's English catalogue, built from ui/translations and embedded.
constexpr char EnglishCatalogue[] = ":/i18n/quorvel_en.qm";

bool Install(QCoreApplication& app, const QString& name, const QString& directory = {}) {
    auto* translator = new QTranslator(&app);
    if (!translator->load(name, directory)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

// The choice is made here rather than left to QTranslator's search of the
// list: that search takes the first catalogue it finds, and with no Chinese
// catalogue (Chinese is the source) it would pick English for "zh_CN:en".
Language ChooseLanguage(const QStringList& uiLanguages) {
    if (uiLanguages.isEmpty()) {
        return Language::Chinese;
    }
    const QString first = uiLanguages.front();
    if (first.isEmpty() || first == QLatin1String("C") || first == QLatin1String("POSIX")) {
        return Language::Chinese;
    }
    if (first == QLatin1String("zh") || first.startsWith(QLatin1String("zh-")) ||
        first.startsWith(QLatin1String("zh_"))) {
        return Language::Chinese;
    }
    return Language::English;
}

Language DesktopLanguage() {
    return ChooseLanguage(QLocale::system().uiLanguages());
}

bool InstallTranslations(QCoreApplication& app, Language language) {
    if (language == Language::Chinese) {
        return Install(app, QStringLiteral("qtbase_zh_CN"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    return Install(app, QString::fromLatin1(EnglishCatalogue));
}

} // namespace quorvel
