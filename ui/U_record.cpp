/*
 * Builds the window that shows the play record on two pages, one for this session and one for all
 * sessions, and keeps both in step with their sources. The session page is rebuilt from the round
 * by Refill whenever the round announces a record change. The all-time page is read through the
 * keeper by RefillAllTime when it is turned to, when a deal is kept while it is in view, after a
 * new best and after forgetting. The keeper may be absent or off, and then the second page and the
 * forget button stay hidden. The round and the keeper hold callbacks into this window, so both
 * must outlive it.
 */
#include "U_record.h"

#include "KeptRecordView.h"
#include "MessageBoxes.h"
#include "RecordChart.h"
#include "RecordKeeper.h"
#include "RecordLook.h"
#include "RecordTexts.h"
#include "StoreTexts.h"
#include "WindowLook.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <vector>

using quorvel::Level;
using quorvel::RecordTotals;

namespace {

constexpr QSize StartSize(600, 560);

// The test is whether a time exists, not whether it is zero: a time of 0 is still written as a
// number, and the dash means there is none.
QString TimeOrDash(const std::optional<double>& seconds) {
    return seconds ? quorvel::MeanSecondsText(*seconds) : QStringLiteral("—");
}

QString TimeOrDash(const std::optional<std::int32_t>& seconds) {
    return seconds ? quorvel::SecondsText(*seconds) : QStringLiteral("—");
}

} // namespace

