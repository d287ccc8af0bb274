// The game for a player whose desktop asks for another language than Chinese:
// every text of the three windows and of every box in English, word for word,
// no Chinese character left anywhere, and every text fitting its control.
// Run with LANG=en_US.UTF-8 and again with LANG=de_DE.UTF-8.
#include "CardsDialog.h"
#include "GameTexts.h"
#include "Hint.h"
#include "Language.h"
#include "MessageBoxes.h"
#include "ModalWatch.h"
#include "TRzURLLabel.h"
#include "TestGame.h"
#include "TestMain.h"
#include "UnitFormAbout.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QtTest>

#include <array>
#include <functional>
#include <vector>

using namespace quorvel;

namespace {

// The three windows as the game makes them: the main window and the rules
// window it shows, and an About window.
struct Windows : TestGame {
    // The lookup behind the "window" column of windowTexts. The main window has no test of its
    // own: "main", like any name other than the three checked here, falls through to the last
    // return.
    QWidget* Window(const QString& name) {
        if (name == QLatin1String("rules")) {
            return &rules;
        }
        if (name == QLatin1String("about")) {
            return &about;
        }
        if (name == QLatin1String("cards")) {
            return &cards;
        }
        return window.get();
    }
    // Borrowed pointers, valid as long as this struct lives. noChineseInAnyWindow and
    // textsFitTheirControls loop over this array, so a window added here, with the array's size
    // raised, gets both checks.
    std::array<QWidget*, 4> All() { return {window.get(), &rules, &about, &cards}; }
    // Shows all four before it waits for the first. It waits for exposure and not for activation,
    // because only one window at a time can be active. A QVERIFY that fails in here marks the test
    // as failed but returns from ShowAll alone; the caller goes on.
    void ShowAll() {
        for (QWidget* shown : All()) {
            shown->show();
        }
        for (QWidget* shown : All()) {
            QVERIFY(QTest::qWaitForWindowExposed(shown));
        }
    }

    // As members of the derived struct, these two are built after the TestGame part and destroyed
    // before it.
    TFormAbout about;
    CardsDialog cards;

    // Types text into the choose-cards dialog and presses OK.
    void ChooseCards(const char* text) {
        // The pointer from findChild is used unchecked, so the dialog must have a line edit with
        // exactly this object name.
        cards.findChild<QLineEdit*>(QStringLiteral("E_Cards"))->setText(QString::fromUtf8(text));
        // Called directly, with the dialog neither shown nor run as a modal one, so control comes
        // straight back and the test can read the outcome. After "3 3 8", for example, Lab_Error
        // holds the message that four cards are needed.
        cards.accept();
    }
};

// What a test does to the windows before it looks.
using Step = std::function<void(Windows&)>;

// For rows that look at the windows just as their constructors left them.
const Step AsCreated = [](Windows&) {};
// Deals through the button and not through Deal(), because the captions differ afterwards: the
// button turns them into "Deal again" and "New game", while after Deal() they still read "Start
// game" and "Start game (F2)".
const Step StartButton = [](Windows& w) { w.ui->But_ReSet->click(); };

// A real box as it was open.
struct SeenBox {
    // Everything here is a copy, since the box may be gone by the time the test compares.
    // RealBoxes::Show fills the struct with a braced list, so the order of the fields has to match
    // the order of the values there.
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    // The width inside the layout's margins, which everyBox holds against the caption's width plus
    // TitleBarReserve.
    int width = 0;
    QStringList wrapped; // the lines of text that the box breaks
};

// The lines of the box's text wider than its label, which the label breaks
// wherever a space falls, mid-sentence.
QStringList WrappedLines(QMessageBox* box) {
    QStringList wrapped;
    // QMessageBox gives its text label this object name; there is no public accessor for the
    // label.
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) {
        // An entry in the list and not an empty one: callers take an empty list to mean that every
        // line fits, and without a label nothing was measured.
        return {QStringLiteral("<no label>")};
    }
    const QFontMetrics metrics(label->font());
    // The line breaks written into the text are wanted, so each piece between them is measured by
    // itself.
    for (const QString& line : box->text().split(QLatin1Char('\n'))) {
        // A line exactly as wide as the label still fits, hence the strict comparison.
        if (metrics.horizontalAdvance(line) > label->contentsRect().width()) {
            wrapped << QStringLiteral("%1 [%2 px in %3]")
                           .arg(line)
                           .arg(metrics.horizontalAdvance(line))
                           .arg(label->contentsRect().width());
        }
    }
    return wrapped;
}

// Shows the real boxes (QtMessageService) and, while each is open, notes what
// it shows and presses Enter on it. A box that does not open, or that Enter
// does not close, counts in `unanswered`.
class RealBoxes final : public MessageService {
  public:
    // Takes over as the one message service, displacing whichever was set before. A test that also
    // has a Windows must therefore build it first and this object second.
    RealBoxes() { MessageService::SetInstance(this); }
    // Leaves no pointer to a destroyed object behind. The service that was displaced is not put
    // back, so boxes opened later in the same test would not reach the recorder of Windows.
    ~RealBoxes() override { MessageService::SetInstance(nullptr); }

