#include "U_Quorvel.h"

#include "ui_U_Quorvel.h"

#include "AnswerCheck.h"
#include "CardNames.h"
#include "CardPictures.h"
#include "ClickAction.h"
#include "ErrorReport.h"
#include "MessageBoxes.h"
#include "PhaseTimer.h"
#include "U_help.h"
#include "UnitFormAbout.h"
#include "WindowLook.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QSessionManager>
#include <QStringEncoder>

#include <algorithm>
#include <array>

using quorvel::MessageIcon;
using quorvel::Outcome;

namespace {

constexpr int SecondMs = 1000;
constexpr quint16 VkReturn = 13;

// The 18 characters the expression box takes once a game has been dealt:
// Backspace, Enter, the parentheses, the four operators and the digits.
constexpr std::array<char, 18> ValidKeys = {'\b', '\r', '(', ')', '*', '+', '-', '/', '0',
                                            '1',  '2',  '3', '4', '5', '6', '7', '8', '9'};

bool IsValidKey(char key) {
    return std::find(ValidKeys.begin(), ValidKeys.end(), key) != ValidKeys.end();
}

QByteArray ToGbk(const QString& text) {
    QStringEncoder gbk("GBK");
    return gbk(text);
}

// The key code that the key-down handler sees; only Enter matters to it.
quint16 VirtualKey(const QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        return VkReturn;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) {
        return static_cast<quint16>(key);
    }
    return 0;
}

// A character as the filter sees it: one byte of the expression's code page
// (the first byte of a two-byte character).
char FilterByte(QChar c) {
    const QByteArray bytes = ToGbk(QString(c));
    return bytes.isEmpty() ? '?' : bytes.front();
}

// Tab and Shift+Tab move the focus: the window handles them before the box
// sees a character.
bool MovesFocus(const QKeyEvent* event) {
    const int code = event->key();
    return (code == Qt::Key_Tab || code == Qt::Key_Backtab) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

// The characters that a key press types, in the expression's code page. Keys
// that type nothing (arrows, Delete, function keys, Tab) and Alt combinations
// give none; Ctrl with a letter types its control character, so that Ctrl+V
// arrives as 0x16 like on other desktops. One key event may carry several
// characters (a compose sequence, a keyboard macro).
QString TypedCharacters(const QKeyEvent* event) {
    const int code = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::AltModifier) || MovesFocus(event)) {
        return {};
    }
    if (modifiers & Qt::ControlModifier) {
        if (code >= Qt::Key_A && code <= Qt::Key_Z) {
            return QString(QChar(code - Qt::Key_A + 1));
        }
        if (code == Qt::Key_Return || code == Qt::Key_Enter) {
            return QStringLiteral("\n");
        }
    }
    if (code == Qt::Key_Delete) {
        return {};
    }
    return event->text();
}

QString SecondsName(std::int32_t seconds) {
    return QStringLiteral("使用时间%1秒").arg(seconds);
}

} // namespace

TFrm_Point::TFrm_Point(std::unique_ptr<PhaseTimer> timer,
                       std::unique_ptr<quorvel::RandomSource> random, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::TFrm_Point>()), Random(std::move(random)) {
    ui->setupUi(this);
    Tim_Point = timer ? timer.release() : new PhaseTimer(SecondMs);
    Tim_Point->setParent(this);
    if (!Random) {
        Random = std::make_unique<quorvel::ClockRandomSource>();
    }

    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ApplyFonts();
    ui->E_Point->setAccessibleName(QStringLiteral("数学表达式"));
    ui->Lab_Time->setAccessibleName(SecondsName(0));
    ui->E_Point->installEventFilter(this);
    // On first activation the focus goes to the first control in tab order.
    ui->E_Point->setFocus();
    ConnectHandlers();
    Guarded(this, [this] { FormCreate(this); });
}

TFrm_Point::~TFrm_Point() = default;

