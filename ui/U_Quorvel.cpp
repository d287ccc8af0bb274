#include "U_Quorvel.h"

#include "ui_U_Quorvel.h"

#include "AnswerCheck.h"
#include "CardClicks.h"
#include "CardNames.h"
#include "CardPictures.h"
#include "CardsDialog.h"
#include "ClickAction.h"
#include "DealKinds.h"
#include "ErrorReport.h"
#include "ExpressionBoxFilter.h"
#include "ExpressionCodePage.h"
#include "GameTexts.h"
#include "MessageBoxes.h"
#include "PhaseTimer.h"
#include "RecordKeeper.h"
#include "U_help.h"
#include "U_record.h"
#include "UnitFormAbout.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QSessionManager>

#include <algorithm>
#include <array>

using quorvel::Guarded;
using quorvel::MessageButtons;
using quorvel::MessageResult;
using quorvel::Outcome;
using quorvel::ShowMessage;

namespace {

constexpr int SecondMs = 1000;

// Where the level mark stands: right of the expression box's caption, above
// the box, as wide as the rightmost card and under it; the rules mark ends
// just left of it, under the card beside.
constexpr int LevelMarkTop = 224;
constexpr int LevelMarkHeight = 15;
constexpr int RulesMarkWidth = 180;

// The 18 characters the expression box takes once a game has been dealt:
// Backspace, Enter, the parentheses, the four operators and the digits.
constexpr std::array<char, 18> ValidKeys = {'\b', '\r', '(', ')', '*', '+', '-', '/', '0',
                                            '1',  '2',  '3', '4', '5', '6', '7', '8', '9'};

bool IsValidKey(char key) {
    return std::find(ValidKeys.begin(), ValidKeys.end(), key) != ValidKeys.end();
}

} // namespace

TFrm_Point::TFrm_Point(std::unique_ptr<quorvel::PhaseTimer> timer,
                       std::unique_ptr<quorvel::RandomSource> random, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFrm_Point>()),
      round_(random ? std::move(random) : std::make_unique<quorvel::ClockRandomSource>()) {
    ui->setupUi(this);
    // Each menu item names its key as the item's shortcut defines it.
    for (QAction* item : {ui->N_GameRu, ui->N_Start, ui->N_Hint, ui->N_Record}) {
        item->setText(item->text().arg(quorvel::KeyName(item->shortcut())));
    }
    Tim_Point = timer ? timer.release() : new quorvel::PhaseTimer(SecondMs);
    Tim_Point->setParent(this);

    setWindowFlags(quorvel::FixedSizeWindowFlags(Qt::Window, quorvel::MinimiseBox::Shown));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ApplyFonts();
    dealKinds_ = new quorvel::DealKindMenu(ui->Menu_Point, round_);
    const QRect rightCard = BoxesFromLeft().back()->geometry();
    levelMark_ = new quorvel::LevelMark(
        ui->centralwidget, QRect(rightCard.x(), LevelMarkTop, rightCard.width(), LevelMarkHeight));
    const QRect besideRight = BoxesFromLeft()[quorvel::CardCount - 2]->geometry();
    rulesMark_ = new quorvel::RulesMark(ui->centralwidget,
                                        QRect(besideRight.right() + 1 - RulesMarkWidth,
                                              LevelMarkTop, RulesMarkWidth, LevelMarkHeight));
    ui->E_Point->setAccessibleName(tr("数学表达式"));
    ui->Lab_Time->setAccessibleName(SecondsName(0));
    new quorvel::ExpressionBoxFilter( // owned by the box
        ui->E_Point,
        [this](quint16& key, Qt::KeyboardModifiers shift) {
            Guarded(this, [&] { E_PointKeyDown(ui->E_Point, key, shift); });
        },
        [this](char& key) { Guarded(this, [&] { E_PointKeyPress(ui->E_Point, key); }); });
    new quorvel::CardClicks( // owned by the window
        this, BoxesFromLeft(), [this](std::size_t place) { return round_.CountedAt(place); },
        [this](std::size_t place) { Guarded(this, [&] { CardClick(place); }); });
    round_.Listen([this](quorvel::RoundChange change) { RoundChanged(change); });
    // On first activation the focus goes to the first control in tab order.
    ui->E_Point->setFocus();
    ConnectHandlers();
    Guarded(this, [this] { FormCreate(this); });
}

