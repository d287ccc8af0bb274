#include "UnitFormAbout.h"

#include "WindowLook.h"
#include "ui_UnitFormAbout.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

namespace {

// "主页:" and "邮箱:" both end at this x, the left edge of the links.
constexpr int CaptionRightEdge = 120;

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TFormAbout>()) {
    ui->setupUi(this);
    setWindowFlags(quorvel::FixedSizeWindowFlags(Qt::Dialog, quorvel::MinimiseBox::None));
    // The build's version; the layout holds only a placeholder.
    //: The line under the program's name; %1 is the version, as in 2.3.
    ui->Label2->setText(tr("(Ver %1)").arg(QStringLiteral(QUORVEL_VERSION)));
    ApplyFonts();
    FitLabelsToText();
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    // The close button is the only control in tab order, so Enter and Space
    // close the window as soon as it opens.
    ui->Button1->setFocus();
    // Centred on the screen rather than over the owner, which is where QDialog
    // would put it; setting the geometry here also keeps QDialog from moving it.
    quorvel::CentreOnScreen(*this);
}

TFormAbout::~TFormAbout() = default;

void TFormAbout::Button1Click(QObject* /*Sender*/) {
    close();
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
    // Escape must not close this window (QDialog would reject on it); only the
    // button, Enter or Space on it, and the title bar do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormAbout::ApplyFonts() {
    setFont(quorvel::WindowFont());

    QFont titleFont = quorvel::ArialPixels(13);
    titleFont.setBold(true);
    ui->Label1->setFont(titleFont);
    QPalette titlePalette = ui->Label1->palette();
    titlePalette.setColor(QPalette::WindowText, titlePalette.color(QPalette::ButtonText));
    ui->Label1->setPalette(titlePalette);
}

void TFormAbout::FitLabelsToText() {
    ui->Label1->adjustSize();
    ui->Label2->adjustSize();
    ui->RzURLLabel4->adjustSize();
    ui->RzURLLabel1->adjustSize();
    // Right-aligned and sized to its text: it grows to the left.
    ui->Label5->adjustSize();
    ui->Label5->move(CaptionRightEdge - ui->Label5->width(), ui->Label5->y());
}
