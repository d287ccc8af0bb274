#include "U_record.h"

#include "RecordChart.h"
#include "RecordTexts.h"
#include "WindowLook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

using quorvel::Level;
using quorvel::RecordTotals;

namespace {

constexpr QSize StartSize(600, 560);
constexpr int ColumnPadding = 14;

QTreeWidget* MakeTable(QWidget* parent) {
    auto* tree = new QTreeWidget(parent);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setAllColumnsShowFocus(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->header()->setSectionsMovable(false);
    tree->header()->setStretchLastSection(false);
    return tree;
}

// Fits the columns to their texts, headers included.
void FitColumns(QTreeWidget* tree) {
    for (int column = 0; column < tree->columnCount(); ++column) {
        tree->resizeColumnToContents(column);
        tree->setColumnWidth(column, tree->columnWidth(column) + ColumnPadding);
    }
}

QString TimeOrDash(const std::optional<double>& seconds) {
    return seconds ? quorvel::MeanSecondsText(*seconds) : QStringLiteral("—");
}

QString TimeOrDash(const std::optional<std::int32_t>& seconds) {
    return seconds ? quorvel::SecondsText(*seconds) : QStringLiteral("—");
}

} // namespace

TFrm_Record::TFrm_Record(quorvel::Round& round, QWidget* parent)
    : QWidget(parent, Qt::Window), round_(round) {
    setObjectName(QStringLiteral("Frm_Record"));
    setFont(quorvel::WindowFont());
    // Closing the main window ends the program even while the record is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Lab_Empty = new QLabel(this);
    Lab_Empty->setObjectName(QStringLiteral("Lab_Empty"));
    Lab_Empty->setAlignment(Qt::AlignCenter);
    Lab_Empty->setWordWrap(true);

    Tree_Totals = MakeTable(this);
    Tree_Totals->setObjectName(QStringLiteral("Tree_Totals"));
    Tree_Totals->setColumnCount(5);
    Tree_Totals->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Tree_Totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing to pick in the sums: the focus starts on the list of deals, and
    // the overall row does not look chosen.
    Tree_Totals->setFocusPolicy(Qt::NoFocus);

    Chart = new quorvel::RecordChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));

    Tree_Deals = MakeTable(this);
    Tree_Deals->setObjectName(QStringLiteral("Tree_Deals"));
    Tree_Deals->setColumnCount(static_cast<int>(quorvel::DealHeaders().size()));

    Lab_Memory = new QLabel(this);
    Lab_Memory->setObjectName(QStringLiteral("Lab_Memory"));
    Lab_Memory->setWordWrap(true);

    Btn_Copy = new QPushButton(this);
    Btn_Copy->setObjectName(QStringLiteral("Btn_Copy"));
    Btn_Close = new QPushButton(this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Lab_Memory, 1);
    buttons->addWidget(Btn_Copy);
    buttons->addWidget(Btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lab_Empty, 1);
    layout->addWidget(Tree_Totals);
    layout->addWidget(Chart);
    layout->addWidget(Tree_Deals, 1);
    layout->addLayout(buttons);

    connect(Btn_Copy, &QPushButton::clicked, this, [this] { Btn_CopyClick(Btn_Copy); });
    connect(Btn_Close, &QPushButton::clicked, this, &QWidget::close);

    SetTexts();
    Refill();
    resize(StartSize);
    listener_ = round_.Listen([this](quorvel::RoundChange change) {
        if (change == quorvel::RoundChange::Record) {
            Refill();
        }
    });
}

TFrm_Record::~TFrm_Record() {
    round_.StopListening(listener_);
}

