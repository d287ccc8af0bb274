// The four cards as keys of the expression box: after a deal, a click on a
// card, or Alt+1 to Alt+4 from the leftmost card to the right, types the
// number that the game counts for it. Screen readers hear each card as a
// button that can be pressed, with the key and the number it types.
#pragma once

#include "Cards.h"

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

QT_BEGIN_NAMESPACE
class QLabel;
class QWidget;
QT_END_NAMESPACE

namespace quorvel {

class CardClicks final : public QObject {
    Q_OBJECT

  public:
    // The number a card types, by its place from the left; nullopt before a deal.
    using CountedAt = std::function<std::optional<std::int32_t>(std::size_t place)>;
    using Pressed = std::function<void(std::size_t place)>;

    // cards are the picture boxes from the left, as the table shows them; the
    // keys work anywhere in window, whose child this becomes. Made before anything
    // asks the boxes for their accessible interface.
    CardClicks(QWidget* window, const std::array<QLabel*, CardCount>& cards, CountedAt counted,
               Pressed pressed);

    // Alt+1 for the leftmost card, Alt+2 for the next, and so on.
    QKeySequence KeyOf(std::size_t place) const;

    // What the card does, for the tooltip and screen readers; empty before a deal.
    QString Description(std::size_t place) const;

    // A click, a key or a screen reader's press on the card.
    void Press(std::size_t place);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::optional<std::size_t> PlaceOf(const QObject* card) const;

    std::array<QLabel*, CardCount> cards_;
    std::array<QKeySequence, CardCount> keys_;
    CountedAt counted_;
    Pressed pressed_;
    const QObject* pressedCard_ = nullptr; // where the left button went down
};

} // namespace quorvel
