// A button's click action run from code.
#include "ClickAction.h"

#include <QPushButton>
#include <QtTest>

using namespace quorvel;

class ClickActionTest : public QObject {
    Q_OBJECT

  private slots:
    void clickFromCodeReachesADisabledButton();
};

void ClickActionTest::clickFromCodeReachesADisabledButton() {
    QPushButton button;
    button.setEnabled(false);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.click();
    QCOMPARE(clicks, 0); // Qt's own click ignores a disabled button
    PerformClick(&button);
    QCOMPARE(clicks, 1);
}

QTEST_MAIN(ClickActionTest)
#include "ClickActionTest.moc"