TFrm_Point::~TFrm_Point() {
    recordWindow_.reset(); // before the keeper it tells
}

void TFrm_Point::ApplyFonts() {
    // The window font; the menu bar and the message boxes keep the system's.
    ui->centralwidget->setFont(quorvel::WindowFont());
    QFont count(QStringLiteral("MS Sans Serif"));
    count.setPixelSize(13);
    count.setBold(true);
    ui->Lab_Time->setFont(count);
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Lab_Time}) {
        quorvel::AutoSize(label);
    }
}

namespace {

// Runs handler(sender) on each of sender's signal, through the error report.
template <typename Sender, typename Signal>
void Bind(TFrm_Point* window, Sender* sender, Signal signal,
          void (TFrm_Point::*handler)(QObject*)) {
    QObject::connect(sender, signal, window, [window, sender, handler] {
        Guarded(window, [&] { (window->*handler)(sender); });
    });
}

} // namespace

void TFrm_Point::ConnectHandlers() {
    Bind(this, ui->N_Start, &QAction::triggered, &TFrm_Point::N_StartClick);
    Bind(this, ui->N_GameRu, &QAction::triggered, &TFrm_Point::N_GameRuClick);
    Bind(this, ui->N_About, &QAction::triggered, &TFrm_Point::N_AboutClick);
    Bind(this, ui->N_Hint, &QAction::triggered, &TFrm_Point::N_HintClick);
    Bind(this, ui->N_Record, &QAction::triggered, &TFrm_Point::N_RecordClick);
    Bind(this, dealKinds_->ChooseCards(), &QAction::triggered, &TFrm_Point::N_ChooseCardsClick);
    Bind(this, dealKinds_->Daily(), &QAction::triggered, &TFrm_Point::N_DailyClick);
    Bind(this, ui->But_ReSet, &QPushButton::clicked, &TFrm_Point::But_ReSetClick);
    Bind(this, ui->Btn_Calc, &QPushButton::clicked, &TFrm_Point::Btn_CalcClick);
    Bind(this, Tim_Point, &quorvel::PhaseTimer::Tick, &TFrm_Point::Tim_PointTimer);
    // Logging off asks the same question as closing the window.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!session.allowsInteraction()) {
            return;
        }
        bool CanClose = true;
        Guarded(this, [&] { FormCloseQuery(this, CanClose); });
        session.release();
        if (!CanClose) {
            session.cancel();
        } else {
            Closing();
        }
    });
}

// Image1 shows Cards[0], Image2 Cards[1], and so on; PlaceFromLeft says
// where each lies, and the form puts the boxes there.
std::array<QLabel*, quorvel::CardCount> TFrm_Point::BoxesFromLeft() const {
    const std::array<QLabel*, quorvel::CardCount> drawn = {ui->Image1, ui->Image2, ui->Image3,
                                                           ui->Image4};
    std::array<QLabel*, quorvel::CardCount> fromLeft{};
    for (int i = 0; i < quorvel::CardCount; ++i) {
        fromLeft[static_cast<std::size_t>(quorvel::PlaceFromLeft(i))] =
            drawn[static_cast<std::size_t>(i)];
    }
    return fromLeft;
}

void TFrm_Point::SetRulesWindow(TFrm_Help* rules) {
    Frm_Help = rules;
    ShowRules();
}

void TFrm_Point::ShowRules() {
    rulesMark_->Show(round_.Rules(), round_.NextRules());
    if (Frm_Help) {
        Frm_Help->ShowRulesOf(round_.Rules());
    }
}

void TFrm_Point::RoundChanged(quorvel::RoundChange change) {
    switch (change) {
    case quorvel::RoundChange::Dealt:
        ShowCards();
        levelMark_->Show(round_.ShownLevel(), round_.ShownDaily());
        ShowRules();
        return;
    case quorvel::RoundChange::Rules:
        ShowRules();
        return;
    case quorvel::RoundChange::Kind:
        levelMark_->Show(round_.ShownLevel(), round_.ShownDaily());
        return;
    case quorvel::RoundChange::Ticked:
        ShowSeconds();
        return;
    case quorvel::RoundChange::Record:
    case quorvel::RoundChange::DealOver:
        return; // the record window and the keeper listen themselves
    }
}