    // The real box blocks inside real_.Show until it is closed, so the looking and the key press
    // have to come from the watch's callback, which runs while the box is open. The result of the
    // real box goes back to the game, which carries on as after a player's Enter.
    MessageResult Show(QWidget* parent, const QString& text, const QString& caption,
                       MessageIcon icon, MessageButtons buttons) override {
        // Both locals are written by the callback through references, so they are declared before
        // the watch and outlive it.
        SeenBox seen;
        bool inspected = false;
        const ModalWatch watch([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                return; // the watchdog closes it
            }
            // Read before the key press below, which closes the box. The values follow the field
            // order of SeenBox.
            seen = {box->text(),
                    box->windowTitle(),
                    box->icon(),
                    ButtonTexts(box),
                    box->layout()->contentsRect().width(),
                    WrappedLines(box)};
            // Set only once a message box was really read; a modal window of another kind leaves
            // it false.
            inspected = true;
            // Enter presses the box's default button, whichever that is, so a box with two buttons
            // is answered as well.
            QTest::keyClick(box, Qt::Key_Return);
        });
        // The watch must already exist here, since this call does not return while the box is
        // open.
        const MessageResult result = real_.Show(parent, text, caption, icon, buttons);
        // Both conditions are needed: a box may have been read and still not close on Enter, in
        // which case the watchdog ends it. Such a box goes into the count and not into the list.
        if (inspected && !watch.watchdogFired) {
            shown.push_back(seen);
        } else {
            ++unanswered;
        }
        return result;
    }

    // Boxes are added as they close, so back() is the last one an action brought up.
    std::vector<SeenBox> shown;
    // Tests compare this with 0 before they look at `shown`, because a box counted here is absent
    // from that list.
    int unanswered = 0;

  private:
    QtMessageService real_;
};

// Which text of an object a row of windowTexts compares. Title needs a widget and Url a
// TRzURLLabel: Read casts to those types and uses the result unchecked.
enum class Property { Text, Title, SpokenName, Url };

// Without an accessible interface the name is empty. No SpokenName row expects an empty string, so
// a control that lost its interface fails its row.
QString SpokenName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Takes a QObject and not a QWidget because menu items are QActions, which are no widgets.
QString Read(QObject* object, Property what) {
    switch (what) {
    case Property::Title:
        return qobject_cast<QWidget*>(object)->windowTitle();
    case Property::SpokenName:
        return SpokenName(object);
    case Property::Url:
        return qobject_cast<TRzURLLabel*>(object)->URL();
    // Leaves the switch for the chain of casts below, which therefore serves Text alone.
    case Property::Text:
        break;
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        return action->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        return button->text();
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return label->text();
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(object)) {
        return memo->toPlainText();
    }
    // A text that no row expects, so the comparison fails and its message names the object that
    // Read could not handle.
    return QStringLiteral("<no text property on %1>").arg(object->objectName());
}