// Neither the round nor the keeper is owned here, and the keeper may be null. The widgets are made
// first, then the signals and callbacks are connected, then texts and data are filled in, so no
// handler can meet a widget that does not exist yet.
TFrm_Record::TFrm_Record(quorvel::Round& round, quorvel::RecordKeeper* keeper, QWidget* parent)
    : QWidget(parent, Qt::Window), round_(round), keeper_(keeper) {
    setObjectName(QStringLiteral("Frm_Record"));
    setFont(quorvel::WindowFont());
    // Closing the main window ends the program even while the record is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Lab_Empty = new QLabel(this);
    Lab_Empty->setObjectName(QStringLiteral("Lab_Empty"));
    Lab_Empty->setAlignment(Qt::AlignCenter);
    Lab_Empty->setWordWrap(true);

    Tree_Totals = quorvel::MakeRecordList(this);
    Tree_Totals->setObjectName(QStringLiteral("Tree_Totals"));
    Tree_Totals->setColumnCount(5);
    Tree_Totals->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Turning the bar off hides no rows, because Refill fixes the height of this list to fit its
    // rows.
    Tree_Totals->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Nothing to pick in the sums: the focus starts on the list of deals, and
    // the overall row does not look chosen.
    Tree_Totals->setFocusPolicy(Qt::NoFocus);

    Chart = new quorvel::RecordChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));

    Tree_Deals = quorvel::MakeRecordList(this);
    Tree_Deals->setObjectName(QStringLiteral("Tree_Deals"));
    Tree_Deals->setColumnCount(static_cast<int>(quorvel::DealHeaders().size()));

    Lab_Memory = new QLabel(this);
    Lab_Memory->setObjectName(QStringLiteral("Lab_Memory"));
    Lab_Memory->setWordWrap(true);

    Btn_Copy = new QPushButton(this);
    Btn_Copy->setObjectName(QStringLiteral("Btn_Copy"));
    Btn_Close = new QPushButton(this);
    Btn_Close->setObjectName(QStringLiteral("Btn_Close"));

    Btn_Forget = new QPushButton(this);
    Btn_Forget->setObjectName(QStringLiteral("Btn_Forget"));
    Lab_Status = new QLabel(this);
    Lab_Status->setObjectName(QStringLiteral("Lab_Status"));
    Lab_Status->setWordWrap(true);
    // Takes no room in the layout until there is a fault or a new best to report.
    Lab_Status->hide();

    // This session on one page, every session on the other.
    auto* session = new QWidget;
    auto* sessionLayout = new QVBoxLayout(session);
    sessionLayout->setContentsMargins(0, 0, 0, 0);
    sessionLayout->addWidget(Lab_Empty, 1);
    sessionLayout->addWidget(Tree_Totals);
    sessionLayout->addWidget(Chart);
    sessionLayout->addWidget(Tree_Deals, 1);
    // Made without a parent, like the session page: addTab hands both to the tab widget, which
    // then deletes them.
    AllTime = new quorvel::KeptRecordView;
    AllTime->setObjectName(QStringLiteral("AllTime"));
    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->addTab(session, QString());
    Tabs->addTab(AllTime, QString());
    // The page is added even when it cannot be used and is merely hidden, so the indexes 0 and 1
    // used throughout this class stay valid.
    Tabs->setTabVisible(1, keeper_ && !keeper_->Off());
    Btn_Forget->setVisible(keeper_ && !keeper_->Off());

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Lab_Memory, 1);
    buttons->addWidget(Btn_Forget);
    buttons->addWidget(Btn_Copy);
    buttons->addWidget(Btn_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs, 1);
    layout->addWidget(Lab_Status);
    layout->addLayout(buttons);

    connect(Btn_Copy, &QPushButton::clicked, this, [this] { Btn_CopyClick(Btn_Copy); });
    connect(Btn_Forget, &QPushButton::clicked, this, [this] { Btn_ForgetClick(Btn_Forget); });
    // Connected after both pages are in, so the tab widget's first move from no page to page 0
    // does not reach this handler.
    connect(Tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == 1) {
            RefillAllTime(); // read when first looked at, not at start-up
        }
        // Comes after the refill, so that Empty() answers for the record just read and not for
        // what the page held before.
        Btn_Copy->setEnabled(page == 1 ? !AllTime->Empty() : !round_.Record().Empty());
    });
    if (keeper_) {
        keeper_->onKept = [this](const quorvel::KeptDeal& deal, bool newBest) {
            Kept(deal, newBest);
        };
        // The capture is evaluated before the assignment, so said holds the handler that was set
        // until now and faults still reach it. It may be an empty function, hence the test before
        // the call.
        keeper_->onFault = [this, said = keeper_->onFault](quorvel::StoreFault fault) {
            if (said) {
                said(fault); // standard error, as before the window was made
            }
            Lab_Status->setText(
                quorvel::StoreFaultText(fault, QString::fromStdString(keeper_->Path())));
            Lab_Status->show();
        };
        // A fault from before this window existed went only to the earlier handler, so it is
        // fetched once here.
        if (const auto fault = keeper_->Fault()) {
            Lab_Status->setText(
                quorvel::StoreFaultText(*fault, QString::fromStdString(keeper_->Path())));
            Lab_Status->show();
        }
    }
    connect(Btn_Close, &QPushButton::clicked, this, &QWidget::close);

    SetTexts();
    Refill();
    resize(StartSize);
    // The returned handle is kept because the destructor needs it to stop listening. Changes other
    // than Record, such as the tick of the seconds, do not rebuild the lists.
    listener_ = round_.Listen([this](quorvel::RoundChange change) {
        if (change == quorvel::RoundChange::Record) {
            Refill();
        }
    });
}

// The callbacks capture this window, so they must be gone before it is. The main window therefore
// destroys this window before its keeper and its round.
TFrm_Record::~TFrm_Record() {
    round_.StopListening(listener_);
    if (keeper_) {
        keeper_->onKept = nullptr;
        keeper_->onFault = nullptr;
    }
}

// Does nothing without a working keeper, so callers need not check first.
void TFrm_Record::RefillAllTime() {
    if (!keeper_ || keeper_->Off()) {
        return;
    }
    AllTime->SetRecord(keeper_->AllTimeNow(), round_.Rules(), quorvel::Today(),
                       quorvel::MachineLocalDate());
}

