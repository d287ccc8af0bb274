#include "U_help.h"

#include "WindowLook.h"
#include "ui_U_help.h"

#include <QKeyEvent>

TFrm_Help::TFrm_Help(QWidget* parent)
    : QWidget(parent, quorvel::FixedSizeWindowFlags(Qt::Window, quorvel::MinimiseBox::None)),
      ui(std::make_unique<Ui::TFrm_Help>()) {
    ui->setupUi(this);
    gameRules_ = ui->Memo1->toPlainText();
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

void TFrm_Help::ShowRulesOf(quorvel::RuleSet rules) {
    const QString text =
        rules == quorvel::RuleSet::Usual
            ? tr("通常规则（在“发牌”菜单中选择）：\n"
                 "1. 每张牌按牌面计数：A为1，2到10按数字，J、Q、K分别为11、12、13。\n"
                 "2. 四张牌每张恰好用一次，不能用别的数。\n"
                 "3. 可以用加减乘除和括号，先乘除后加减，同级运算从左到右。\n"
                 "4. 按分数精确计算：除法不舍去余数，中间结果可以是分数或负数；除数不能为0。\n"
                 "5. 结果等于24即为正确。")
            : gameRules_;
    if (ui->Memo1->toPlainText() != text) {
        ui->Memo1->setPlainText(text);
    }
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