// Chinese, Japanese and Korean letters, and the full-width punctuation that
// goes with them.
bool HasCjk(const QString& text) {
    // Whole code points and not UTF-16 units: a rare Han character outside the basic plane is
    // stored as two units, and neither half has the script by itself.
    for (const char32_t c : text.toUcs4()) {
        const QChar::Script script = QChar::script(c);
        // The two number ranges are needed because Unicode gives shared punctuation, such as the
        // full stop U+3002 and the full-width comma U+FF0C, to no single script. The stars of the
        // level mark, U+2605 and U+2606, lie outside both ranges and pass, so "Level: ★★★" is fine
        // while "难度：★★★" is caught.
        if (script == QChar::Script_Han || script == QChar::Script_Hiragana ||
            script == QChar::Script_Katakana || script == QChar::Script_Hangul ||
            script == QChar::Script_Bopomofo || (c >= 0x3000 && c <= 0x303F) ||
            (c >= 0xFF00 && c <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Every text a player can see or hear in the window and its children.
QStringList VisibleTexts(QWidget* window) {
    // Holds just the texts in which HasCjk finds something, each with its object's name and the
    // kind of text, so an empty list is the good result.
    QStringList found;
    auto note = [&found](const QObject* object, const char* what, const QString& text) {
        if (HasCjk(text)) {
            found << QStringLiteral("%1 %2: %3").arg(object->objectName(), what, text);
        }
    };
    note(window, "title", window->windowTitle());
    // findChildren goes down through all levels but leaves out the window itself, which is why it
    // is put in front: its own spoken name and tool tip count too. Hidden widgets are included, so
    // a mark or an error label not on show is still checked.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        note(widget, "spoken name", SpokenName(widget));
        note(widget, "tool tip", widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            note(label, "text", label->text());
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            note(button, "text", button->text());
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            note(memo, "text", memo->toPlainText());
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            note(edit, "placeholder", edit->placeholderText());
        }
    }
    // Menu items are no widgets and need a pass of their own. An action without a tool tip of its
    // own reports one made from its text, so a single forgotten text can appear twice in the list.
    for (QAction* action : window->findChildren<QAction*>()) {
        note(action, "text", action->text());
        note(action, "tool tip", action->toolTip());
    }
    return found;
}

// Works on its own copy of the text, as remove() changes the string in place. "&Close" becomes
// "Close", which is what is drawn and has to be measured.
QString WithoutMnemonic(QString text) {
    return text.remove(QLatin1Char('&'));
}

// Where a control draws its text: inside a push button's bevel, or a label's
// contents.
QRect TextArea(QWidget* control) {
    // The style decides how much of a push button its frame and margins take, so the style is
    // asked for the rectangle that is left.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QStyleOptionButton option;
        // Fills in the rectangle, state and font from the widget, but knows nothing of the
        // caption, which is set separately.
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    return control->contentsRect();
}

} // namespace

// Lets the test tables carry these types in addColumn and QFETCH. The macro specialises a Qt
// template and has to stand outside any namespace, hence after the unnamed one is closed.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Property)
Q_DECLARE_METATYPE(QMessageBox::Icon)

class EnglishTextsTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs these slots in the order declared. A slot whose name ends in _data fills the
    // table for the slot of the same name, which then runs once for each row.
    void initTestCase();
    void everyBox_data();
    void everyBox();
    void widestHintAnswerFitsItsBox();
    void windowTexts_data();
    void windowTexts();
    void noChineseInAnyWindow_data();
    void noChineseInAnyWindow();
    void textsFitTheirControls_data();
    void textsFitTheirControls();
};

// Runs before the other tests, and Qt Test skips them all when it fails. A German desktop has to
// give English here as well.
void EnglishTextsTest::initTestCase() {
    // An entry that lost its LANG would test the Chinese texts.
    QCOMPARE(DesktopLanguage(), Language::English);
}

void EnglishTextsTest::everyBox_data() {
    QTest::addColumn<Step>("act"); // the last box it opens is the one looked at
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QStringList>("buttons");

    const QStringList ok{QStringLiteral("OK")};
    const QString error = QStringLiteral("Error");
    const QString notice = QStringLiteral("Notice");
    const QString hint = QStringLiteral("Hint");
    // Each use makes a step that deals 1, 2, 3, 4 and enters the expression. It is wrapped in Step
    // because the column has that exact type, while a lambda has a type of its own. Capturing the
    // bare pointer is enough for string literals, which last as long as the program.
    auto calculate = [](const char* expression) {
        return Step([expression](Windows& w) {
            w.Deal({1, 2, 3, 4});
            w.Calculate(QString::fromLatin1(expression));
        });
    };
    // The first press shows the count and each later one the next answer, so press n shows answer
    // n - 1: three presses on 1, 2, 3, 4 end at "Answer 2 of 3". The cards are captured by value
    // because the step runs later, in everyBox.
    auto hintPresses = [](std::vector<int> cards, int presses) {
        return Step([cards, presses](Windows& w) {
            w.Deal(cards);
            for (int press = 0; press < presses; ++press) {
                w.ui->N_Hint->trigger();
            }
        });
    };

    QTest::newRow("empty expression")
        << calculate("") << QStringLiteral("Please enter an expression!") << notice
        << QMessageBox::Information << ok;
    // The sum is 11, so the value is wrong too. The expected box shows that a number not dealt is
    // reported ahead of a wrong value.
    QTest::newRow("number not dealt")
        << calculate("1+2+3+5")
        << QStringLiteral("At least one of your numbers is not among the four cards dealt.")
        << error << QMessageBox::Critical << ok;
    // 1*2*3*4 is 24 and uses each card once.
    QTest::newRow("success") << calculate("1*2*3*4") << QStringLiteral("Success!")
                             << QStringLiteral("Correct") << QMessageBox::Information << ok;
    // 1+2+3+4 uses the right cards but comes to 10, the number the message has to quote.
    QTest::newRow("wrong value") << calculate("1+2+3+4")
                                 << QStringLiteral("Your expression makes 10, not 24.") << error
                                 << QMessageBox::Critical << ok;
    // A lone 24 has the right value yet uses none of the cards. It gets the box for invalid input,
    // not the success box and not the one for numbers that were not dealt.
    QTest::newRow("input error") << calculate("24") << QStringLiteral("Your input is not valid.")
                                 << error << QMessageBox::Warning << ok;
    // The box comes from the key press itself; Calculate is not pressed.
    const Step typeALetter = [](Windows& w) {
        w.Deal({1, 2, 3, 4});
        QTest::keyClick(w.ui->E_Point, Qt::Key_A);
    };
    const Step closeTheWindow = [](Windows& w) {
        w.window->show();
        w.window->close();
    };
    // No deal comes first: the hint is asked of a game with no cards on the table.
    const Step hintBeforeADeal = [](Windows& w) { w.ui->N_Hint->trigger(); };
    // The test's random source is set to fail before the deal is asked for, so the error arises in
    // the middle of dealing.
    const Step dealThatFails = [](Windows& w) {
        w.random->failing = true;
        w.ui->N_Start->trigger();
    };
    QTest::newRow("invalid character")
        << typeALetter << QStringLiteral("Please type only digits, + - * / and parentheses!")
        << notice << QMessageBox::Warning << ok;
    // The one row with two buttons, so it also fixes their order: Cancel, then OK.
    QTest::newRow("close question")
        << closeTheWindow << QStringLiteral("Do you want to quit the game?")
        << QStringLiteral("Confirm") << QMessageBox::Question
        << QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")};
    QTest::newRow("hint before a deal")
        << hintBeforeADeal << QStringLiteral("Press F2 to start a game first.") << hint
        << QMessageBox::Information << ok;
    QTest::newRow("program error")
        << dealThatFails << QStringLiteral("Program error: no more cards")
        << QStringLiteral("Tavolux") << QMessageBox::Critical << ok;

    // The hint's count and answer boxes.
    const QString cannot = QStringLiteral(
        "These four cards cannot make 24 with each card used once.\nPress F2 to deal again.");
    QTest::newRow("hint count")
        << hintPresses({1, 2, 3, 4}, 1)
        << QStringLiteral("These four cards make 24 with each card used once, in 3 ways.\n"
                          "Press F3 again to see them one by one.\nLevel: Easy.")
        << hint << QMessageBox::Information << ok;
    // One answer changes the wording in two places: "in one way" for "in 3 ways", and "see it" for
    // "see them one by one".
    QTest::newRow("hint count of one way")
        << hintPresses({1, 1, 1, 8}, 1)
        << QStringLiteral("These four cards make 24 with each card used once, in one way.\n"
                          "Press F3 again to see it.\nLevel: Easy.")
        << hint << QMessageBox::Information << ok;
    QTest::newRow("hint answer") << hintPresses({1, 2, 3, 4}, 2)
                                 << QStringLiteral("Answer 1 of 3: 1*2*3*4=24") << hint
                                 << QMessageBox::Information << ok;
    QTest::newRow("hint answer, the next one")
        << hintPresses({1, 2, 3, 4}, 3) << QStringLiteral("Answer 2 of 3: (1+2+3)*4=24") << hint
        << QMessageBox::Information << ok;
    // With a single answer the box drops the numbering and does not say "Answer 1 of 1".
    QTest::newRow("hint, the only answer")
        << hintPresses({1, 1, 1, 8}, 2) << QStringLiteral("The only answer: (1+1+1)*8=24") << hint
        << QMessageBox::Information << ok;
    // In whole numbers 3/8 is 0, so 3*8+3/8 is 24+0. The second line is there to explain that step
    // to the player.
    QTest::newRow("hint, remainder dropped")
        << hintPresses({3, 3, 8, 8}, 2)
        << QStringLiteral("Answer 1 of 4: 3*8+3/8=24\n"
                          "3/8 gives 0 here: division drops the remainder.")
        << hint << QMessageBox::Information << ok;
    // Five presses: the count, then the four answers. (3+8)/3 is 11/3, which drops to 3, and 3*8
    // is 24. As the dividend is a sum, the note also spells out 11/3.
    QTest::newRow("hint, remainder of a sum dropped")
        << hintPresses({3, 3, 8, 8}, 5)
        << QStringLiteral("Answer 4 of 4: (3+8)/3*8=24\n"
                          "(3+8)/3 is 11/3, which gives 3: division drops the remainder.")
        << hint << QMessageBox::Information << ok;
    QTest::newRow("cannot, Q Q Q Q")
        << hintPresses({12, 12, 12, 12}, 1) << cannot << hint << QMessageBox::Information << ok;
    // With no answers to step through, the second press shows the same box again.
    QTest::newRow("cannot, 2nd press")
        << hintPresses({1, 1, 1, 6}, 2) << cannot << hint << QMessageBox::Information << ok;
}

// Each box through the real message boxes: its words, its caption, its icon,
// its buttons, room for the caption in the title bar, and each line of its
// text whole on one line.
void EnglishTextsTest::everyBox() {
    QFETCH(Step, act);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QStringList, buttons);

    // The order of these two matters: each sets itself up as the message service, and the later
    // one gets the boxes.
    Windows w;
    RealBoxes boxes; // in place of the windows' recorder
    act(w);
    // Checked first, since a box that failed to open or close is missing from the list and back()
    // would then be an earlier one.
    QCOMPARE(boxes.unanswered, 0);
    // back() on an empty vector is undefined, so an action that opened nothing has to stop here.
    QVERIFY(!boxes.shown.empty());
    // Steps may open several boxes; after three hint presses this is the third.
    const SeenBox& box = boxes.shown.back();
    QCOMPARE(box.text, text);
    QCOMPARE(box.caption, caption);
    QCOMPARE(box.icon, icon);
    QCOMPARE(box.buttons, buttons);
    QVERIFY2(box.wrapped.isEmpty(), qPrintable(box.wrapped.join(QLatin1Char('\n'))));

    // The title bar is not part of the box's own layout, so its text is measured here in the
    // application's font made bold.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const int captionWidth = QFontMetrics(bold).horizontalAdvance(caption);
    // The reserve is the part of the title bar that the caption cannot have. A box exactly as wide
    // as caption and reserve together passes.
    QVERIFY2(box.width >= captionWidth + TitleBarReserve,
             qPrintable(QStringLiteral("%1 px for a caption of %2 px (%3 px reserved)")
                            .arg(box.width)
                            .arg(captionWidth)
                            .arg(TitleBarReserve)));
}

