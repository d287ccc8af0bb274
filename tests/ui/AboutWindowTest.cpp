// The About window: layout, links, and how the modal window opens and closes.
#include "ModalWatch.h"
#include "TRzURLLabel.h"
#include "TestMain.h"
#include "UnitFormAbout.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

// Looks through all descendants by object name. The result is null unless one has both that name
// and the type T.
template <typename T> T* Part(QWidget& about, const char* name) {
    return about.findChild<T*>(QString::fromLatin1(name));
}

// Runs about.exec(); whileOpen runs inside the modal loop once the window is
// active, and is expected to close it. True when it closed without the
// watchdog.
bool RunModal(TFormAbout& about, const std::function<void()>& whileOpen, int* result = nullptr) {
    // Has to be in place before exec(), which does not return until the window has closed.
    const ModalWatch watch([&whileOpen](QWidget*) { whileOpen(); });
    const int code = about.exec();
    if (result) {
        *result = code;
    }
    return watch.sawBox && !watch.watchdogFired;
}

} // namespace

// Qt Test runs each private slot as a test, with init() and cleanup() around every one and around
// every data row; a slot ending in _data supplies the rows for its namesake. Each test builds its
// own window, so only m_opened and the link opener are shared.
class AboutWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void controlsLayout_data();
    void controlsLayout();
    void textsAndFonts();
    void showsTheIconCopy();
    void linksOpenTheirAddresses();
    void onlyTheButtonTakesFocus();
    void opensModalCentredWithFocusOnButton();
    void keysThatClose_data();
    void keysThatClose();
    void escapeDoesNotClose();
    void eachOpeningIsNewAndUnvisited();

  private:
    // The addresses passed to the opener, in the order of the clicks.
    std::vector<QUrl> m_opened;
};

void AboutWindowTest::init() {
    m_opened.clear();
    // The opener is set on the class, not on one label, so it serves every window a test creates.
    // It records the address in place of opening it.
    TRzURLLabel::SetOpener([this](const QUrl& url) {
        m_opened.push_back(url);
        return true;
    });
}

void AboutWindowTest::cleanup() {
    // The opener captures this, so it must not stay installed after the test object is gone.
    TRzURLLabel::SetOpener({});
}

void AboutWindowTest::controlsLayout_data() {
    // width or height -1: the control sizes itself to its text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    QTest::newRow("Image1") << "Image1" << QRect(160, 8, 32, 32);
    QTest::newRow("Label1") << "Label1" << QRect(96, 58, -1, -1);
    QTest::newRow("Label2") << "Label2" << QRect(151, 83, -1, -1);
    QTest::newRow("RzURLLabel4") << "RzURLLabel4" << QRect(125, 102, -1, -1);
    // The one caption with a fixed size: it ends at 32+88 = 120, just short of the link at 124.
    QTest::newRow("Label6") << "Label6" << QRect(32, 127, 88, 13);
    QTest::newRow("RzURLLabel1") << "RzURLLabel1" << QRect(124, 126, -1, -1);
    QTest::newRow("Button1") << "Button1" << QRect(264, 144, 75, 25);
}

void AboutWindowTest::controlsLayout() {
    QFETCH(QString, name);
    QFETCH(QRect, expected);

    TFormAbout about;
    auto* control = about.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->pos(), expected.topLeft());
    const QSize fitted = control->sizeHint();
    // Width and height are chosen separately. A QRect built with -1 returns -1 from width(), so
    // Label1 is measured against its own size hint and Label6 against 88.
    QCOMPARE(control->width(), expected.width() < 0 ? fitted.width() : expected.width());
    QCOMPARE(control->height(), expected.height() < 0 ? fitted.height() : expected.height());
}

