#include "U_help.h"

#include "WindowLook.h"
#include "ui_U_help.h"

#include <QKeyEvent>

TFrm_Help::TFrm_Help(QWidget* parent)
    : QWidget(parent, quorvel::FixedSizeWindowFlags(Qt::Window, quorvel::MinimiseBox::None)),
      ui(std::make_unique<Ui::TFrm_Help>()) {
    ui->setupUi(this);
    setFont(quorvel::WindowFont());
    // Closing the main window ends the program even while the rules are open.
    setAttribute(Qt::WA_QuitOnClose, false);
    connect(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(ui->Button1); });
    ui->Memo1->setFocus();
}

TFrm_Help::~TFrm_Help() = default;

void TFrm_Help::ShowAndBringToFront() {
    quorvel::ShowAndBringToFront(*this);
}

void TFrm_Help::Button1Click(QObject* /*Sender*/) {
    close();
}

void TFrm_Help::setVisible(bool visible) {
    // Centre before the first showing, whichever way the window is shown;
    // afterwards Qt keeps the place where it was hidden.
    if (visible && !placed_) {
        quorvel::CentreOnScreen(*this);
        placed_ = true;
    }
    QWidget::setVisible(visible);
}

void TFrm_Help::keyPressEvent(QKeyEvent* event) {
    // While the close button has the focus its access key works without Alt.
    const bool plainKey = (event->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    if (focusWidget() == ui->Button1 && event->key() == Qt::Key_C && plainKey) {
        ui->Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