// Of all the answer boxes of every deal, the one with the widest line shows
// each line whole.
void EnglishTextsTest::widestHintAnswerFitsItsBox() {
    // The message builder takes the two shortcuts as arguments; these are the keys named in the
    // game's captions, F2 to deal and F3 for a hint.
    const QKeySequence dealKey(Qt::Key_F2);
    const QKeySequence hintKey(Qt::Key_F3);
    const QFontMetrics metrics(QApplication::font());
    Message widest;
    int widestWidth = 0;
    // Measures the texts of all deals without opening anything, so a single real box at the end is
    // enough. A hint with no answers adds nothing, as its inner loop does not run.
    for (const CardValues& deal : AllDeals()) {
        const Hint hint = HintFor(deal);
        for (std::size_t i = 0; i < hint.answers.size(); ++i) {
            const Message message = HintAnswerMessage(hint, i, dealKey, hintKey);
            // The box breaks the text at these newlines, so what counts is its widest line and not
            // the length of the whole message.
            for (const QString& line : message.text.split(QLatin1Char('\n'))) {
                // Strictly wider, so of several lines of equal width the first one found is kept.
                if (metrics.horizontalAdvance(line) > widestWidth) {
                    widestWidth = metrics.horizontalAdvance(line);
                    widest = message;
                }
            }
        }
    }
    // Shows that the search found what it should: the widest line belongs to an answer with the
    // remainder note. An empty message, left if nothing had been measured, would fail here.
    QVERIFY(widest.text.contains(QLatin1String("division drops the remainder")));
    RealBoxes boxes;
    // Passed straight to the service, as no game window takes part in this test.
    boxes.Show(nullptr, widest.text, widest.caption, widest.icon, MessageButtons::Ok);
    QCOMPARE(boxes.unanswered, 0);
    QCOMPARE(boxes.shown.size(), std::size_t(1));
    QVERIFY2(boxes.shown.front().wrapped.isEmpty(),
             qPrintable(boxes.shown.front().wrapped.join(QLatin1Char('\n'))));
}