void TFrm_Record::SetTexts() {
    setWindowTitle(tr("成绩记录"));
    Lab_Empty->setText(tr("还没有发过牌。每发一局牌，都会记录在这里。"));
    Lab_Memory->setText(tr("记录只在内存中，不写入磁盘，退出游戏后即消失。"));
    Btn_Copy->setText(tr("复制"));
    Btn_Copy->setToolTip(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    Btn_Close->setText(tr("关闭"));

    Tree_Totals->setHeaderLabels(
        {tr("难度"), tr("局数"), tr("解出"), tr("平均用时"), tr("最快用时")});
    Tree_Totals->headerItem()->setToolTip(1, tr("解出或跳过的牌局；正在进行的一局结束后才计入。"));
    Tree_Deals->setHeaderLabels(quorvel::DealHeaders());
}

void TFrm_Record::Refill() {
    const quorvel::SessionRecord& record = round_.Record();
    const bool empty = record.Empty();
    Lab_Empty->setVisible(empty);
    Tree_Totals->setVisible(!empty);
    Chart->setVisible(!empty);
    Tree_Deals->setVisible(!empty);
    Btn_Copy->setEnabled(!empty);

    // The overall row, then each group of the game's own rules; the usual
    // rules' groups follow, named with the rules, once a deal was played by them.
    struct TotalsRow {
        QString name;
        RecordTotals totals;
        bool overall = false;
    };
    std::vector<TotalsRow> rows = {{tr("全部"), record.Overall(), true}};
    for (const quorvel::RuleSet rules : {quorvel::RuleSet::Game, quorvel::RuleSet::Usual}) {
        if (rules == quorvel::RuleSet::Usual && !record.Played(rules)) {
            continue;
        }
        for (const std::optional<Level> level : quorvel::RecordGroups) {
            const QString name = rules == quorvel::RuleSet::Usual
                                     ? quorvel::RulesGroupName(rules, level)
                                     : quorvel::LevelName(level);
            rows.push_back({name, record.ForLevel(rules, level)});
        }
    }
    while (Tree_Totals->topLevelItemCount() > static_cast<int>(rows.size())) {
        delete Tree_Totals->takeTopLevelItem(Tree_Totals->topLevelItemCount() - 1);
    }
    while (Tree_Totals->topLevelItemCount() < static_cast<int>(rows.size())) {
        Tree_Totals->addTopLevelItem(new QTreeWidgetItem(Tree_Totals));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const TotalsRow& shown = rows[row];
        QTreeWidgetItem* item = Tree_Totals->topLevelItem(static_cast<int>(row));
        item->setText(0, shown.name);
        QFont font = Tree_Totals->font();
        font.setBold(shown.overall);
        for (int column = 0; column < Tree_Totals->columnCount(); ++column) {
            item->setFont(column, font);
        }
        item->setText(1, QString::number(shown.totals.played));
        item->setText(2, QString::number(shown.totals.solved));
        item->setText(3, TimeOrDash(shown.totals.meanSeconds));
        item->setText(4, TimeOrDash(shown.totals.bestSeconds));
        for (int column = 1; column < Tree_Totals->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    FitColumns(Tree_Totals);
    // Every row shows, without a scroll bar.
    const int height = Tree_Totals->sizeHintForRow(0) * static_cast<int>(rows.size());
    Tree_Totals->setFixedHeight(height + Tree_Totals->header()->sizeHint().height() +
                                2 * Tree_Totals->frameWidth());

    Chart->SetDeals(&record.Deals());

    const int oldCount = Tree_Deals->topLevelItemCount();
    Tree_Deals->clear();
    int number = 0;
    for (const quorvel::DealEntry& deal : record.Deals()) {
        auto* item = new QTreeWidgetItem(quorvel::DealColumns(++number, deal));
        for (const int column : {0, 4, 5, 6}) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        Tree_Deals->addTopLevelItem(item);
    }
    FitColumns(Tree_Deals);
    if (Tree_Deals->topLevelItemCount() > oldCount) {
        Tree_Deals->scrollToBottom(); // the newest deal in view
    }
}

void TFrm_Record::ShowBeside(const QWidget& game) {
    if (!placed_) {
        placed_ = true;
        // The frame is not known before the window manager has framed it: the
        // game's own frame stands for it.
        const QMargins frame(game.geometry().left() - game.frameGeometry().left(),
                             game.geometry().top() - game.frameGeometry().top(),
                             game.frameGeometry().right() - game.geometry().right(),
                             game.frameGeometry().bottom() - game.geometry().bottom());
        const QRect area = game.screen()->availableGeometry();
        const QRect outer = quorvel::PlaceBeside(game.frameGeometry(), size().grownBy(frame), area);
        const QRect inner = outer.marginsRemoved(frame);
        setGeometry(inner);
    }
    quorvel::ShowAndBringToFront(*this);
}

void TFrm_Record::Btn_CopyClick(QObject* /*Sender*/) {
    if (round_.Record().Empty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(quorvel::RecordText(round_.Record()));
}

// Ctrl+C reaches the window from the lists and the buttons alike: none of
// them takes it.
void TFrm_Record::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Btn_CopyClick(this);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrm_Record::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        Refill();
    }
    QWidget::changeEvent(event);
}
