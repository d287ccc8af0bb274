// The small layer between the game and Qt: the timer that keeps its phase,
// the click run from code, the message boxes and Qt's Chinese texts.
#include "ChineseTexts.h"
#include "ClickAction.h"
#include "ErrorReport.h"
#include "MessageBoxes.h"
#include "PhaseTimer.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

class StandInTest : public QObject {
    Q_OBJECT

  private slots:
    void switchingOnARunningTimerKeepsItsPhase();
    void switchingOffDiscardsThePartPeriod();
    void timerTicks();
    void clickFromCodeReachesADisabledButton();
    void messageBoxButtonsAreChinese();
    void dismissingAQuestionCountsAsCancel();
    void errorReportShowsTheErrorAndReturns();
    void editBoxContextMenuIsChinese();
};

void StandInTest::switchingOnARunningTimerKeepsItsPhase() {
    PhaseTimer timer(1000);
    timer.SetEnabled(true);
    QVERIFY(timer.Enabled());
    QTest::qWait(300);
    timer.SetEnabled(true);
    // A restart would put the next tick a full second away again.
    QVERIFY2(timer.RemainingMs() <= 750, qPrintable(QString::number(timer.RemainingMs())));
}

void StandInTest::switchingOffDiscardsThePartPeriod() {
    PhaseTimer timer(1000);
    timer.SetEnabled(true);
    QTest::qWait(300);
    timer.SetEnabled(false);
    QVERIFY(!timer.Enabled());
    QCOMPARE(timer.RemainingMs(), -1);
    timer.SetEnabled(true);
    QVERIFY2(timer.RemainingMs() > 900, qPrintable(QString::number(timer.RemainingMs())));
}

void StandInTest::timerTicks() {
    PhaseTimer timer(50);
    QSignalSpy ticks(&timer, &PhaseTimer::Tick);
    timer.SetEnabled(true);
    QVERIFY(ticks.wait(2000));
    timer.SetEnabled(false);
    const auto count = ticks.count();
    QTest::qWait(150);
    QCOMPARE(ticks.count(), count);
}

void StandInTest::clickFromCodeReachesADisabledButton() {
    QPushButton button;
    button.setEnabled(false);
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });
    button.click();
    QCOMPARE(clicks, 0); // Qt's own click ignores a disabled button
    PerformClick(&button);
    QCOMPARE(clicks, 1);
}

namespace {
// Runs check on the modal box once it is open, then presses key on it.
void OnNextBox(std::function<void(QMessageBox*)> check, Qt::Key key) {
    QTimer::singleShot(0, [check, key] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(box);
        QTest::keyClick(box, key);
    });
}
QStringList ButtonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* button : box->buttons())
        texts << button->text();
    texts.sort();
    return texts;
}
} // namespace

void StandInTest::messageBoxButtonsAreChinese() {
    QtMessageService boxes;
    QStringList seen;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    OnNextBox(
        [&](QMessageBox* box) {
            seen = ButtonTexts(box);
            caption = box->windowTitle();
            icon = box->icon();
        },
        Qt::Key_Return);
    QCOMPARE(boxes.Show(nullptr, "text", QStringLiteral("系统询问"), quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Ok);
    QCOMPARE(seen, (QStringList{QStringLiteral("取消"), QStringLiteral("确定")}));
    QCOMPARE(caption, QStringLiteral("系统询问"));
    QCOMPARE(icon, QMessageBox::Question);

    OnNextBox(
        [&](QMessageBox* box) {
            seen = ButtonTexts(box);
            icon = box->icon();
        },
        Qt::Key_Return);
    boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Warning, MessageButtons::Ok);
    QCOMPARE(seen, QStringList{QStringLiteral("确定")});
    QCOMPARE(icon, QMessageBox::Warning);
}

void StandInTest::dismissingAQuestionCountsAsCancel() {
    QtMessageService boxes;
    OnNextBox([](QMessageBox*) {}, Qt::Key_Escape);
    QCOMPARE(boxes.Show(nullptr, "text", "caption", quorvel::MessageIcon::Question,
                        MessageButtons::OkCancel),
             MessageResult::Cancel);
}

void StandInTest::errorReportShowsTheErrorAndReturns() {
    QString text;
    OnNextBox([&](QMessageBox* box) { text = box->text(); }, Qt::Key_Return);
    Guarded(nullptr, [] { throw std::runtime_error("disk on fire"); });
    QVERIFY2(text.contains("disk on fire"), qPrintable(text));
}

void StandInTest::editBoxContextMenuIsChinese() {
    QVERIFY(InstallChineseTranslations(*QCoreApplication::instance()));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    QVERIFY2(texts.join(' ').contains(QStringLiteral("粘贴")), qPrintable(texts.join(' ')));
    QVERIFY2(texts.join(' ').contains(QStringLiteral("复制")), qPrintable(texts.join(' ')));
}

QTEST_MAIN(StandInTest)
#include "StandInTest.moc"
