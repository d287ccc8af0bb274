#include "TRzURLLabel.h"

#include <QDesktopServices>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>

#include <utility>

namespace {

TRzURLLabel::Opener& CurrentOpener() {
    static TRzURLLabel::Opener opener;
    return opener;
}

bool OpenWithDesktop(const QUrl& url) {
    const TRzURLLabel::Opener& opener = CurrentOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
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
    // A failure is left to the desktop to report; the link just stays as it is.
    if (OpenWithDesktop(QUrl(Target()))) {
        setVisited(true);
    }
}

void TRzURLLabel::ApplyColor() {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, visited_ ? VisitedColor : UnvisitedColor);
    setPalette(pal);
}
