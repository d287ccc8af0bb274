#include "TRzURLLabel.h"

#include <QCoreApplication>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QProcess>

#include <utility>

namespace {

TRzURLLabel::Opener& CurrentOpener() {
    static TRzURLLabel::Opener opener;
    return opener;
}

QString& CurrentOpenerProgram() {
    static QString program;
    return program;
}

} // namespace

const QColor TRzURLLabel::UnvisitedColor(60, 60, 120);
const QColor TRzURLLabel::VisitedColor(130, 95, 70);

TRzURLLabel::TRzURLLabel(QWidget* parent) : QLabel(parent) {
    QFont linkFont(QStringLiteral("Verdana"));
    linkFont.setPixelSize(11);
    linkFont.setUnderline(true);
    setFont(linkFont);
    // The address is shown as it stands, never read as markup or as a link of
    // QLabel's own (which would open it a second time).
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setOpenExternalLinks(false);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(false); // the window's background shows through
    ApplyColor();
}

void TRzURLLabel::setVisited(bool visited) {
    visited_ = visited;
    ApplyColor();
}

QString TRzURLLabel::Target() const {
    return url_.trimmed().isEmpty() ? text() : url_;
}

void TRzURLLabel::SetOpener(Opener opener) {
    CurrentOpener() = std::move(opener);
}

QString TRzURLLabel::OpenerProgram() {
    const QString& program = CurrentOpenerProgram();
    return program.isEmpty() ? QStringLiteral("xdg-open") : program;
}

void TRzURLLabel::SetOpenerProgram(const QString& program) {
    CurrentOpenerProgram() = program;
}

void TRzURLLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
    QLabel::mousePressEvent(event);
}

void TRzURLLabel::mouseReleaseEvent(QMouseEvent* event) {
    // Letting go outside the label cancels the click, as with a button.
    const bool clicked = event->button() == Qt::LeftButton && pressed_ &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        pressed_ = false;
    }
    QLabel::mouseReleaseEvent(event);
    if (clicked) {
        OpenTarget();
    }
}

void TRzURLLabel::OpenTarget() {
    // A failure shows nothing; the link just stays as it is.
    const QUrl url(Target());
    if (const Opener& opener = CurrentOpener()) {
        if (opener(url)) {
            setVisited(true);
        }
        return;
    }
    StartOpenerProgram(url);
}

void TRzURLLabel::StartOpenerProgram(const QUrl& url) {
    // Without a scheme the opener would take the target for a file name, or
    // for one of its options when it starts with "-".
    if (!url.isValid() || url.scheme().isEmpty()) {
        return;
    }
    // Owned by the application, not by the label: closing the window must not
    // stop a browser that is on its way. The process deletes itself once it
    // has finished or could not start.
    auto* process = new QProcess(QCoreApplication::instance());
    process->setProgram(OpenerProgram());
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    // What the opener prints is not for the player: it would land in the
    // terminal the game was started from.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // With the label as the context, a label closed meanwhile is not told.
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode == 0) {
            setVisited(true);
        }
    });
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::errorOccurred, process, [process](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
        }
    });
    process->start();
}

void TRzURLLabel::ApplyColor() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, visited_ ? VisitedColor : UnvisitedColor);
    setPalette(pal);
}