void TFrm_Point::ApplyFonts() {
    // The window font; the menu bar and the message boxes keep the system's.
    ui->centralwidget->setFont(WindowFont());
    QFont count(QStringLiteral("MS Sans Serif"));
    count.setPixelSize(13);
    count.setBold(true);
    ui->Lab_Time->setFont(count);
    for (QLabel* label : {ui->Label1, ui->Label2, ui->Lab_Time}) {
        AutoSize(label);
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
    Bind(this, ui->But_ReSet, &QPushButton::clicked, &TFrm_Point::But_ReSetClick);
    Bind(this, ui->Btn_Calc, &QPushButton::clicked, &TFrm_Point::Btn_CalcClick);
    Bind(this, Tim_Point, &PhaseTimer::Tick, &TFrm_Point::Tim_PointTimer);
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
        }
    });
}

bool TFrm_Point::FilterActive() const {
    return ui->Btn_Calc->isEnabled();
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
    QPixmap stretched = QPixmap::fromImage(
        StretchPixelForPixel(LoadCardPicture(pictureNumber).toImage(), box->size() * ratio));
    stretched.setDevicePixelRatio(ratio);
    box->setPixmap(stretched);
    box->setAccessibleName(CardName(pictureNumber));
}

std::string TFrm_Point::ExpressionBytes() const {
    return ToGbk(ui->E_Point->text()).toStdString();
}

void TFrm_Point::FormCreate(QObject*) {
    LoadPicture(ui->Image1, quorvel::CardBackPicture);
    LoadPicture(ui->Image2, quorvel::CardBackPicture);
    LoadPicture(ui->Image3, quorvel::CardBackPicture);
    LoadPicture(ui->Image4, quorvel::CardBackPicture);
}

void TFrm_Point::N_StartClick(QObject*) {
    UsedTime = 0;                   // the label keeps the old count until the next tick
    ui->Btn_Calc->setEnabled(true); // from now on the character filter is active
    Tim_Point->SetEnabled(true);    // keeps the phase when a game is running already
    quorvel::DrawCards(Cards, *Random);
    LoadPicture(ui->Image1, quorvel::PictureNumber(Cards[0]));
    LoadPicture(ui->Image2, quorvel::PictureNumber(Cards[1]));
    LoadPicture(ui->Image3, quorvel::PictureNumber(Cards[2]));
    LoadPicture(ui->Image4, quorvel::PictureNumber(Cards[3]));
    hint_.reset(); // a new deal starts the hint over
}

void TFrm_Point::N_GameRuClick(QObject*) {
    if (Frm_Help) {
        Frm_Help->ShowAndBringToFront();
    }
}

void TFrm_Point::FormCloseQuery(QObject*, bool& CanClose) {
    const MessageResult answer =
        ShowMessage(this, QStringLiteral("是否要退出游戏?"), QStringLiteral("系统询问"),
                    MessageIcon::Question, MessageButtons::OkCancel);
    CanClose = answer == MessageResult::Ok;
}

void TFrm_Point::But_ReSetClick(QObject*) {
    ui->But_ReSet->setText(QStringLiteral("重新发牌"));
    ui->N_Start->setText(QStringLiteral("重新游戏"));
    ClickN_Start();
    ui->E_Point->clear();
}

void TFrm_Point::Tim_PointTimer(QObject*) {
    ++UsedTime;
    ui->Lab_Time->setText(QString::number(UsedTime));
    AutoSize(ui->Lab_Time);
    ui->Lab_Time->setAccessibleName(SecondsName(UsedTime));
}

void TFrm_Point::E_PointKeyPress(QObject*, char& Key) {
    if (!FilterActive()) {
        return; // before the first deal anything may be typed
    }
    if (IsValidKey(Key)) {
        return;
    }
    ShowMessage(this, QStringLiteral("请输入合法字符!"), QStringLiteral("系统提示"),
                MessageIcon::Warning);
    Key = 0;
}

