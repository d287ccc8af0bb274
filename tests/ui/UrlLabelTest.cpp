// The link label: its look, and what a mouse click hands to the desktop.
#include "TRzURLLabel.h"

#include <QImage>
#include <QtTest>

#include <vector>

class UrlLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void looksLikeALinkAndTakesNoFocus();
    void clickOpensTarget_data();
    void clickOpensTarget();
    void onlyACompleteLeftClickOpens_data();
    void onlyACompleteLeftClickOpens();
    void clickingTwiceOpensTwice();
    void visitedColourIsDrawn();

  private:
    static QColor textColour(const TRzURLLabel& label);
    static bool imageHasColour(const QImage& image, const QColor& colour);

    std::vector<QUrl> m_opened; // every target handed to the opener
    bool m_openerSucceeds = true;
};

void UrlLabelTest::init() {
    m_opened.clear();
    m_openerSucceeds = true;
    TRzURLLabel::SetOpener([this](const QUrl& url) {
        m_opened.push_back(url);
        return m_openerSucceeds;
    });
}

void UrlLabelTest::cleanup() {
    TRzURLLabel::SetOpener({});
}

QColor UrlLabelTest::textColour(const TRzURLLabel& label) {
    return label.palette().color(label.foregroundRole());
}

bool UrlLabelTest::imageHasColour(const QImage& image, const QColor& colour) {
    const QRgb wanted = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (wanted & 0xFFFFFF)) {
                return true;
            }
        }
    }
    return false;
}

void UrlLabelTest::looksLikeALinkAndTakesNoFocus() {
    TRzURLLabel label;
    QCOMPARE(label.font().family(), QStringLiteral("Verdana"));
    QCOMPARE(label.font().pixelSize(), 11);
    QVERIFY(label.font().underline());
    QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    QVERIFY(!label.autoFillBackground());
    QVERIFY(!label.Visited());
    QCOMPARE(textColour(label), QColor(60, 60, 120));

    // Markup in the text is shown, not interpreted.
    label.setText(QStringLiteral("<b>x</b>"));
    QCOMPARE(label.textFormat(), Qt::PlainText);
}

void UrlLabelTest::clickOpensTarget_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("openerSucceeds");
    QTest::addColumn<QUrl>("expectedTarget");

    const QString web = QStringLiteral("http://www.example.com/a b?q=1");
    const QString mail = QStringLiteral("mailto:someone@example.com");
    QTest::newRow("url, opened") << web << QStringLiteral("shown") << true << QUrl(web);
    QTest::newRow("mailto url") << mail << QStringLiteral("someone@example.com") << true
                                << QUrl(mail);
    QTest::newRow("blank url: text") << QString() << web << true << QUrl(web);
    QTest::newRow("spaces only: text") << QStringLiteral("  ") << mail << true << QUrl(mail);
    QTest::newRow("opener fails") << web << QStringLiteral("shown") << false << QUrl(web);
}

void UrlLabelTest::clickOpensTarget() {
    QFETCH(QString, url);
    QFETCH(QString, text);
    QFETCH(bool, openerSucceeds);
    QFETCH(QUrl, expectedTarget);

    TRzURLLabel label;
    label.setText(text);
    label.setURL(url);
    label.adjustSize();
    m_openerSucceeds = openerSucceeds;

    QTest::mouseClick(&label, Qt::LeftButton);

    QCOMPARE(m_opened.size(), std::size_t{1});
    QCOMPARE(m_opened.front(), expectedTarget);
    QCOMPARE(label.Visited(), openerSucceeds);
    QCOMPARE(textColour(label), openerSucceeds ? QColor(130, 95, 70) : QColor(60, 60, 120));
}

void UrlLabelTest::onlyACompleteLeftClickOpens_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("releaseOutside");

    QTest::newRow("right button") << Qt::RightButton << false;
    QTest::newRow("middle button") << Qt::MiddleButton << false;
    QTest::newRow("left, released outside") << Qt::LeftButton << true;
}

void UrlLabelTest::onlyACompleteLeftClickOpens() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, releaseOutside);

    TRzURLLabel label;
    label.setText(QStringLiteral("http://www.example.com/"));
    label.adjustSize();
    const QPoint inside = label.rect().center();
    const QPoint outside(label.width() + 5, label.height() + 5);

    QTest::mousePress(&label, button, {}, inside);
    QTest::mouseRelease(&label, button, {}, releaseOutside ? outside : inside);

    QVERIFY(m_opened.empty());
    QVERIFY(!label.Visited());

    // A click started outside and let go inside does not open either.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, inside);
    QVERIFY(m_opened.empty());
}

void UrlLabelTest::clickingTwiceOpensTwice() {
    TRzURLLabel label;
    label.setText(QStringLiteral("someone@example.com"));
    label.setURL(QStringLiteral("mailto:someone@example.com"));
    label.adjustSize();

    QTest::mouseClick(&label, Qt::LeftButton);
    m_openerSucceeds = false; // a later failure does not take the visit back
    QTest::mouseClick(&label, Qt::LeftButton);

    QCOMPARE(m_opened.size(), std::size_t{2});
    QCOMPARE(m_opened[0], m_opened[1]);
    QVERIFY(label.Visited());
    QCOMPARE(textColour(label), QColor(130, 95, 70));
}

void UrlLabelTest::visitedColourIsDrawn() {
    // The underline is a solid line, so the exact link colour shows up in the
    // rendered label; the background is not filled.
    QWidget host;
    host.setAutoFillBackground(true);
    host.setPalette(QPalette(Qt::white));
    auto* label = new TRzURLLabel(&host);
    label->setText(QStringLiteral("http://www.example.com/"));
    label->adjustSize();
    host.resize(label->size());

    const QImage before = host.grab().toImage();
    QVERIFY(imageHasColour(before, QColor(60, 60, 120)));
    QVERIFY(!imageHasColour(before, QColor(130, 95, 70)));
    QCOMPARE(before.pixelColor(before.width() - 1, 0), QColor(Qt::white));

    QTest::mouseClick(label, Qt::LeftButton);
    const QImage after = host.grab().toImage();
    QVERIFY(imageHasColour(after, QColor(130, 95, 70)));
    QVERIFY(!imageHasColour(after, QColor(60, 60, 120)));

    label->setVisited(false);
    QVERIFY(imageHasColour(host.grab().toImage(), QColor(60, 60, 120)));
}

QTEST_MAIN(UrlLabelTest)
#include "UrlLabelTest.moc"