void AboutWindowTest::textsAndFonts() {
    TFormAbout about;
    // Compared as UTF-8 bytes, so this source has to be compiled with UTF-8 literals.
    QCOMPARE(about.windowTitle().toUtf8(), QByteArray("关于"));
    QCOMPARE(about.font().family(), QStringLiteral("Arial"));
    QCOMPARE(about.font().pixelSize(), 12);

    auto* title = Part<QLabel>(about, "Label1");
    QCOMPARE(title->text(), QStringLiteral("Tavolux"));
    QCOMPARE(title->font().family(), QStringLiteral("Arial"));
    QCOMPARE(title->font().pixelSize(), 13);
    QVERIFY(title->font().bold());
    QCOMPARE(Part<QLabel>(about, "Label2")->text(), QStringLiteral("(Ver 2.3)"));
    QCOMPARE(Part<QPushButton>(about, "Button1")->text().toUtf8(), QByteArray("关闭"));

    // Both captions are right-aligned and end where the links begin; the
    // first one is sized to its text.
    auto* home = Part<QLabel>(about, "Label5");
    auto* mail = Part<QLabel>(about, "Label6");
    QCOMPARE(home->text().toUtf8(), QByteArray("主页:"));
    QCOMPARE(mail->text().toUtf8(), QByteArray("邮箱:"));
    QCOMPARE(home->y(), 103);
    QCOMPARE(home->size(), home->sizeHint());
    // QRect::right() is left + width - 1, hence the + 1: for Label6, 32+88-1+1 = 120. Label5 takes
    // its width from its text, so its left edge moves with the font and only the right edge can be
    // fixed here.
    QCOMPARE(home->geometry().right() + 1, 120);
    QCOMPARE(mail->geometry().right() + 1, 120);
    QVERIFY(home->alignment().testFlag(Qt::AlignRight));
    QVERIFY(mail->alignment().testFlag(Qt::AlignRight));
}

void AboutWindowTest::showsTheIconCopy() {
    TFormAbout about;
    const QPixmap icon = Part<QLabel>(about, "Image1")->pixmap();
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(icon.hasAlphaChannel()); // drawn with its transparency
}

void AboutWindowTest::linksOpenTheirAddresses() {
    TFormAbout about;
    auto* home = Part<TRzURLLabel>(about, "RzURLLabel4");
    auto* mail = Part<TRzURLLabel>(about, "RzURLLabel1");
    QVERIFY(home && mail);

    // The home page is opened as shown; the mail address with "mailto:".
    QVERIFY(home->text().startsWith(QLatin1String("http://")));
    QCOMPARE(home->URL(), home->text());
    QVERIFY(mail->text().contains(QLatin1Char('@')));
    QCOMPARE(mail->URL(), QLatin1String("mailto:") + mail->text());
    // Checked before the clicks, so that the visited state found afterwards can only come from
    // them.
    QVERIFY(!home->Visited());
    QVERIFY(!mail->Visited());

    QTest::mouseClick(home, Qt::LeftButton);
    QTest::mouseClick(mail, Qt::LeftButton);
    // Also guards the indexing below, since a failed QCOMPARE leaves the function.
    QCOMPARE(m_opened.size(), std::size_t{2});
    QCOMPARE(m_opened[0], QUrl(home->URL()));
    QCOMPARE(m_opened[1], QUrl(mail->URL()));
    QVERIFY(home->Visited());
    QVERIFY(mail->Visited());
}

void AboutWindowTest::onlyTheButtonTakesFocus() {
    TFormAbout about;
    QStringList focusable;
    for (QWidget* child : about.findChildren<QWidget*>()) {
        if (child->focusPolicy() != Qt::NoFocus) {
            focusable << child->objectName();
        }
    }
    // Comparing the whole list also catches a focusable child without a name, which would add an
    // empty string.
    QCOMPARE(focusable, QStringList{QStringLiteral("Button1")});
}

