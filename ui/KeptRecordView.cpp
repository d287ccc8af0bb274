/*
 * Shows the kept record as two tables, a chart and a few sentences, and gives the same content as
 * text for the clipboard. SetRecord works the deals out into member values once, and Refill then
 * redraws every part from those values, so marking a solve or changing the language needs no
 * deals. MarkNewBest searches the best times that the last SetRecord left, so the record has to be
 * set before a solve can be marked. CopyText reads the best times back from the filled tree and
 * takes its other tables from the members.
 */
#include "KeptRecordView.h"

#include "CardWords.h"
#include "LearningCurve.h"
#include "RecordLook.h"
#include "RecordTexts.h"
#include "StoreTexts.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace quorvel {

namespace {

// The columns of the best times.
constexpr int PlaceColumn = 1;
constexpr int SecondsColumn = 2;
// Before the place of a row that is new in the best times.
const QString MarkCharacter = QStringLiteral("★");

QLabel* MakeHeading(QWidget* parent) {
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QString CardsOf(const std::array<std::int32_t, CardCount>& cards) {
    QStringList faces;
    for (const std::int32_t card : cards) {
        faces << QString::fromStdString(CardWord(card));
    }
    return faces.join(QLatin1Char(' '));
}

QString DateOf(const LocalDate& date) {
    return QString::fromStdString(DateText(date));
}

// Place and level are not compared: a solve is known by its time of dealing, seconds and cards, so
// it is still found after faster solves move it down the list.
bool SameSolve(const BestSolve& a, const BestSolve& b) {
    return a.dealtAt == b.dealtAt && a.seconds == b.seconds && a.cards == b.cards;
}

// A period without a median becomes an empty cell rather than a missing one, so the cells after it
// stay under their own headers.
QString Median(const std::optional<double>& seconds) {
    return seconds ? QString::number(*seconds) : QString();
}

// Every line ends in a line break, the last one too, and with no rows the header line still
// stands. Cells are joined as they are, so they must hold no tab or line break.
QString Table(const QStringList& headers, const std::vector<QStringList>& rows) {
    const QLatin1Char tab('\t');
    QString text = headers.join(tab) + QLatin1Char('\n');
    for (const QStringList& row : rows) {
        text += row.join(tab) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

// SetTexts and Refill come last because both write to the child widgets made here. The children
// belong to this widget, which deletes them.
KeptRecordView::KeptRecordView(QWidget* parent) : QWidget(parent) {
    Lab_Empty = new QLabel(this);
    Lab_Empty->setObjectName(QStringLiteral("Lab_NothingKept"));
    Lab_Empty->setAlignment(Qt::AlignCenter);
    Lab_Empty->setWordWrap(true);

    Lab_Days = new QLabel(this);
    Lab_Days->setObjectName(QStringLiteral("Lab_Days"));
    Lab_Days->setWordWrap(true);

    Lab_Bests = MakeHeading(this);
    Tree_Bests = MakeRecordList(this);
    Tree_Bests->setObjectName(QStringLiteral("Tree_Bests"));
    Tree_Bests->setColumnCount(static_cast<int>(BestHeaders().size()));
    Lab_Bests->setBuddy(Tree_Bests);

    Lab_Curve = MakeHeading(this);
    Curve = new LearningCurveChart(this);
    Curve->setObjectName(QStringLiteral("Curve"));

    Lab_Daily = MakeHeading(this);
    Lab_Daily->setObjectName(QStringLiteral("Lab_Daily"));
    Lab_Daily->setWordWrap(true);
    Tree_Daily = MakeRecordList(this);
    Tree_Daily->setObjectName(QStringLiteral("Tree_Daily"));
    Tree_Daily->setColumnCount(3);
    Lab_Daily->setBuddy(Tree_Daily);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Refill shows either this label or the other parts. A layout gives hidden widgets no room, so
    // the label has the whole height when there are no deals, and otherwise the two tables share
    // the spare height 3 to 1.
    layout->addWidget(Lab_Empty, 1);
    layout->addWidget(Lab_Days);
    layout->addWidget(Lab_Bests);
    layout->addWidget(Tree_Bests, 3);
    layout->addWidget(Lab_Curve);
    layout->addWidget(Curve);
    layout->addWidget(Lab_Daily);
    layout->addWidget(Tree_Daily, 1);

    SetTexts();
    Refill();
}

QStringList KeptRecordView::BestHeaders() {
    return {
        tr("难度"),
        //: The column of a solve's place among the level's ten fastest.
        tr("名次"),
        tr("用时(秒)"),
        tr("牌"),
        tr("日期"),
    };
}

// Sets only the wording that does not depend on the record. Sentences with counts and the level
// names in the rows are written by Refill, so a change of language needs both.
void KeptRecordView::SetTexts() {
    Lab_Empty->setText(
        tr("还没有保存下来的牌局。玩过的每一局都会记在这里，退出游戏后也不会消失。"));
    Lab_Bests->setText(tr("各难度最快的十次解出"));
    Lab_Curve->setText(tr("学习曲线"));
    Tree_Bests->setHeaderLabels(BestHeaders());
    Tree_Daily->setHeaderLabels({tr("日期"), tr("总用时(秒)"), tr("解出局数")});
}

// localDate is kept because Refill calls it again after this call has returned; whatever it refers
// to must live as long as the view uses it. marked_ is left alone: a marked solve that has dropped
// out of the list simply matches no row.
void KeptRecordView::SetRecord(const std::vector<KeptDeal>& deals, RuleSet rules,
                               const LocalDate& today, const LocalDateOf& localDate) {
    empty_ = deals.empty();
    localDate_ = localDate;
    bests_ = BestTimesOf(deals, rules);
    days_ = DaysPlayedOf(deals, localDate, today);
    daily_ = DailyResultsOf(deals, rules);
    dailyStreak_ = DailyStreak(deals, rules, today);
    curve_ = LearningCurveOf(deals, rules, localDate);
    Refill();
}

// The old mark goes first, so it is lost even when the answer is false. A deal without a level or
// not solved is never looked up, and the level is tested before it is used as an index.
bool KeptRecordView::MarkNewBest(const KeptDeal& solve) {
    marked_.reset();
    if (solve.level && solve.end == DealEnd::Solved) {
        const BestSolve wanted{solve.seconds, solve.cards, solve.dealtAt};
        const std::vector<BestSolve>& level = bests_[static_cast<std::size_t>(*solve.level)];
        if (std::any_of(level.begin(), level.end(),
                        [&wanted](const BestSolve& best) { return SameSolve(best, wanted); })) {
            // The solve itself is stored, not its row, since each Refill builds new rows. A solve
            // marked at place 1 that a faster one later pushes to place 2 keeps its star, but its
            // spoken text changes from a new record to a new entry.
            marked_ = Marked{*solve.level, wanted};
        }
    }
    Refill();
    return marked_.has_value();
}

void KeptRecordView::ClearNewBest() {
    marked_.reset();
    Refill();
}

void KeptRecordView::Refill() {
    Lab_Empty->setVisible(empty_);
    // The list's type is written out because the pointers are of different classes and the
    // compiler could not deduce a common one.
    for (QWidget* part : std::initializer_list<QWidget*>{Lab_Days, Lab_Bests, Tree_Bests, Lab_Curve,
                                                         Curve, Lab_Daily, Tree_Daily}) {
        // This also shows Tree_Daily, which is hidden again below when it has no rows, so the
        // order matters.
        part->setVisible(!empty_);
    }
    Lab_Days->setText(DaysPlayedText(days_));
    Lab_Daily->setText(DailyDaysText(static_cast<int>(daily_.size()), dailyStreak_));
    // No day's result yet: the sentence says so, and no empty table stands below it.
    Tree_Daily->setVisible(!empty_ && !daily_.empty());

    Tree_Bests->clear();
    for (int level = 0; level < LevelCount; ++level) {
        int place = 0;
        for (const BestSolve& best : bests_[static_cast<std::size_t>(level)]) {
            ++place;
            auto* item =
                new QTreeWidgetItem({LevelName(static_cast<Level>(level)), QString::number(place),
                                     QString::number(best.seconds), CardsOf(best.cards),
                                     localDate_ ? DateOf(localDate_(best.dealtAt)) : QString()});
            item->setTextAlignment(PlaceColumn, Qt::AlignRight | Qt::AlignVCenter);
            item->setTextAlignment(SecondsColumn, Qt::AlignRight | Qt::AlignVCenter);
            if (marked_ && marked_->level == static_cast<Level>(level) &&
                SameSolve(marked_->solve, best)) {
                // The star must be in place before the loop below, which builds the accessible
                // text from the cell: place 1 is read as "★1，新纪录".
                item->setText(PlaceColumn, MarkCharacter + QString::number(place));
                const QString said =
                    place == 1
                        ?
                        //: What a screen reader adds to the row of a new fastest solve.
                        tr("新纪录")
                        :
                        //: What a screen reader adds to the row of a solve new among the ten.
                        tr("新上榜");
                QFont bold = Tree_Bests->font();
                bold.setBold(true);
                for (int column = 0; column < Tree_Bests->columnCount(); ++column) {
                    item->setFont(column, bold);
                    item->setData(column, Qt::AccessibleTextRole,
                                  tr("%1，%2").arg(item->text(column), said));
                    item->setToolTip(column, said);
                }
            }
            Tree_Bests->addTopLevelItem(item);
        }
    }
    FitColumns(Tree_Bests);

    Tree_Daily->clear();
    // Walked from the back, so the last result in daily_ is the top row; CopyText goes the same
    // way to keep the order seen on screen.
    for (auto result = daily_.rbegin(); result != daily_.rend(); ++result) {
        auto* item =
            new QTreeWidgetItem({DateOf(result->date), QString::number(result->totalSeconds),
                                 QString::number(result->solved)});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        Tree_Daily->addTopLevelItem(item);
    }
    FitColumns(Tree_Daily);

    // SetCurve takes its own copy, and curve_ stays here for CopyText.
    Curve->SetCurve(curve_);
}

QString KeptRecordView::CopyText() const {
    if (empty_) {
        return {};
    }
    std::vector<QStringList> bestRows;
    for (int row = 0; row < Tree_Bests->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = Tree_Bests->topLevelItem(row);
        QStringList cells;
        for (int column = 0; column < Tree_Bests->columnCount(); ++column) {
            cells << item->text(column);
        }
        // The star is for the eye; a spreadsheet gets the number.
        cells[PlaceColumn].remove(MarkCharacter);
        bestRows.push_back(cells);
    }

    const std::vector<QStringList> dayRows = {
        {QString::number(days_.days), QString::number(days_.streak), QString::number(daily_.size()),
         QString::number(dailyStreak_)}};
    const QStringList dayHeaders = {tr("玩过的天数"), tr("当前连续天数"), tr("每日五局完成天数"),
                                    tr("每日五局连续天数")};

    std::vector<QStringList> dailyRows;
    for (auto result = daily_.rbegin(); result != daily_.rend(); ++result) {
        dailyRows.push_back({DateOf(result->date), QString::number(result->totalSeconds),
                             QString::number(result->solved)});
    }

    std::vector<QStringList> curveRows;
    // Every point is copied, including older ones that the chart leaves out when they do not fit
    // its width.
    for (const CurvePoint& point : curve_.points) {
        QStringList cells{DateOf(point.start)};
        for (const std::optional<double>& median : point.medianSeconds) {
            cells << Median(median);
        }
        curveRows.push_back(cells);
    }
    // The three level columns must stay in the order in which medianSeconds holds the levels.
    const QStringList curveHeaders = {
        curve_.step == CurveStep::Week
            ?
            //: The first column of the copied curve: the Monday of each week.
            tr("周（自周一起）")
            : tr("日期"),
        //: A column of the copied curve: the median seconds of the level's solves.
        tr("%1中位用时(秒)").arg(LevelName(Level::Easy)),
        tr("%1中位用时(秒)").arg(LevelName(Level::Medium)),
        tr("%1中位用时(秒)").arg(LevelName(Level::Hard)),
    };

    // Each table already ends its last line, so one more line break makes the blank line between
    // sections.
    const QLatin1Char blank('\n');
    return Table(BestHeaders(), bestRows) + blank + Table(dayHeaders, dayRows) + blank +
           Table({tr("日期"), tr("总用时(秒)"), tr("解出局数")}, dailyRows) + blank +
           Table(curveHeaders, curveRows);
}

void KeptRecordView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        SetTexts();
        Refill();
    }
    QWidget::changeEvent(event);
}

} // namespace quorvel
