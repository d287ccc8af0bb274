#include "DealKinds.h"

#include "GameTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

DealKindMenu::DealKindMenu(QMenuBar* bar, Round& round) : QObject(bar) {
    menu_ = bar->addMenu(tr("发牌(&D)"));
    menu_->setObjectName(QStringLiteral("Menu_Deal"));
    menu_->menuAction()->setObjectName(QStringLiteral("N_Deal"));
    group_ = new QActionGroup(this);
    const auto addKind = [this, &round](const QString& text, const char* name,
                                        std::optional<Level> kind) {
        QAction* item = menu_->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        group_->addAction(item);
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
    ShowKind(round.Kind());
    round.Listen([this, &round](RoundChange change) {
        if (change == RoundChange::Kind) {
            ShowKind(round.Kind());
        }
    });
}

void DealKindMenu::ShowKind(std::optional<Level> kind) {
    for (const auto& [itemKind, item] : kinds_) {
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

void LevelMark::Show(std::optional<Level> level) {
    if (!level) {
        hide();
        return;
    }
    setText(LevelMarksText(*level));
    setAccessibleName(LevelText(*level));
    setToolTip(LevelText(*level));
    show();
}

} // namespace quorvel
