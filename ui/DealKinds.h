// The deal menu: which deals the next deal is drawn from (any deal, as the
// game has always dealt, or only deals of one level), the item that lets the
// player choose the four cards, and the mark that shows the level of the
// deal on the table. The choice lasts while the program runs; nothing of it
// is written or read.
#pragma once

#include "Level.h"

#include <QLabel>
#include <QObject>

#include <optional>

QT_BEGIN_NAMESPACE
class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
QT_END_NAMESPACE

namespace quorvel {

class DealKindMenu : public QObject {
    Q_OBJECT

  public:
    // Adds the menu at the end of bar, so the items before it keep their
    // places; "any deal" is chosen.
    explicit DealKindMenu(QMenuBar* bar);

    // The level the next deal must have; none for any deal.
    std::optional<Level> Kind() const;
    QAction* ChooseCards() const { return chooseCards_; }

  signals:
    // The player picked a kind (also the one already chosen).
    void KindPicked();

  private:
    QMenu* menu_ = nullptr;
    QActionGroup* group_ = nullptr;
    QAction* chooseCards_ = nullptr;
};

// The level of the deal on the table, as one to three filled marks out of
// three, with the level's name for a screen reader. Hidden, and taking no
// room, while there is nothing to show.
class LevelMark : public QLabel {
    Q_OBJECT

  public:
    // Placed on parent at geometry; hidden.
    LevelMark(QWidget* parent, const QRect& geometry);

    // Shows the level, or hides the mark for none.
    void Show(std::optional<Level> level);
};

} // namespace quorvel
