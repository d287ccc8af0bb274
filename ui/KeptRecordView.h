// The record kept across sessions, "all time": the best times of each level,
// the days played and their streak, the learning curve, and the days of the
// daily deals. What it shows is worked out once for each SetRecord, so the
// deals need not outlive the call.
#pragma once

#include "KeptRecord.h"

#include <QWidget>

#include <optional>
#include <vector>

QT_BEGIN_NAMESPACE
class QLabel;
class QTreeWidget;
QT_END_NAMESPACE

namespace quorvel {

class LearningCurveChart;

class KeptRecordView : public QWidget {
    Q_OBJECT

  public:
    explicit KeptRecordView(QWidget* parent = nullptr);

    // Shows the deals played under rules; today and localDate say which day
    // it is and the local date of each deal (MachineLocalDate() in the game).
    void SetRecord(const std::vector<KeptDeal>& deals, RuleSet rules, const LocalDate& today,
                   const LocalDateOf& localDate);

    // Marks the row of this solve among the best times (bold, a star, and
    // its accessible text says it is a new best), and keeps it marked through
    // later SetRecord calls while it stays among the ten; false when the
    // solve is not in the list. A new mark replaces the last.
    bool MarkNewBest(const KeptDeal& solve);
    void ClearNewBest();

    bool Empty() const { return empty_; }

    // What is shown, for the clipboard: one tab-separated table per section
    // (best times, days, daily deals, learning curve), each with its header
    // line, a blank line between them; empty when there are no deals.
    QString CopyText() const;

    // The column titles of the best times, and the row of one solve: level,
    // place, seconds, cards from the left, local date.
    static QStringList BestHeaders();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void SetTexts();
    void Refill();

    struct Marked {
        Level level = Level::Easy;
        BestSolve solve;
    };

    bool empty_ = true;
    BestTimes bests_;
    DaysPlayed days_;
    std::vector<DailyResult> daily_;
    int dailyStreak_ = 0;
    LearningCurve curve_;
    LocalDateOf localDate_;
    std::optional<Marked> marked_;

    QLabel* Lab_Empty = nullptr;
    QLabel* Lab_Days = nullptr;
    QLabel* Lab_Bests = nullptr;
    QTreeWidget* Tree_Bests = nullptr;
    QLabel* Lab_Curve = nullptr;
    LearningCurveChart* Curve = nullptr;
    QLabel* Lab_Daily = nullptr;
    QTreeWidget* Tree_Daily = nullptr;
};

} // namespace quorvel