// Not Judge(): the one guard here also covers the message boxes and the deal
// after a right answer, which a verdict computed beforehand could not.
void TFrm_Point::Btn_CalcClick(QObject*) {
    const std::string expression = ExpressionBytes();
    if (expression.empty()) {
        ShowMessage(this, quorvel::MessageFor({Outcome::Empty}));
        return;
    }
    Tim_Point->SetEnabled(false); // the seconds do not count while the answer is judged
    try {
        const quorvel::Verdict verdict = quorvel::CheckAnswer(expression, Cards);
        ShowMessage(this, quorvel::MessageFor(verdict));
        if (verdict.outcome == Outcome::Success) {
            ClickN_Start(); // the new deal switches the timer on again
            ui->E_Point->clear();
        } else {
            Tim_Point->SetEnabled(true);
        }
    } catch (...) {
        ShowMessage(this, quorvel::MessageFor({Outcome::InputError}));
        Tim_Point->SetEnabled(true);
    }
}

void TFrm_Point::E_PointKeyDown(QObject*, quint16& Key, Qt::KeyboardModifiers) {
    if (ui->E_Point->text().isEmpty()) {
        return;
    }
    if (Key == VkReturn) {
        PerformClick(ui->Btn_Calc); // also while the button is still disabled
    }
}

void TFrm_Point::N_AboutClick(QObject*) {
    auto FormAbout = std::make_unique<TFormAbout>(this);
    FormAbout->exec();
}

// Solved only when first asked for in a deal. The seconds go on counting while
// a hint box is open: the hint is part of the round.
void TFrm_Point::N_HintClick(QObject*) {
    if (!ui->Btn_Calc->isEnabled()) { // no deal yet
        ShowMessage(this, quorvel::HintBeforeDealMessage());
        return;
    }
    if (!hint_) {
        // The number check may have rewritten J, Q and K to 1; the hint is the same.
        hint_ = quorvel::HintFor(Cards);
        ShowMessage(this, quorvel::HintCountMessage(*hint_));
        return;
    }
    ShowMessage(this, quorvel::HintAnswerMessage(*hint_));
}

void TFrm_Point::closeEvent(QCloseEvent* event) {
    bool CanClose = true;
    Guarded(this, [&] { FormCloseQuery(this, CanClose); });
    if (CanClose) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool TFrm_Point::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->E_Point && event->type() == QEvent::KeyPress) {
        return FilterKey(static_cast<QKeyEvent*>(event));
    }
    if (watched == ui->E_Point && event->type() == QEvent::InputMethod) {
        return FilterInputMethod(static_cast<QInputMethodEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

// Each character passes the filter in turn; gives the ones it accepted.
QString TFrm_Point::FilterCharacters(const QString& typed) {
    QString accepted;
    for (const QChar c : typed) {
        char character = FilterByte(c);
        Guarded(this, [&] { E_PointKeyPress(ui->E_Point, character); });
        if (character != 0) {
            accepted += c;
        }
    }
    return accepted;
}

// A key press reaches the key-down handler first, then its characters pass
// the filter; a discarded character never reaches the edit box.
bool TFrm_Point::FilterKey(QKeyEvent* event) {
    quint16 key = VirtualKey(event);
    const Qt::KeyboardModifiers shift = event->modifiers();
    Guarded(this, [&] { E_PointKeyDown(ui->E_Point, key, shift); });
    const QString typed = TypedCharacters(event);
    if (typed.isEmpty()) {
        return false;
    }
    const QString accepted = FilterCharacters(typed);
    if (accepted == typed) {
        return false; // the box handles the key as it is
    }
    if (!accepted.isEmpty()) {
        ui->E_Point->insert(accepted);
    }
    return true;
}

// Text from an input method is typed too: each of its characters passes the
// filter, and refused ones are left out of what is committed.
bool TFrm_Point::FilterInputMethod(QInputMethodEvent* event) {
    if (event->commitString().isEmpty()) {
        return false;
    }
    event->setCommitString(FilterCharacters(event->commitString()));
    return false;
}
