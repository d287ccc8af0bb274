/*
 * Builds the deal menu and the two marks that show the level and the rules. A pick in the menu
 * goes to the Round, whose change notice comes back through Listen() and sets the check marks, so
 * a change made elsewhere shows here too. Each mark starts hidden and appears when its Show() has
 * something to tell.
 */
#include "DealKinds.h"

#include "GameTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

// The handlers hold a reference to round and its listener holds this menu, so each must be alive
// whenever the other calls it.
DealKindMenu::DealKindMenu(QMenuBar* bar, Round& round) : QObject(bar) {
    menu_ = bar->addMenu(tr("发牌(&D)"));
    menu_->setObjectName(QStringLiteral("Menu_Deal"));
    menu_->menuAction()->setObjectName(QStringLiteral("N_Deal"));
    // An action group is exclusive by default. Kinds and rules have a group each, so one item of
    // either sort can be checked at the same time.
    group_ = new QActionGroup(this);
    const auto addKind = [this, &round](const QString& text, const char* name,
                                        std::optional<Level> kind) {
        QAction* item = menu_->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        group_->addAction(item);
        // triggered comes from the player's pick but not from setChecked(), so ShowKind() can
        // check an item without calling SetKind() again.
        connect(item, &QAction::triggered, this, [&round, kind] { round.SetKind(kind); });
        kinds_.emplace_back(kind, item);
    };
    addKind(tr("不限难度(&A)"), "N_AnyDeal", std::nullopt);
    addKind(tr("简单(&E)"), "N_Easy", Level::Easy);
    addKind(tr("中等(&M)"), "N_Medium", Level::Medium);
    addKind(tr("困难(&H)"), "N_Hard", Level::Hard);
    menu_->addSeparator();
    chooseCards_ = menu_->addAction(tr("自选四张牌(&C)..."));
    chooseCards_->setObjectName(QStringLiteral("N_ChooseCards"));
    daily_ = menu_->addAction(tr("今日五局(&T)"));
    daily_->setObjectName(QStringLiteral("N_Daily"));
    menu_->addSeparator();
    auto* rulesGroup = new QActionGroup(this);
    const auto addRules = [this, &round, rulesGroup](const QString& text, const char* name,
                                                     RuleSet rules) {
        QAction* item = menu_->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        rulesGroup->addAction(item);
        connect(item, &QAction::triggered, this, [&round, rules] { round.SetRules(rules); });
        rules_.emplace_back(rules, item);
    };
    addRules(tr("本游戏规则(&G)"), "N_GameRules", RuleSet::Game);
    addRules(tr("通常规则：分数，J、Q、K为11、12、13(&U)"), "N_UsualRules", RuleSet::Usual);
    // Sets the first check marks from the round's present state; the listener below follows later
    // changes.
    ShowKind(round.Kind());
    ShowRules(round.NextRules());
    round.Listen([this, &round](RoundChange change) {
        if (change == RoundChange::Kind) {
            ShowKind(round.Kind());
        }
        if (change == RoundChange::Rules) {
            ShowRules(round.NextRules());
        }
    });
}

void DealKindMenu::ShowRules(RuleSet rules) {
    for (const auto& [itemRules, item] : rules_) {
        // Only the matching item is set; the exclusive group unchecks the one before it.
        if (itemRules == rules) {
            item->setChecked(true);
        }
    }
}

RulesMark::RulesMark(QWidget* parent, const QRect& geometry) : QLabel(parent) {
    setObjectName(QStringLiteral("Lab_Rules"));
    setGeometry(geometry);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hide();
}

void RulesMark::Show(RuleSet inForce, RuleSet next) {
    // Game rules now and next give an empty text, which hides the mark; game now and usual next
    // announce the usual rules for the next deal.
    const QString text = RulesMarkText(inForce, next);
    if (text.isEmpty()) {
        hide();
        return;
    }
    setText(text);
    setAccessibleName(text);
    show();
}

void DealKindMenu::ShowKind(std::optional<Level> kind) {
    for (const auto& [itemKind, item] : kinds_) {
        // Two empty optionals compare equal, so nullopt finds the item for any deal.
        if (itemKind == kind) {
            item->setChecked(true);
        }
    }
}

LevelMark::LevelMark(QWidget* parent, const QRect& geometry) : QLabel(parent) {
    setObjectName(QStringLiteral("Lab_Level"));
    setGeometry(geometry);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hide();
}

void LevelMark::Show(std::optional<Level> level, std::optional<DailyPlace> daily) {
    // Without a level the mark hides, even when a daily place is given.
    if (!level) {
        hide();
        return;
    }
    setText(daily ? DailyMarksText(*level, daily->index) : LevelMarksText(*level));
    // The visible text draws the level as stars; the tooltip and the screen reader get its name
    // instead.
    const QString words = daily ? DailyText(*level, daily->index) : LevelText(*level);
    setAccessibleName(words);
    setToolTip(words);
    show();
}

} // namespace quorvel
