// The record window: every deal of this session with its cards, level, end,
// seconds, wrong answers and hints, the sums by level above the list, a chart
// of the solve times, and a button that copies the list for a spreadsheet.
#pragma once

#include "Round.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QTreeWidget;
QT_END_NAMESPACE

namespace quorvel {
class KeptRecordView;
class RecordChart;
class RecordKeeper;
} // namespace quorvel

QT_BEGIN_NAMESPACE
class QTabWidget;
QT_END_NAMESPACE

// The main window makes it when first asked for and keeps it; closing it
// only hides it. It shows the round's record and follows every change of it,
// whether it is open or not. Nothing of it is written anywhere.
class TFrm_Record : public QWidget {
    Q_OBJECT

  public:
    // keeper: the record kept across sessions, shown on a page of its own;
    // none shows this session only.
    explicit TFrm_Record(quorvel::Round& round, quorvel::RecordKeeper* keeper = nullptr,
                         QWidget* parent = nullptr);
    ~TFrm_Record() override;

    // Shows the window without blocking and brings it to the front. The
    // first showing puts it beside the game's window, so that both can stay
    // open, and inside the screen's available area.
    void ShowBeside(const QWidget& game);

    // Puts what the page shows, as tab-separated text with a header line, on
    // the clipboard.
    void Btn_CopyClick(QObject* Sender);
    // Asks, then removes every kept deal; the file stays.
    void Btn_ForgetClick(QObject* Sender);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void SetTexts();
    void Refill();
    void RefillAllTime();
    void TurnPage(int step);
    void Kept(const quorvel::KeptDeal& deal, bool newBest);

    quorvel::Round& round_; // listened to, never changed
    int listener_ = 0;
    quorvel::RecordKeeper* keeper_ = nullptr;
    QTabWidget* Tabs = nullptr;
    quorvel::KeptRecordView* AllTime = nullptr;
    QPushButton* Btn_Forget = nullptr;
    QLabel* Lab_Status = nullptr; // a new best, or why the record cannot be kept
    QLabel* Lab_Empty = nullptr;
    QTreeWidget* Tree_Totals = nullptr;
    quorvel::RecordChart* Chart = nullptr;
    QTreeWidget* Tree_Deals = nullptr;
    QLabel* Lab_Memory = nullptr;
    QPushButton* Btn_Copy = nullptr;
    QPushButton* Btn_Close = nullptr;
    bool placed_ = false; // put beside the game once, on the first showing
};
