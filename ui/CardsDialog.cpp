/*
 * Turns a typed line into four cards or a message saying why it is no deal, and runs the dialog
 * around that reading. accept() passes the box's text to ReadCardsText(), which maps each outcome
 * of ReadCardList() to cards or to a translated error. An error goes to the label and the dialog
 * stays open; cards are stored for Cards() before it closes.
 */
#include "CardsDialog.h"

#include "ui_CardsDialog.h"

#include "CardWords.h"
#include "WindowLook.h"

#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

namespace quorvel {

namespace {

// A bad card is named up to this many characters, so the message stays short.
constexpr int MaxShownCharacters = 12;

// "A、J、Q、K": the cards written as letters.
QString CardLetters() {
    QStringList letters;
    for (std::int32_t card = LowestCard; card <= HighestCard; ++card) {
        const QString word = QString::fromStdString(CardWord(card));
        // A word counts as a letter when it holds no digit, so 10 drops out with 2 to 9.
        if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); })) {
            letters << word;
        }
    }
    //: Between the card letters A, J, Q, K in a list.
    return letters.join(QCoreApplication::translate("CardsDialog", "、"));
}

// A word of 12 characters is shown whole; one of 13 becomes its first 12 and an ellipsis.
QString Shown(const QString& word) {
    return word.size() > MaxShownCharacters ? word.left(MaxShownCharacters) + QChar(0x2026) : word;
}

} // namespace

CardsReading ReadCardsText(const QString& text) {
    const CardListReading reading = ReadCardList(text.toStdString());
    const QString word = Shown(QString::fromStdString(reading.word));
    switch (reading.kind) {
    case CardListKind::Cards:
        return {reading.cards, {}};
    case CardListKind::EmptyCard:
        //: Two commas with no card between them, or a comma at either end.
        return {{}, QCoreApplication::translate("CardsDialog", "逗号前后缺少一张牌。")};
    case CardListKind::Count:
        // Text without a card gets a plain request instead of a count of 0.
        if (reading.count == 0) {
            return {{}, QCoreApplication::translate("CardsDialog", "请输入四张牌。")};
        }
        return {{},
                QCoreApplication::translate("CardsDialog", "需要四张牌，输入了%1张。")
                    .arg(reading.count)};
    case CardListKind::OutOfRange:
        return {{},
                QCoreApplication::translate("CardsDialog", "没有“%1”这张牌：牌的数在%2到%3之间。")
                    .arg(word)
                    .arg(LowestCard)
                    .arg(HighestCard)};
    // Leaves the switch for the return below it, so the function ends in a value on every path.
    case CardListKind::NoCard:
        break;
    }
    return {{},
            QCoreApplication::translate("CardsDialog", "“%1”不是有效的牌：请写%2到%3的数，或%4。")
                .arg(word)
                .arg(LowestCard)
                .arg(HighestCard)
                .arg(CardLetters())};
}

CardsDialog::CardsDialog(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::CardsDialog>()) {
    ui->setupUi(this);
    setWindowFlags(FixedSizeWindowFlags(Qt::Dialog, MinimiseBox::None));
    ui->Lab_Prompt->setText(QCoreApplication::translate(
                                "CardsDialog", "请输入四张牌（%1～%2或%3），用空格或逗号隔开(&C)：")
                                .arg(LowestCard)
                                .arg(HighestCard)
                                .arg(CardLetters()));
    ui->E_Cards->setAccessibleName(QCoreApplication::translate("CardsDialog", "四张牌"));
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &CardsDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &CardsDialog::reject);
    // The layout holds the window at its size hint, so it refits itself when accept() shows the
    // error label.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->E_Cards->setFocus();
}

// Defined here because the unique_ptr must see the complete Ui::CardsDialog to delete it; the
// header only declares that class.
CardsDialog::~CardsDialog() = default;

void CardsDialog::accept() {
    CardsReading reading = ReadCardsText(ui->E_Cards->text());
    // An empty error is the only sign of success, so each refusal in ReadCardsText() must carry
    // text.
    if (!reading.error.isEmpty()) {
        ui->Lab_Error->setText(reading.error);
        ui->Lab_Error->setAccessibleName(reading.error);
        ui->Lab_Error->show();
        ui->E_Cards->setFocus();
        return;
    }
    cards_ = std::move(reading.cards);
    QDialog::accept();
}

} // namespace quorvel