void EnglishTextsTest::windowTexts_data() {
    QTest::addColumn<Step>("before");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control"); // empty: the window itself
    QTest::addColumn<Property>("what");
    QTest::addColumn<QString>("expected");

    // Turns the plain literals into the QString columns of the table, which check the type of each
    // value put into them.
    auto row = [](const char* name, const Step& before, const char* window, const char* control,
                  Property what, const QString& expected) {
        QTest::newRow(name) << before << QString::fromLatin1(window) << QString::fromLatin1(control)
                            << what << expected;
    };
    const Step menuDeal = [](Windows& w) { w.Deal({5, 6, 7, 8}); };
    // The timer is the test's own, so three seconds pass at once, without waiting.
    const Step threeSeconds = [](Windows& w) {
        w.Deal({5, 6, 7, 8});
        w.timer->Advance(3000);
    };

    // The main window.
    row("main title", AsCreated, "main", "", Property::Title, QStringLiteral("Tavolux"));
    row("Label1", AsCreated, "main", "Label1", Property::Text, QStringLiteral("Time (s):"));
    row("Label2", AsCreated, "main", "Label2", Property::Text,
        QStringLiteral("Enter an expression:"));
    row("Btn_Calc", AsCreated, "main", "Btn_Calc", Property::Text, QStringLiteral("Calculate"));
    row("But_ReSet", AsCreated, "main", "But_ReSet", Property::Text, QStringLiteral("Start game"));
    row("N_GameRu", AsCreated, "main", "N_GameRu", Property::Text, QStringLiteral("Rules (F1)"));
    row("N_Start", AsCreated, "main", "N_Start", Property::Text, QStringLiteral("Start game (F2)"));
    row("N_Hint", AsCreated, "main", "N_Hint", Property::Text, QStringLiteral("Hint (F3)"));
    row("N_About", AsCreated, "main", "N_About", Property::Text, QStringLiteral("&About"));
    // Compare with the "menu deal" rows below: after a deal that did not come from the button,
    // both captions are as they were at the start.
    row("But_ReSet, start button", StartButton, "main", "But_ReSet", Property::Text,
        QStringLiteral("Deal again"));
    row("N_Start, start button", StartButton, "main", "N_Start", Property::Text,
        QStringLiteral("New game"));
    row("But_ReSet, menu deal", menuDeal, "main", "But_ReSet", Property::Text,
        QStringLiteral("Start game"));
    row("N_Start, menu deal", menuDeal, "main", "N_Start", Property::Text,
        QStringLiteral("Start game (F2)"));

    // What a screen reader says in the main window.
    row("spoken E_Point", AsCreated, "main", "E_Point", Property::SpokenName,
        QStringLiteral("Expression"));
    row("spoken Btn_Calc", AsCreated, "main", "Btn_Calc", Property::SpokenName,
        QStringLiteral("Calculate"));
    row("spoken Lab_Time", AsCreated, "main", "Lab_Time", Property::SpokenName,
        QStringLiteral("Time used: 0 s"));
    row("spoken Lab_Time after 3 s", threeSeconds, "main", "Lab_Time", Property::SpokenName,
        QStringLiteral("Time used: 3 s"));
    row("spoken card back", AsCreated, "main", "Image1", Property::SpokenName,
        QStringLiteral("Card back"));
    // Every card, four to a deal; Image1 shows the first value dealt.
    const char* const cardNames[] = {"Ace of hearts",    "Two of spades",  "Three of spades",
                                     "Four of diamonds", "Five of hearts", "Six of clubs",
                                     "Seven of hearts",  "Eight of clubs", "Nine of diamonds",
                                     "Ten of clubs",     "Jack of clubs",  "Queen of diamonds",
                                     "King of diamonds"};
    const char* const places[] = {"Image1", "Image2", "Image3", "Image4"};
    // One row for each card, though a deal shows four: the cards are grouped as 1-4, 5-8, 9-12 and
    // 13.
    for (int card = 1; card <= 13; ++card) {
        // The first card of the group: for 6 it is 6 - 5 % 4 = 5, and for 13 it is 13 - 12 % 4 =
        // 13.
        const int first = card - (card - 1) % 4;
        std::vector<int> deal;
        for (int value = first; value < first + 4; ++value) {
            // The last group has just the king, so the places after it are filled with aces: 13,
            // 1, 1, 1.
            deal.push_back(value <= 13 ? value : 1);
        }
        // Kept in a variable so that the pointer from constData() stays valid during the call.
        const QByteArray name = QByteArray("spoken ") + cardNames[card - 1];
        // The card's distance from the start of its group is its place on the table: 6 - 5 = 1
        // gives Image2, and 13 - 13 = 0 gives Image1. Each step keeps its own copy of the deal.
        row(
            name.constData(), [deal](Windows& w) { w.Deal(deal); }, "main", places[card - first],
            Property::SpokenName, QString::fromLatin1(cardNames[card - 1]));
    }

    // The deal menu, the level mark and the choose-cards dialog.
    const Step hardDeal = [](Windows& w) {
        // The level is picked first, because the mark shows under a level. The cards dealt next
        // have to be of that level, or the draw would pass over them.
        w.window->findChild<QAction*>(QStringLiteral("N_Hard"))->trigger();
        w.Deal({2, 2, 6, 9});
    };
    row("N_Deal", AsCreated, "main", "N_Deal", Property::Text, QStringLiteral("&Deal"));
    row("N_AnyDeal", AsCreated, "main", "N_AnyDeal", Property::Text, QStringLiteral("&Any level"));
    row("N_Easy", AsCreated, "main", "N_Easy", Property::Text, QStringLiteral("&Easy"));
    row("N_Medium", AsCreated, "main", "N_Medium", Property::Text, QStringLiteral("&Medium"));
    row("N_Hard", AsCreated, "main", "N_Hard", Property::Text, QStringLiteral("&Hard"));
    row("N_ChooseCards", AsCreated, "main", "N_ChooseCards", Property::Text,
        QStringLiteral("&Choose cards..."));
    row("level mark", hardDeal, "main", "Lab_Level", Property::Text,
        QStringLiteral("Level: \u2605\u2605\u2605"));
    row("spoken level mark", hardDeal, "main", "Lab_Level", Property::SpokenName,
        QStringLiteral("Level: Hard"));
    const Step dailyDeal = [](Windows& w) {
        // Set before the menu item asks for the day's deals, so that the date does not depend on
        // the day of the run.
        qputenv("QUORVEL_DATE", "2026-12-14");
        w.window->findChild<QAction*>(QStringLiteral("N_Daily"))->trigger();
    };
    // The first of the day's five is an easy one: one star filled and two empty.
    row("daily mark", dailyDeal, "main", "Lab_Level", Property::Text,
        QStringLiteral("Today 1/5 Level: \u2605\u2606\u2606"));
    row("spoken daily mark", dailyDeal, "main", "Lab_Level", Property::SpokenName,
        QStringLiteral("Today's deal 1 of 5, Level: Easy"));
    row("cards title", AsCreated, "cards", "", Property::Title, QStringLiteral("Choose cards"));
    // Compared as stored, with the & that marks the shortcut letter; the player does not see that
    // sign.
    row("cards prompt", AsCreated, "cards", "Lab_Prompt", Property::Text,
        QStringLiteral("Enter four &cards (1-13, or A, J, Q, K), separated by spaces or commas:"));
    row("spoken cards box", AsCreated, "cards", "E_Cards", Property::SpokenName,
        QStringLiteral("Four cards"));
    // The three error rows take the entry's faults in turn: too few cards, a word that is no card,
    // and a number above 13. The message appears in the dialog's own label and not in a box.
    row(
        "cards, how many", [](Windows& w) { w.ChooseCards("3 3 8"); }, "cards", "Lab_Error",
        Property::Text, QStringLiteral("Four cards are needed; you entered 3."));
    row(
        "cards, no card", [](Windows& w) { w.ChooseCards("3 3 8 X"); }, "cards", "Lab_Error",
        Property::Text,
        QStringLiteral("'X' is not a card: write a number from 1 to 13, or A, J, Q, K."));
    row(
        "cards, out of range", [](Windows& w) { w.ChooseCards("3 3 8 14"); }, "cards", "Lab_Error",
        Property::Text, QStringLiteral("There is no card '14': the numbers run from 1 to 13."));

    // The rules window.
    row("rules title", AsCreated, "rules", "", Property::Title, QStringLiteral("Rules"));
    // The whole memo is compared as one string, so the line breaks and the indents of the
    // continued lines count too.
    row("rules text", AsCreated, "rules", "Memo1", Property::Text,
        QStringLiteral("1. Click \"Start game\": the game starts and deals four playing cards.\n"
                       "2. Use the numbers on the cards and + - * / to make 24 as fast\n"
                       "   as you can (parentheses allowed); J, Q, K, A and jokers count as 1.\n"
                       "   Then type the expression in the text box and click \"Calculate\".\n"
                       "3. The game works out your expression and tells you whether it is right.\n"
                       "   If it is wrong, type a new expression and click \"Calculate\" again,\n"
                       "   until it is right and the game congratulates you!"));
    row("rules button", AsCreated, "rules", "Button1", Property::Text, QStringLiteral("&Close"));

    // The About window; the product's name, version and links stay as they are.
    row("about title", AsCreated, "about", "", Property::Title, QStringLiteral("About"));
    row("about name", AsCreated, "about", "Label1", Property::Text, QStringLiteral("Tavolux"));
    // The version is a string macro joined to the literal when compiled, so this row follows the
    // version being built.
    row("about version", AsCreated, "about", "Label2", Property::Text,
        QStringLiteral("Version " QUORVEL_VERSION));
    row("home page caption", AsCreated, "about", "Label5", Property::Text,
        QStringLiteral("Home page:"));
    row("email caption", AsCreated, "about", "Label6", Property::Text, QStringLiteral("Email:"));
    row("about button", AsCreated, "about", "Button1", Property::Text, QStringLiteral("Close"));
    row("home page link", AsCreated, "about", "RzURLLabel4", Property::Text,
        QStringLiteral("http://www.example.com/quorvel"));
    row("home page address", AsCreated, "about", "RzURLLabel4", Property::Url,
        QStringLiteral("http://www.example.com/quorvel"));
    row("email link", AsCreated, "about", "RzURLLabel1", Property::Text,
        QStringLiteral("quorvel@example.com"));
    // The address behind the link has the mail scheme in front, while the text shown in the row
    // above does not.
    row("email address", AsCreated, "about", "RzURLLabel1", Property::Url,
        QStringLiteral("mailto:quorvel@example.com"));
}