// A new best is said once, here, and marked in the list: no box in the way
// of play.
void TFrm_Record::Kept(const quorvel::KeptDeal& deal, bool newBest) {
    // While the other page is in view nothing is read: turning to this page reads the record
    // anyway.
    if (Tabs->currentIndex() == 1) {
        RefillAllTime();
    }
    // A deal without a level is not announced, since the text names the level.
    if (newBest && deal.level) {
        Lab_Status->setText(quorvel::NewBestText(*deal.level, deal.seconds));
        Lab_Status->show();
        // The mark is set after a fill, whichever page is in view, because it applies to the list
        // as the page then holds it.
        RefillAllTime();
        AllTime->MarkNewBest(deal);
    }
}

void TFrm_Record::Btn_ForgetClick(QObject* /*Sender*/) {
    if (!keeper_ || keeper_->Off()) {
        return;
    }
    const quorvel::Message question{
        tr("忘掉全部记录？所有局的牌、用时、最快纪录和每日五局的成绩都会删除，无法恢复。"
           "记录文件本身保留。"),
        tr("忘掉记录"), quorvel::MessageIcon::Question};
    // Anything but OK, including closing the box, leaves the record untouched.
    if (quorvel::ShowMessage(this, question, quorvel::MessageButtons::OkCancel) !=
        quorvel::MessageResult::Ok) {
        return;
    }
    keeper_->Forget();
    Lab_Status->hide();
    RefillAllTime();
}

// Holds the fixed texts apart from the constructor, so that a language change can set them again
// on the existing widgets.
void TFrm_Record::SetTexts() {
    setWindowTitle(tr("成绩记录"));
    Lab_Empty->setText(tr("还没有发过牌。每发一局牌，都会记录在这里。"));
    if (keeper_ && !keeper_->Off()) {
        //: %1 is the record's file.
        Lab_Memory->setText(
            tr("记录保存在%1，只在本机。").arg(QString::fromStdString(keeper_->Path())));
    } else {
        Lab_Memory->setText(tr("记录只在内存中，不写入磁盘，退出游戏后即消失。"));
    }
    Tabs->setTabText(0, tr("本次"));
    Tabs->setTabText(1, tr("全部记录"));
    Btn_Forget->setText(tr("忘掉记录..."));
    Btn_Copy->setText(tr("复制"));
    Btn_Copy->setToolTip(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText));
    Btn_Close->setText(tr("关闭"));

    Tree_Totals->setHeaderLabels(
        {tr("难度"), tr("局数"), tr("解出"), tr("平均用时"), tr("最快用时")});
    Tree_Totals->headerItem()->setToolTip(1, tr("解出或跳过的牌局；正在进行的一局结束后才计入。"));
    Tree_Deals->setHeaderLabels(quorvel::DealHeaders());
}

// Rebuilds the whole session page from the round's record instead of patching it, so it can be
// called at any time and as often as needed.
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
    // With n entries in RecordGroups the list has 1 + n rows, and 1 + 2n once a deal was played by
    // the usual rules.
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
    // Existing rows are reused and only the difference is removed or added. takeTopLevelItem gives
    // up ownership, so the item must be deleted here.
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
        // Set on each pass for plain rows too, so a reused item cannot keep a bold font from
        // earlier.
        font.setBold(shown.overall);
        for (int column = 0; column < Tree_Totals->columnCount(); ++column) {
            item->setFont(column, font);
        }
        item->setText(1, QString::number(shown.totals.played));
        item->setText(2, QString::number(shown.totals.solved));
        item->setText(3, TimeOrDash(shown.totals.meanSeconds));
        item->setText(4, TimeOrDash(shown.totals.bestSeconds));
        // Starts at 1: the name in column 0 stays left-aligned, the figures line up on the right.
        for (int column = 1; column < Tree_Totals->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    quorvel::FitColumns(Tree_Totals);
    // Every row shows, without a scroll bar.
    const int height = Tree_Totals->sizeHintForRow(0) * static_cast<int>(rows.size());
    // Row 0 stands for the height of each row. With 5 rows of 20 pixels, a header of 24 and a
    // frame of 1, the height is 100 + 24 + 2 = 126.
    Tree_Totals->setFixedHeight(height + Tree_Totals->header()->sizeHint().height() +
                                2 * Tree_Totals->frameWidth());

    Chart->SetDeals(&record.Deals());

    // Taken before the list is cleared, to tell below whether a deal was added.
    const int oldCount = Tree_Deals->topLevelItemCount();
    Tree_Deals->clear();
    int number = 0;
    for (const quorvel::DealEntry& deal : record.Deals()) {
        auto* item = new QTreeWidgetItem(quorvel::DealColumns(++number, deal));
        // These indexes follow the column order of DealColumns and DealHeaders; a change there
        // must be matched here.
        for (const int column : {0, 4, 5, 6}) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        Tree_Deals->addTopLevelItem(item);
    }
    quorvel::FitColumns(Tree_Deals);
    // Going from 12 deals to 13 scrolls down; a refill that leaves 12, as after a language change,
    // does not.
    if (Tree_Deals->topLevelItemCount() > oldCount) {
        Tree_Deals->scrollToBottom(); // the newest deal in view
    }
}