void TFrm_Point::ClickN_Start() {
    // A menu item's click action runs its handler only while the item is enabled.
    if (ui->N_Start->isEnabled()) {
        N_StartClick(ui->N_Start);
    }
}

void TFrm_Point::LoadPicture(QLabel* box, int pictureNumber) {
    // Stretched once to the box's device pixels, pixel for pixel.
    const qreal ratio = box->devicePixelRatioF();
    QPixmap stretched = QPixmap::fromImage(quorvel::StretchPixelForPixel(
        quorvel::LoadCardPicture(pictureNumber).toImage(), box->size() * ratio));
    stretched.setDevicePixelRatio(ratio);
    box->setPixmap(stretched);
    box->setAccessibleName(quorvel::CardName(pictureNumber));
}

void TFrm_Point::FormCreate(QObject*) {
    LoadPicture(ui->Image1, quorvel::CardBackPicture);
    LoadPicture(ui->Image2, quorvel::CardBackPicture);
    LoadPicture(ui->Image3, quorvel::CardBackPicture);
    LoadPicture(ui->Image4, quorvel::CardBackPicture);
}

void TFrm_Point::N_StartClick(QObject*) {
    round_.StartDeal();             // the label keeps the old count until the next tick
    ui->Btn_Calc->setEnabled(true); // nothing disables it again
    Tim_Point->SetEnabled(true);    // keeps the phase when a game is running already
    round_.DrawDeal();              // the pictures follow (ShowCards)
}

void TFrm_Point::ShowCards() {
    const quorvel::CardValues& Cards = round_.DealtCards();
    LoadPicture(ui->Image1, quorvel::PictureNumber(Cards[0]));
    LoadPicture(ui->Image2, quorvel::PictureNumber(Cards[1]));
    LoadPicture(ui->Image3, quorvel::PictureNumber(Cards[2]));
    LoadPicture(ui->Image4, quorvel::PictureNumber(Cards[3]));
}

// OK deals the chosen cards through the deal's own steps, as F2 does, and
// empties the box, as the start button does; Cancel changes nothing.
void TFrm_Point::N_ChooseCardsClick(QObject*) {
    quorvel::CardsDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    round_.ChooseNext(dialog.Cards());
    try {
        ClickN_Start();
    } catch (...) {
        round_.ForgetChosen(); // the next deal draws again
        throw;
    }
    round_.ForgetChosen();
    ui->E_Point->clear();
}

// The day's deals through the deal's own steps, as the chosen cards are.
void TFrm_Point::N_DailyClick(QObject*) {
    round_.StartDaily(quorvel::Today());
    ClickN_Start();
    ui->E_Point->clear();
}

void TFrm_Point::SetKeeper(std::unique_ptr<quorvel::RecordKeeper> keeper) {
    keeper_ = std::move(keeper);
}

void TFrm_Point::Closing() {
    if (keeper_) {
        Guarded(this, [this] { keeper_->KeepOnTable(); });
    }
}

void TFrm_Point::N_GameRuClick(QObject*) {
    if (Frm_Help) {
        Frm_Help->ShowAndBringToFront();
    }
}

void TFrm_Point::FormCloseQuery(QObject*, bool& CanClose) {
    CanClose = ShowMessage(this, quorvel::QuitQuestionMessage(), MessageButtons::OkCancel) ==
               MessageResult::Ok;
}

void TFrm_Point::But_ReSetClick(QObject*) {
    ui->But_ReSet->setText(tr("重新发牌"));
    ui->N_Start->setText(tr("重新游戏"));
    ClickN_Start();
    ui->E_Point->clear();
}

QString TFrm_Point::SecondsName(std::int32_t seconds) {
    return tr("使用时间%1秒").arg(seconds);
}