void EnglishTextsTest::windowTexts() {
    QFETCH(Step, before);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(Property, what);
    QFETCH(QString, expected);

    Windows w;
    before(w);
    // Boxes go to the recorder of Windows in this test. A step that opened one would have done
    // something the row does not expect.
    QVERIFY(w.boxes.shown.empty());
    QWidget* top = w.Window(window);
    // Searched as a QObject so that menu items are found by name just like widgets.
    QObject* object = control.isEmpty() ? top : top->findChild<QObject*>(control);
    QVERIFY2(object, qPrintable(control));
    QCOMPARE(Read(object, what), expected);
}

void EnglishTextsTest::noChineseInAnyWindow_data() {
    QTest::addColumn<Step>("before");
    QTest::newRow("as created") << AsCreated;
    // The start button's new captions, the cards' names and the seconds.
    const Step startAndCount = [](Windows& w) {
        w.ui->But_ReSet->click();
        w.timer->Advance(2000);
    };
    QTest::newRow("after the start button") << startAndCount;
    // Gives the level mark and the error label real texts, which they lack in a window as created.
    const Step levelAndBadCards = [](Windows& w) {
        w.window->findChild<QAction*>(QStringLiteral("N_Medium"))->trigger();
        w.Deal({5, 5, 8, 9});
        w.ChooseCards("3 3 8 X");
    };
    QTest::newRow("a level and a bad entry") << levelAndBadCards;
}

