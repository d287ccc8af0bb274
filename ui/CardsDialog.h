// The small dialog of "choose cards...": the player types four cards, and
// OK deals exactly those. A card is written as the command-line tools take
// it (1 to 13, A, J, Q, K in either case); the cards are separated by
// spaces or commas.
#pragma once

#include "Cards.h"

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class CardsDialog;
}

namespace quorvel {

// What the player typed, read as the tools read --cards (ReadCardList): the
// four cards in the order typed, or, when the text is no deal, why, in the
// player's language.
struct CardsReading {
    CardValues cards; // empty when error is not
    QString error;
};
CardsReading ReadCardsText(const QString& text);

class CardsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit CardsDialog(QWidget* parent = nullptr);
    ~CardsDialog() override;

    // The cards read when OK closed the dialog.
    const CardValues& Cards() const { return cards_; }

    // OK: closes with the cards when the text is a deal; otherwise shows why
    // and stays open with the text as typed.
    void accept() override;

  private:
    std::unique_ptr<Ui::CardsDialog> ui;
    CardValues cards_;
};

} // namespace quorvel