void TFrm_Point::Tim_PointTimer(QObject*) {
    round_.Tick(); // the label follows (ShowSeconds)
}

void TFrm_Point::ShowSeconds() {
    const std::int32_t UsedTime = round_.Seconds();
    ui->Lab_Time->setText(QString::number(UsedTime));
    quorvel::AutoSize(ui->Lab_Time);
    ui->Lab_Time->setAccessibleName(SecondsName(UsedTime));
}

void TFrm_Point::E_PointKeyPress(QObject*, char& Key) {
    if (!round_.HasDealt()) {
        return; // before the first deal anything may be typed
    }
    if (IsValidKey(Key)) {
        return;
    }
    ShowMessage(this, quorvel::InvalidCharacterMessage());
    Key = 0;
}

// Not Judge(): the one guard here also covers the message boxes and the deal
// after a right answer, which a verdict computed beforehand could not. The
// round turns a refused expression into InputError; whatever else reaches
// the guard is a fault of the program, which the player sees as the same
// input-error box but the record does not count as a wrong answer.
void TFrm_Point::Btn_CalcClick(QObject*) {
    const std::string expression = quorvel::ExpressionBytes(ui->E_Point->text());
    if (expression.empty()) {
        ShowMessage(this, quorvel::VerdictMessage({Outcome::Empty}));
        return;
    }
    Tim_Point->SetEnabled(false); // the seconds do not count while the answer is judged
    try {
        const quorvel::RoundVerdict verdict = round_.Check(expression);
        ShowMessage(this, quorvel::VerdictMessage(verdict));
        if (verdict.Success()) {
            ClickN_Start(); // the new deal switches the timer on again
            ui->E_Point->clear();
        } else {
            Tim_Point->SetEnabled(true);
        }
    } catch (...) {
        round_.CheckFaulted();
        ShowMessage(this, quorvel::VerdictMessage({Outcome::InputError}));
        Tim_Point->SetEnabled(true);
    }
}

void TFrm_Point::E_PointKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers) {
    if (ui->E_Point->text().isEmpty()) {
        return;
    }
    if (Key == quorvel::VkReturn) {
        quorvel::PerformClick(ui->Btn_Calc); // also while the button is still disabled
    }
}

void TFrm_Point::N_AboutClick(QObject*) {
    auto FormAbout = std::make_unique<TFormAbout>(this);
    FormAbout->exec();
}

// Solved only when first asked for in a deal; each later press shows the
// next answer, and after the last the first again. The seconds go on counting
// while a hint box is open: the hint is part of the round.
void TFrm_Point::N_HintClick(QObject*) {
    const QKeySequence dealKey = ui->N_Start->shortcut();
    const QKeySequence hintKey = ui->N_Hint->shortcut();
    const quorvel::HintStep step = round_.NextHint();
    if (!step.Dealt()) {
        ShowMessage(this, quorvel::HintBeforeDealMessage(dealKey));
        return;
    }
    const auto show = [&](const auto& hint) {
        ShowMessage(this, step.answer
                              ? quorvel::HintAnswerMessage(hint, *step.answer, dealKey, hintKey)
                              : quorvel::HintCountMessage(hint, dealKey, hintKey));
    };
    if (step.usual) {
        show(*step.usual);
    } else {
        show(*step.hint);
    }
}

void TFrm_Point::N_RecordClick(QObject*) {
    if (!recordWindow_) {
        recordWindow_ = std::make_unique<TFrm_Record>(round_, keeper_.get());
    }
    recordWindow_->ShowBeside(*this);
}

// Goes where a typed number would: at the cursor, over a selection, within
// the box's length. No character passes the filter: digits are valid keys.
void TFrm_Point::CardClick(std::size_t place) {
    const std::optional<std::int32_t> counted = round_.CountedAt(place);
    if (!counted) {
        return; // the backs type nothing
    }
    ui->E_Point->insert(QString::number(*counted));
    ui->E_Point->setFocus();
}

void TFrm_Point::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    Guarded(this, [&] { FormCloseQuery(this, CanClose); });
    if (CanClose) {
        Closing();
        event->accept();
    } else {
        event->ignore();
    }
}