// A text someone forgot to put through the translations shows in Chinese.
void EnglishTextsTest::noChineseInAnyWindow() {
    QFETCH(Step, before);
    Windows w;
    before(w);
    // Gathers the finds of all windows before checking, so one failure lists every forgotten text
    // at once.
    QStringList found;
    for (QWidget* window : w.All()) {
        found << VisibleTexts(window);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    QVERIFY(w.boxes.shown.empty());
}

void EnglishTextsTest::textsFitTheirControls_data() {
    QTest::addColumn<Step>("before");
    QTest::newRow("as created") << AsCreated;
    QTest::newRow("after the start button") << StartButton;
    // Fills the level mark and the error label before they are measured. The word has seventeen
    // letters, more than the twelve the message quotes, so the label is measured with a cut word
    // and its ellipsis.
    const Step levelAndBadCards = [](Windows& w) {
        w.window->findChild<QAction*>(QStringLiteral("N_Hard"))->trigger();
        w.Deal({2, 2, 6, 9});
        w.ChooseCards("3 3 8 abcdefghijklmnopq");
    };
    QTest::newRow("a level and a bad entry") << levelAndBadCards;
}

// At 1x, each label and button is wide enough for its whole text in its own font,
// each stays inside its window, and the menu bar shows every item.
void EnglishTextsTest::textsFitTheirControls() {
    QFETCH(Step, before);
    Windows w;
    before(w);
    // Needed before any measuring: until its window is shown a control does not count as visible,
    // and the loop below would skip it.
    w.ShowAll();
    QStringList tooSmall;
    for (QWidget* window : w.All()) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            // Stays empty for widgets that are neither label nor button, and the check below then
            // passes over them.
            QString text;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
            }
            text = WithoutMnemonic(text);
            // A hidden control, such as the level mark under any deal, has no claim to room on the
            // screen.
            if (text.isEmpty() || !control->isVisible()) {
                continue;
            }
            const QFontMetrics metrics(control->font());
            const QRect area = TextArea(control);
            // The text is measured as one line in the control's own font, so a label passes only
            // if its text needs no wrapping.
            const int needed = metrics.horizontalAdvance(text);
            if (needed > area.width()) {
                tooSmall << QStringLiteral("%1 \"%2\": %3 px in %4")
                                .arg(control->objectName(), text)
                                .arg(needed)
                                .arg(area.width());
            }
            // A control's position is relative to its parent, which need not be the window, so it
            // is converted to the window's coordinates before the two rectangles are compared.
            const QRect inWindow(control->mapTo(window, QPoint(0, 0)), control->size());
            if (!window->rect().contains(inWindow)) {
                tooSmall << QStringLiteral("%1 \"%2\" reaches out of its window")
                                .arg(control->objectName(), text);
            }
        }
    }
    // The entries of a menu bar are actions and not child widgets, so the loop above never meets
    // them.
    const QMenuBar* menu = w.ui->Menu_Point;
    for (QAction* item : menu->actions()) {
        const QRect place = menu->actionGeometry(item);
        // An entry that was given no place has an empty rectangle; one that is cut off reaches
        // beyond the bar.
        if (place.isEmpty() || !menu->rect().contains(place)) {
            tooSmall << QStringLiteral("menu item \"%1\" is not shown whole").arg(item->text());
        }
    }
    QVERIFY2(tooSmall.isEmpty(), qPrintable(tooSmall.join(QStringLiteral("\n"))));

    // The rules show whole without a scroll bar, each line of them unbroken.
    auto* memo = w.rules.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    // Each line of the rules is a text block of its own. A block laid out on two or more lines was
    // too wide for the memo and got wrapped.
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.layout()->lineCount() == 1, qPrintable(block.text()));
    }
    // A separate cursor used for measuring; the memo's own cursor and scroll position do not move.
    QTextCursor end(memo->document());
    end.movePosition(QTextCursor::End);
    // cursorRect counts from the top of the viewport, and bottom() is the last pixel row inside
    // the rectangle. With a height of 100 the rows are 0 to 99, so the comparison has to be
    // strict.
    QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
             qPrintable(QStringLiteral("the last line ends at %1 px of %2")
                            .arg(memo->cursorRect(end).bottom())
                            .arg(memo->viewport()->height())));
    QVERIFY(w.boxes.shown.empty());
}

QUORVEL_TEST_MAIN(EnglishTextsTest)
#include "EnglishTextsTest.moc"
