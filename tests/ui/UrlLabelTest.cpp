// The link label: its look, what a mouse click hands to the desktop, and how
// the desktop's opener program decides whether the link turns visited.
#include "TRzURLLabel.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Opener processes still alive: the label parents them to the application.
QList<QProcess*> RunningOpeners() {
    return QCoreApplication::instance()->findChildren<QProcess*>(Qt::FindDirectChildrenOnly);
}

// Sends this process's stdout and stderr to a file while it lives; a child
// started meanwhile inherits them unless it is given other ones.
class CapturedOutput {
  public:
    explicit CapturedOutput(const QString& path) {
        std::fflush(stdout);
        std::fflush(stderr);
        savedOut_ = dup(STDOUT_FILENO);
        savedErr_ = dup(STDERR_FILENO);
        const int fd =
            open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        close(fd);
    }
    ~CapturedOutput() {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(savedOut_, STDOUT_FILENO);
        dup2(savedErr_, STDERR_FILENO);
        close(savedOut_);
        close(savedErr_);
    }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

  private:
    int savedOut_ = -1;
    int savedErr_ = -1;
};

} // namespace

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

    void openerProgramsVerdict_data();
    void openerProgramsVerdict();
    void visitedOnlyOnceTheOpenerHasFinished();
    void openerOutputStaysOutOfTheTerminal();
    void closingTheLabelLetsTheOpenerFinish();

  private:
    static QColor textColour(const TRzURLLabel& label);
    static bool imageHasColour(const QImage& image, const QColor& colour);
    // Lets clicks run the given program as the desktop's opener.
    static void useOpenerProgram(const QString& program);
    // An executable shell script in the test's scratch directory.
    QString writeScript(const QString& name, const QByteArray& body);

    std::vector<QUrl> m_opened; // every target handed to the opener
    bool m_openerSucceeds = true;
    std::unique_ptr<QTemporaryDir> m_scratch; // a new one for every test
    QByteArray m_savedPath;
};

void UrlLabelTest::init() {
    m_scratch = std::make_unique<QTemporaryDir>();
    QVERIFY(m_scratch->isValid());
    m_opened.clear();
    m_openerSucceeds = true;
    TRzURLLabel::SetOpener([this](const QUrl& url) {
        m_opened.push_back(url);
        return m_openerSucceeds;
    });
}

void UrlLabelTest::cleanup() {
    TRzURLLabel::SetOpener({});
    TRzURLLabel::SetOpenerProgram({});
    if (!m_savedPath.isNull()) {
        qputenv("PATH", m_savedPath);
        m_savedPath.clear();
    }
    // An opener left running by a failed test must not spill into the next.
    for (QProcess* process : RunningOpeners()) {
        process->kill();
        process->waitForFinished();
        delete process;
    }
}

void UrlLabelTest::useOpenerProgram(const QString& program) {
    TRzURLLabel::SetOpener({});
    TRzURLLabel::SetOpenerProgram(program);
}

QString UrlLabelTest::writeScript(const QString& name, const QByteArray& body) {
    const QString path = m_scratch->filePath(name);
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    script.write("#!/bin/sh\n" + body);
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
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

void UrlLabelTest::openerProgramsVerdict_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QByteArray>("script"); // when set, program names a script with this body
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("visited");

    const QString web = QStringLiteral("http://www.example.com/");
    const QString mail = QStringLiteral("mailto:someone@example.com");
    QTest::newRow("exits 0") << "true" << QByteArray() << web << true;
    QTest::newRow("exits 0, mail") << "true" << QByteArray() << mail << true;
    QTest::newRow("exits 1") << "false" << QByteArray() << web << false;
    QTest::newRow("exits 3") << "three" << QByteArray("exit 3\n") << web << false;
    QTest::newRow("killed by a signal")
        << "killed" << QByteArray("kill -KILL $$\n") << web << false;
    QTest::newRow("no such program")
        << "/nonexistent/quorvel-opener" << QByteArray() << web << false;
    // Would be read as an option or a file name: not handed over at all.
    QTest::newRow("no scheme") << "true" << QByteArray() << "--help" << false;
}

void UrlLabelTest::openerProgramsVerdict() {
    QFETCH(QString, program);
    QFETCH(QByteArray, script);
    QFETCH(QString, target);
    QFETCH(bool, visited);
    useOpenerProgram(script.isNull() ? program : writeScript(program, script));

    TRzURLLabel label;
    label.setText(target);
    label.adjustSize();
    QTest::mouseClick(&label, Qt::LeftButton);
    QVERIFY(!label.Visited()); // nothing is known before the opener finishes

    QTRY_VERIFY(RunningOpeners().isEmpty()); // each opener cleans up after itself
    QCOMPARE(label.Visited(), visited);
    QCOMPARE(textColour(label), visited ? QColor(130, 95, 70) : QColor(60, 60, 120));
}

