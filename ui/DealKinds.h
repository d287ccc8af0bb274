// The deal menu: which deals the next deal is drawn from (any deal, the
// game's own draw, or only deals of one level), the item that lets the
// player choose the four cards, and the mark that shows the level of the
// deal on the table; below them, the rules the next deals are played by.
// The choices are the round's deal kind and rules; the menu shows them and
// passes the player's pick on.
#pragma once

#include "Level.h"
#include "Round.h"

#include <QLabel>
#include <QObject>

#include <vector>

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
    // places, with round's deal kind checked.
    DealKindMenu(QMenuBar* bar, Round& round);

    QAction* ChooseCards() const { return chooseCards_; }
    QAction* Daily() const { return daily_; }

  private:
    void ShowKind(std::optional<Level> kind);
    void ShowRules(RuleSet rules);

    QMenu* menu_ = nullptr;
    QActionGroup* group_ = nullptr;
    QAction* chooseCards_ = nullptr;
    QAction* daily_ = nullptr;
    std::vector<std::pair<std::optional<Level>, QAction*>> kinds_;
    std::vector<std::pair<RuleSet, QAction*>> rules_;
};

// Which rules the player chose, when they are not the game's own or take
// effect at the next deal; hidden, and taking no room, otherwise.
class RulesMark : public QLabel {
    Q_OBJECT

  public:
    RulesMark(QWidget* parent, const QRect& geometry);
    void Show(RuleSet inForce, RuleSet next);
};

// The level of the deal on the table, as one to three filled marks out of
// three, with the level's name for a screen reader. Hidden, and taking no
// room, while there is nothing to show.
class LevelMark : public QLabel {
    Q_OBJECT

  public:
    // Placed on parent at geometry; hidden.
    LevelMark(QWidget* parent, const QRect& geometry);

    // Shows the level, with the deal's place when it is one of the day's
    // five, or hides the mark for none.
    void Show(std::optional<Level> level, std::optional<DailyPlace> daily = std::nullopt);
};

} // namespace quorvel
