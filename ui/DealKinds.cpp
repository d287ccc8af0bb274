#include "DealKinds.h"

#include "GameTexts.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace quorvel {

namespace {

constexpr int AnyDeal = -1; // the data of "any deal"; a level's is its number

int Number(Level level) {
    return static_cast<int>(level);
}

} // namespace

DealKindMenu::DealKindMenu(QMenuBar* bar) : QObject(bar) {
    menu_ = bar->addMenu(tr("发牌(&D)"));
    menu_->setObjectName(QStringLiteral("Menu_Deal"));
    menu_->menuAction()->setObjectName(QStringLiteral("N_Deal"));
    group_ = new QActionGroup(this);
    const auto addKind = [this](const QString& text, const char* name, int data) {
        QAction* item = menu_->addAction(text);
        item->setObjectName(QString::fromLatin1(name));
        item->setCheckable(true);
        item->setData(data);
        group_->addAction(item);
        connect(item, &QAction::triggered, this, &DealKindMenu::KindPicked);
        return item;
    };
    addKind(tr("不限难度(&A)"), "N_AnyDeal", AnyDeal)->setChecked(true);
    addKind(tr("简单(&E)"), "N_Easy", Number(Level::Easy));
    addKind(tr("中等(&M)"), "N_Medium", Number(Level::Medium));
    addKind(tr("困难(&H)"), "N_Hard", Number(Level::Hard));
    menu_->addSeparator();
    chooseCards_ = menu_->addAction(tr("自选四张牌(&C)..."));
    chooseCards_->setObjectName(QStringLiteral("N_ChooseCards"));
}

std::optional<Level> DealKindMenu::Kind() const {
    const int data = group_->checkedAction()->data().toInt();
    if (data == AnyDeal) {
        return std::nullopt;
    }
    return static_cast<Level>(data);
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
