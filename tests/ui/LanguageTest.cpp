// The language of Qt's own texts in the game's windows.
#include "ChineseTexts.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <memory>

using namespace quorvel;

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void editBoxContextMenuIsChinese();
};

void LanguageTest::editBoxContextMenuIsChinese() {
    QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text();
        }
    }
    QVERIFY2(texts.join(' ').contains(QStringLiteral("粘贴")), qPrintable(texts.join(' ')));
    QVERIFY2(texts.join(' ').contains(QStringLiteral("复制")), qPrintable(texts.join(' ')));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