void AboutWindowTest::opensModalCentredWithFocusOnButton() {
    // An owner away from the centre: the window still opens in the middle of
    // the screen, not over its owner.
    QWidget owner;
    // In the top left corner and small, so that centring over the owner would give a clearly
    // different place.
    owner.setGeometry(QRect(owner.screen()->availableGeometry().topLeft(), QSize(200, 150)));
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    TFormAbout about(&owner);
    bool modal = false;
    QWidget* focus = nullptr;
    QPoint centre;
    int result = -1;
    QVERIFY(RunModal(
        about,
        [&] {
            // Read while the loop runs: once exec() has returned, the window is no longer the
            // active modal one and the focus has moved on. The comparisons wait until the window
            // is closed, because a failing one would only leave this lambda.
            modal = QApplication::activeModalWidget() == &about;
            focus = QApplication::focusWidget();
            centre = about.geometry().center();
            about.close();
        },
        &result));
    // Closing a QDialog rejects it. The starting -1 is neither result code, so a value that was
    // never set fails too.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(modal);
    QCOMPARE(focus, Part<QWidget>(about, "Button1"));
    const QPoint screenCentre = owner.screen()->availableGeometry().center();
    // One pixel of leeway for the rounding when the space left over does not halve evenly.
    QVERIFY((centre - screenCentre).manhattanLength() <= 1);
}

void AboutWindowTest::keysThatClose_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AboutWindowTest::keysThatClose() {
    QFETCH(int, key);
    TFormAbout about;
    int result = -1;
    // The key goes to whatever holds the focus, which is the button when the window opens.
    // keyClick sends press and release, and Space needs both, as a button clicks on its release.
    QVERIFY(RunModal(
        about, [key] { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }, &result));
    QCOMPARE(result, int(QDialog::Rejected));
}

// A plain QDialog rejects itself on Escape, so this holds only as long as the window handles that
// key itself. The result would be Rejected either way, which is why openAfterEscape is needed.
void AboutWindowTest::escapeDoesNotClose() {
    TFormAbout about;
    bool openAfterEscape = false;
    int result = -1;
    QVERIFY(RunModal(
        about,
        [&about, &openAfterEscape] {
            // Sent both to the focused button and to the window, so neither route may close it.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTest::keyClick(&about, Qt::Key_Escape);
            // Lets a close that was only queued take effect before visibility is read.
            QCoreApplication::processEvents();
            openAfterEscape = about.isVisible();
            // Ends the modal loop, which would otherwise run on until the watchdog.
            QTest::mouseClick(Part<QPushButton>(about, "Button1"), Qt::LeftButton);
        },
        &result));
    QVERIFY(openAfterEscape);
    QCOMPARE(result, int(QDialog::Rejected));
}

void AboutWindowTest::eachOpeningIsNewAndUnvisited() {
    // The main window's way: a new window owned by it, exec(), delete.
    QWidget owner;
    owner.show();
    for (int opening = 0; opening < 2; ++opening) {
        // If a check below leaves the function early, the owner still deletes the window as its
        // child.
        auto* about = new TFormAbout(&owner);
        QPointer<TFormAbout> guard(about);
        bool startedUnvisited = false;
        QVERIFY(RunModal(*about, [about, &startedUnvisited] {
            auto* home = Part<TRzURLLabel>(*about, "RzURLLabel4");
            auto* mail = Part<TRzURLLabel>(*about, "RzURLLabel1");
            // Read before the clicks; on the second opening it would be false if the visited state
            // outlived the first window.
            startedUnvisited = !home->Visited() && !mail->Visited();
            QTest::mouseClick(home, Qt::LeftButton);
            QTest::mouseClick(mail, Qt::LeftButton);
            about->close();
        }));
        QVERIFY2(startedUnvisited, qPrintable(QStringLiteral("opening %1").arg(opening + 1)));
        delete about;
        // QPointer turns null when its object is destroyed.
        QVERIFY(!guard);
    }
    // Two links in each of two openings. init() runs once for the whole function, so the addresses
    // add up.
    QCOMPARE(m_opened.size(), std::size_t{4});
    QVERIFY(owner.findChildren<TFormAbout*>().isEmpty());
}

QUORVEL_TEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