// Chooses a place on the first call only; later calls leave the window where the player put it.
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
        // The place is worked out for the window with its frame. With a frame of 8 left, 30 top, 8
        // right and 8 bottom, 600 by 560 becomes 616 by 598.
        const QRect outer = quorvel::PlaceBeside(game.frameGeometry(), size().grownBy(frame), area);
        const QRect inner = outer.marginsRemoved(frame);
        // setGeometry counts without the frame, so the margins added above had to come off again.
        setGeometry(inner);
    }
    quorvel::ShowAndBringToFront(*this);
}

// Ctrl+C comes here without passing the button, so its disabled state is no protection: each page
// is checked for being empty, and the clipboard then keeps what it had.
void TFrm_Record::Btn_CopyClick(QObject* /*Sender*/) {
    if (Tabs->currentIndex() == 1) {
        if (!AllTime->Empty()) {
            QGuiApplication::clipboard()->setText(AllTime->CopyText());
        }
        return;
    }
    if (round_.Record().Empty()) {
        return;
    }
    QGuiApplication::clipboard()->setText(quorvel::RecordText(round_.Record()));
}

// Ctrl+C reaches the window from the lists and the buttons alike: none of
// them takes it. So do Ctrl+Tab and Ctrl+PgDown (and back with Ctrl+Shift+Tab
// and Ctrl+PgUp), which the pages' own bar hears only while the focus is on a
// page, and an empty session page has nothing to focus.
void TFrm_Record::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Btn_CopyClick(this);
        return;
    }
    // Tests for Ctrl among the modifiers, not Ctrl alone, because the backward turn with Tab also
    // has Shift down and arrives as Key_Backtab.
    if (event->modifiers() & Qt::ControlModifier) {
        const int key = event->key();
        const int step = key == Qt::Key_Tab || key == Qt::Key_PageDown     ? 1
                         : key == Qt::Key_Backtab || key == Qt::Key_PageUp ? -1
                                                                           : 0;
        if (step != 0) {
            TurnPage(step);
            return;
        }
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The next shown page, round the end; a hidden page is passed over.
void TFrm_Record::TurnPage(int step) {
    const int count = Tabs->count();
    for (int page = Tabs->currentIndex() + step;; page += step) {
        // The count is added first because the remainder of a negative number is negative in C++.
        // With 2 pages, a step of -1 from page 0 gives (-1 + 2) % 2 = 1.
        page = (page + count) % count;
        // Back at the start, no other page is shown. This also ends the loop when the second page
        // is hidden.
        if (page == Tabs->currentIndex()) {
            return;
        }
        if (Tabs->isTabVisible(page)) {
            // Sets off currentChanged, whose handler fills the all-time page and updates the copy
            // button.
            Tabs->setCurrentIndex(page);
            return;
        }
    }
}

void TFrm_Record::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        // Needed besides SetTexts because the row names and the cells of both lists are written in
        // Refill.
        Refill();
    }
    QWidget::changeEvent(event);
}
