// Which language the game speaks for a desktop's language settings, and Qt's
// own texts in that language.
#include "Language.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace quorvel;

// Checks the language choice on two levels: ChooseLanguage is called directly with lists of
// language tags, and then this program starts itself again as a child process under a chosen
// environment and compares what the child prints. main gives each process its role by the first
// argument. The child chooses and installs a language and prints its findings in a fixed order,
// which the parent splits into lines and reads by position, so the printing and the reading must
// change together. Each row of the second test gets a new process, so no variable or installed
// translation carries over to the next.
Q_DECLARE_METATYPE(quorvel::Language)

namespace {

// The child's answer: the language chosen, then the paste item of the edit
// box's context menu once that language is installed.
constexpr char ChildMode[] = "--desktop-language";

int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    const Language language = DesktopLanguage();
    const bool installed = InstallTranslations(app, language);
    QLineEdit edit;
    // Qt looks up the menu's texts while creating it, so this has to come after
    // InstallTranslations. The caller owns the menu; declared after the edit box, it is also
    // destroyed before it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    // The first line is the language, the second whether it was installed, and each further line
    // one menu item.
    std::printf("%s\n%s\n%s\n", language == Language::Chinese ? "Chinese" : "English",
                installed ? "installed" : "not installed", qPrintable(texts.join('\n')));
    return 0;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest runs the slot ending in _data first, then the slot of the same name once for each
    // row.
    void choiceFromTheLanguageList_data();
    void choiceFromTheLanguageList();
    void choiceFromTheEnvironment_data();
    void choiceFromTheEnvironment();
};

void LanguageTest::choiceFromTheLanguageList_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<Language>("expected");
    QTest::newRow("zh_CN") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << Language::Chinese;
    QTest::newRow("zh_TW") << QStringList{"zh-TW", "zh-Hant-TW"} << Language::Chinese;
    QTest::newRow("zh alone") << QStringList{"zh"} << Language::Chinese;
    // A desktop that names no real language, by "C" or by an empty list, gets Chinese, while a
    // named language other than Chinese gets English.
    QTest::newRow("C") << QStringList{"C"} << Language::Chinese;
    QTest::newRow("nothing") << QStringList{} << Language::Chinese;
    QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << Language::English;
    QTest::newRow("de_DE") << QStringList{"de-DE", "de-Latn-DE", "de"} << Language::English;
    // Only the first language counts, Chinese further down or not.
    QTest::newRow("zh_CN:en") << QStringList{"zh-CN", "zh", "en", "en-US"} << Language::Chinese;
    QTest::newRow("en:zh_CN") << QStringList{"en", "en-US", "zh-CN"} << Language::English;
    // A language whose code merely starts with the letters z and h.
    QTest::newRow("Zhuang") << QStringList{"za-CN"} << Language::English;
}

void LanguageTest::choiceFromTheLanguageList() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(Language, expected);
    QCOMPARE(ChooseLanguage(uiLanguages), expected);
}

void LanguageTest::choiceFromTheEnvironment_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("paste");
    const QString chinese = QStringLiteral("粘贴(&P)");
    const QString english = QStringLiteral("&Paste");
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "Chinese" << chinese;
    QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << "Chinese" << chinese;
    QTest::newRow("nothing set") << QStringList{} << "Chinese" << chinese;
    QTest::newRow("zh_CN.UTF-8") << QStringList{"LANG=zh_CN.UTF-8"} << "Chinese" << chinese;
    QTest::newRow("zh_TW.UTF-8") << QStringList{"LANG=zh_TW.UTF-8"} << "Chinese" << chinese;
    QTest::newRow("en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "English" << english;
    QTest::newRow("en_GB.UTF-8") << QStringList{"LANG=en_GB.UTF-8"} << "English" << english;
    QTest::newRow("de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "English" << english;
    QTest::newRow("fr_FR.UTF-8") << QStringList{"LANG=fr_FR.UTF-8"} << "English" << english;
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG.
    QTest::newRow("LANGUAGE zh_CN:en, LANG en")
        << QStringList{"LANGUAGE=zh_CN:en", "LANG=en_US.UTF-8"} << "Chinese" << chinese;
    QTest::newRow("LANGUAGE en, LANG zh")
        << QStringList{"LANGUAGE=en", "LANG=zh_CN.UTF-8"} << "English" << english;
    QTest::newRow("LANGUAGE en over C")
        << QStringList{"LANGUAGE=en", "LANG=C.UTF-8"} << "English" << english;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LC_ALL=zh_CN.UTF-8", "LANG=en_US.UTF-8"} << "Chinese" << chinese;
    QTest::newRow("LC_MESSAGES over LANG")
        << QStringList{"LC_MESSAGES=de_DE.UTF-8", "LANG=zh_CN.UTF-8"} << "English" << english;
}

// The whole way, as the game starts: Qt reads the variables, the game
// chooses and installs; the edit box's menu shows Qt's texts in that language.
void LanguageTest::choiceFromTheEnvironment() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    QFETCH(QString, paste);
    QProcess child;
    // Starts empty instead of copying this process's variables, so the tester's own LANG or LC_ALL
    // can't decide a row; "nothing set" depends on this.
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    for (const QString& setting : environment) {
        // Splits at the first equals sign: "LANGUAGE=zh_CN:en" gives the name LANGUAGE and the
        // value zh_CN:en.
        const int equals = setting.indexOf('=');
        env.insert(setting.left(equals), setting.mid(equals + 1));
    }
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(ChildMode)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QStringList answer = QString::fromUtf8(child.readAllStandardOutput()).split('\n');
    // Keeps the two indexed reads below in range.
    QVERIFY(answer.size() > 2);
    QCOMPARE(answer[0], language);
    // Expected for the English rows too, so InstallTranslations has to return true for both
    // languages.
    QCOMPARE(answer[1], QStringLiteral("installed"));
    const QStringList items = answer.mid(2);
    // Compares only the start, because Qt can append a tab and the shortcut to a context menu's
    // text.
    QVERIFY2(std::any_of(items.begin(), items.end(),
                         [&](const QString& item) { return item.startsWith(paste); }),
             qPrintable(items.join(' ')));
}

int main(int argc, char** argv) {
    // Comes before the QApplication below, since RunChild creates its own and a process may have
    // only one at a time. It also keeps QtTest from parsing the child's argument.
    if (argc > 1 && std::strcmp(argv[1], ChildMode) == 0) {
        return RunChild(argc, argv);
    }
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"