void UrlLabelTest::visitedOnlyOnceTheOpenerHasFinished() {
    // The opener records its arguments, then waits for the test to let it go.
    const QString args = m_scratch->filePath(QStringLiteral("args"));
    const QString gate = m_scratch->filePath(QStringLiteral("gate"));
    useOpenerProgram(writeScript(QStringLiteral("gated"), "printf '%s\\n' \"$#\" \"$@\" > '" +
                                                              QFile::encodeName(args) +
                                                              "'\n"
                                                              "while [ ! -e '" +
                                                              QFile::encodeName(gate) +
                                                              "' ]; do sleep 0.02; done\n"
                                                              "exit 0\n"));

    TRzURLLabel label;
    label.setText(QStringLiteral("shown"));
    label.setURL(QStringLiteral("http://www.example.com/a b?q=1;x=$(id)"));
    label.adjustSize();
    QTest::mouseClick(&label, Qt::LeftButton);

    QTRY_VERIFY(QFile::exists(args)); // started, and held at the gate
    QTest::qWait(50);                 // let started() and friends through
    QCOMPARE(RunningOpeners().size(), 1);
    QVERIFY(!label.Visited());

    QFile gateFile(gate);
    QVERIFY(gateFile.open(QIODevice::WriteOnly));
    gateFile.close();
    QTRY_VERIFY(label.Visited());

    // One argument, the address itself, never split or expanded by a shell.
    QFile argsFile(args);
    QVERIFY(argsFile.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(argsFile.readAll()),
             QStringLiteral("1\nhttp://www.example.com/a%20b?q=1;x=$(id)\n"));
}

void UrlLabelTest::openerOutputStaysOutOfTheTerminal() {
    // A chatty xdg-open found on PATH, as the game would run it: the player's
    // terminal is this test's stdout and stderr.
    writeScript(QStringLiteral("xdg-open"), "echo 'opener says on stdout'\n"
                                            "echo 'opener says on stderr' >&2\n"
                                            "exit 0\n");
    m_savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_scratch->path()) + ':' + m_savedPath);
    useOpenerProgram({});
    QCOMPARE(TRzURLLabel::OpenerProgram(), QStringLiteral("xdg-open"));

    TRzURLLabel label;
    label.setText(QStringLiteral("http://www.example.com/"));
    label.adjustSize();
    const QString capturePath = m_scratch->filePath(QStringLiteral("terminal"));
    bool visited = false;
    {
        CapturedOutput terminal(capturePath);
        QTest::mouseClick(&label, Qt::LeftButton);
        visited = QTest::qWaitFor([&label] { return label.Visited(); });
    }
    QVERIFY(visited); // the fake ran to its end, so it has printed

    QFile captured(capturePath);
    QVERIFY(captured.open(QIODevice::ReadOnly));
    const QByteArray terminalText = captured.readAll();
    QVERIFY2(!terminalText.contains("opener says"), terminalText.constData());
}

void UrlLabelTest::closingTheLabelLetsTheOpenerFinish() {
    // The About window may be closed while the browser is still starting: the
    // opener goes on, and its late answer finds no label and harms nothing.
    const QString started = m_scratch->filePath(QStringLiteral("started"));
    const QString gate = m_scratch->filePath(QStringLiteral("gate"));
    const QString done = m_scratch->filePath(QStringLiteral("done"));
    useOpenerProgram(writeScript(QStringLiteral("slow"),
                                 ": > '" + QFile::encodeName(started) + "'\nwhile [ ! -e '" +
                                     QFile::encodeName(gate) + "' ]; do sleep 0.02; done\n: > '" +
                                     QFile::encodeName(done) + "'\nexit 0\n"));

    QWidget window;
    auto* label = new TRzURLLabel(&window);
    label->setText(QStringLiteral("http://www.example.com/"));
    label->adjustSize();
    QTest::mouseClick(label, Qt::LeftButton);
    QTRY_VERIFY(QFile::exists(started));

    QPointer<TRzURLLabel> guard(label);
    delete label;
    QVERIFY(!guard);
    QCOMPARE(RunningOpeners().size(), 1); // still running, not killed with the label

    QFile gateFile(gate);
    QVERIFY(gateFile.open(QIODevice::WriteOnly));
    gateFile.close();
    QTRY_VERIFY(RunningOpeners().isEmpty());
    QVERIFY(QFile::exists(done)); // it ran to its end
}

QTEST_MAIN(UrlLabelTest)
#include "UrlLabelTest.moc"
