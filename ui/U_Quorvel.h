// The main window: four card places, the expression box, the seconds count
// and the menu bar with the rules, the deal and the About window.
#pragma once

#include "Cards.h"
#include "Deal.h"
#include "PhaseTimer.h"
#include "Round.h"

#include <QMainWindow>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

QT_BEGIN_NAMESPACE
class QLabel;
QT_END_NAMESPACE

namespace Ui {
class TFrm_Point;
}

class TFrm_Help;
class TFrm_Record;

namespace quorvel {
class DealKindMenu;
class LevelMark;
class RecordKeeper;
class RulesMark;
} // namespace quorvel

class TFrm_Point : public QMainWindow {
    Q_OBJECT

  public:
    // The timer and the random source may be replaced (tests); by default
    // the window makes a one-second PhaseTimer and a ClockRandomSource.
    explicit TFrm_Point(std::unique_ptr<quorvel::PhaseTimer> timer = nullptr,
                        std::unique_ptr<quorvel::RandomSource> random = nullptr,
                        QWidget* parent = nullptr);
    ~TFrm_Point() override;

    // The rules window that N_GameRuClick shows; it is created after this
    // window, and shows the rules in force.
    void SetRulesWindow(TFrm_Help* rules);

    // The record kept across sessions, made for this window's round; none
    // keeps this session only.
    void SetKeeper(std::unique_ptr<quorvel::RecordKeeper> keeper);
    quorvel::Round& PlayedRound() { return round_; }

    void FormCreate(QObject* Sender);
    void N_StartClick(QObject* Sender);
    void N_GameRuClick(QObject* Sender);
    void FormCloseQuery(QObject* Sender, bool& CanClose);
    void But_ReSetClick(QObject* Sender);
    void Tim_PointTimer(QObject* Sender);
    void E_PointKeyPress(QObject* Sender, char& Key);
    void Btn_CalcClick(QObject* Sender);
    void E_PointKeyDown(QObject* Sender, quint16& Key, Qt::KeyboardModifiers Shift);
    void N_AboutClick(QObject* Sender);
    // The hint (F3): whether the deal makes 24 and in how many ways, then each answer in turn.
    void N_HintClick(QObject* Sender);
    // "Choose cards...": asks for four cards and deals them.
    void N_ChooseCardsClick(QObject* Sender);
    // "Today's five deals": deals the first of them; the next four follow.
    void N_DailyClick(QObject* Sender);
    // The record of this session (F4), non-modal like the rules.
    void N_RecordClick(QObject* Sender);
    // A click on a card or its key: types the number the game counts for it.
    void CardClick(std::size_t place);

    // The round this window shows; the field Cards holds the values as dealt.
    const quorvel::Round& GameRound() const { return round_; }
    const quorvel::CardValues& CardsField() const { return round_.DealtCards(); }
    std::int32_t SecondsUsed() const { return round_.Seconds(); }
    const quorvel::SessionRecord& Record() const { return round_.Record(); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ApplyFonts();
    void ConnectHandlers();
    void LoadPicture(QLabel* box, int pictureNumber);
    void ClickN_Start();
    // The seconds count as a screen reader speaks it.
    static QString SecondsName(std::int32_t seconds);
    // What the window shows of a change of the round.
    void RoundChanged(quorvel::RoundChange change);
    void ShowCards();
    void ShowSeconds();
    // The rules in force: the mark beside the level and the rules window.
    void ShowRules();
    // The picture boxes from the left, as the table shows the cards.
    std::array<QLabel*, quorvel::CardCount> BoxesFromLeft() const;

    std::unique_ptr<Ui::TFrm_Point> ui;
    quorvel::PhaseTimer* Tim_Point = nullptr; // owned by the window as its QObject child
    TFrm_Help* Frm_Help = nullptr;
    quorvel::DealKindMenu* dealKinds_ = nullptr; // owned by the menu bar
    quorvel::LevelMark* levelMark_ = nullptr;    // owned by the window
    quorvel::RulesMark* rulesMark_ = nullptr;    // owned by the window

    // The cards, the seconds, the deal kind, the hint and the record.
    quorvel::Round round_;
    // Listens to the round, so goes before it; the record window after it.
    std::unique_ptr<quorvel::RecordKeeper> keeper_;
    // Made when first asked for, so that start-up does not pay for it.
    std::unique_ptr<TFrm_Record> recordWindow_;
    // The game is closing: the deal on the table is kept as it is.
    void Closing();
};
