// The record window: every deal of this session with its cards, level, end,
// seconds, wrong answers and hints, the sums by level above the list, a chart
// of the solve times, and a button that copies the list for a spreadsheet.
#pragma once

#include "SessionRecord.h"

#include <QWidget>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
class QTreeWidget;
QT_END_NAMESPACE

namespace quorvel {
class RecordChart;
}

// Like the rules window, the program makes it once, hidden, and keeps it;
// closing it only hides it. It shows a copy of the record that the main
// window gives it after every event of a deal (ShowRecord), whether it is
// open or not. Nothing of it is written anywhere.
class TFrm_Record : public QWidget {
    Q_OBJECT

  public:
    explicit TFrm_Record(QWidget* parent = nullptr);
    ~TFrm_Record() override;

    // Shows the window without blocking and brings it to the front; the
    // first showing centres it on the screen.
    void ShowAndBringToFront();

    // The record as it is now: the window shows it at once.
    void ShowRecord(const quorvel::SessionRecord& record);

    // Puts the list, as tab-separated text with a header line, on the clipboard.
    void Btn_CopyClick(QObject* Sender);

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void SetTexts();
    void Refill();

    quorvel::SessionRecord record_;
    QLabel* Lab_Empty = nullptr;
    QTreeWidget* Tree_Totals = nullptr;
    quorvel::RecordChart* Chart = nullptr;
    QTreeWidget* Tree_Deals = nullptr;
    QLabel* Lab_Memory = nullptr;
    QPushButton* Btn_Copy = nullptr;
    QPushButton* Btn_Close = nullptr;
    bool placed_ = false; // centred once, on the first showing
};
