// The deal menu and the deals it asks for: under "any deal" the draw is the
// game's own; under a level every deal (F2, the start button, the deal after
// a right answer) is of that level, and the window shows its level; the
// choose-cards dialog reads four cards and deals exactly those.
#include "CardNames.h"
#include "CardsDialog.h"
#include "Difficulty.h"
#include "GameTexts.h"
#include "Hint.h"
#include "ModalWatch.h"
#include "SeededSource.h"
#include "TestGame.h"
#include "TestMain.h"

#include <QAccessible>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QMenu>
#include <QtTest>

#include <set>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::CardValues)
Q_DECLARE_METATYPE(quorvel::Level)

namespace {

QAction* Item(const TestGame& g, const char* name) {
    return Control<QAction>(g.window.get(), name);
}

QLabel* Mark(const TestGame& g) {
    return Control<QLabel>(g.window.get(), "Lab_Level");
}

const char* KindItem(Level level) {
    switch (level) {
    case Level::Easy:
        return "N_Easy";
    case Level::Medium:
        return "N_Medium";
    case Level::Hard:
        break;
    }
    return "N_Hard";
}

void Pick(const TestGame& g, Level level) {
    Item(g, KindItem(level))->trigger();
}

QString SpokenName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

CardValues Values(const std::vector<int>& v) {
    return CardValues(v.begin(), v.end());
}

// A known deal of each level, and one that cannot be made.
const std::vector<int> EasyDeal = {1, 1, 4, 6};
const std::vector<int> MediumDeal = {5, 5, 8, 9};
const std::vector<int> HardDeal = {2, 2, 6, 9};
const std::vector<int> NoAnswer = {12, 12, 12, 12};

const std::vector<int>& DealOf(Level level) {
    return level == Level::Easy ? EasyDeal : level == Level::Medium ? MediumDeal : HardDeal;
}

// Every deal of the other levels and the one without an answer, then the
// level's own: the draw must pass over the first three.
std::vector<int> OthersThen(Level level) {
    std::vector<int> draws;
    for (const auto* deal : {&EasyDeal, &NoAnswer, &MediumDeal, &HardDeal}) {
        if (deal != &DealOf(level)) {
            draws.insert(draws.end(), deal->begin(), deal->end());
        }
    }
    draws.insert(draws.end(), DealOf(level).begin(), DealOf(level).end());
    return draws;
}

// The choose-cards dialog, once open: its text box and its buttons.
struct DialogParts {
    explicit DialogParts(QWidget* modal)
        : dialog(qobject_cast<CardsDialog*>(modal)),
          edit(dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("E_Cards")) : nullptr),
          error(dialog ? dialog->findChild<QLabel*>(QStringLiteral("Lab_Error")) : nullptr),
          buttons(dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("Buttons"))
                         : nullptr) {}
    bool Found() const { return dialog && edit && error && buttons; }
    void Press(QDialogButtonBox::StandardButton button) const { buttons->button(button)->click(); }

    CardsDialog* dialog;
    QLineEdit* edit;
    QLabel* error;
    QDialogButtonBox* buttons;
};

// Opens the dialog through its menu item and runs act on it while it is
// open; act must close it. True when it opened and closed without the
// watchdog.
bool WithDialog(TestGame& g, const std::function<void(const DialogParts&)>& act) {
    bool found = false;
    const ModalWatch watch([&](QWidget* modal) {
        const DialogParts parts(modal);
        found = parts.Found();
        if (found) {
            act(parts);
        }
    });
    Item(g, "N_ChooseCards")->trigger();
    return watch.sawBox && !watch.watchdogFired && found;
}

} // namespace

class DealKindsTest : public QObject {
    Q_OBJECT

  private slots:
    void menuOffersTheKindsAndChooseCards();
    void menuOpensFromTheKeyboard();
    void anyDealDrawsAsTheGameAlwaysHas();
    void levelDealsOnlyItsLevel_data();
    void levelDealsOnlyItsLevel();
    void levelHoldsOverManyDeals_data();
    void levelHoldsOverManyDeals();
    void markShowsTheLevelOfTheDealOnTheTable();
    void markShowsTheDaysDealsPlace();
    void anyDealLooksAsItAlwaysHas();
    void dialogReadsTheCards_data();
    void dialogReadsTheCards();
    void chooseCardsDealsThemAsADeal();
    void badEntryKeepsTheDialogOpen();
    void cancelChangesNothing();
    void nextDealAfterChosenCardsFollowsTheLevel();
    void hintNamesTheLevel();
};

// The menu after the items of old and the record, which keep their places; the four
// kinds in one exclusive group with "any deal" chosen, then the dialog, then the
// two rule sets in a group of their own with the game's own chosen.
void DealKindsTest::menuOffersTheKindsAndChooseCards() {
    TestGame g;
    const QList<QAction*> bar = g.ui->Menu_Point->actions();
    QCOMPARE(bar.size(), 6);
    QCOMPARE(bar[5], Item(g, "N_Deal"));
    QCOMPARE(bar[5]->text(), QStringLiteral("发牌(&D)"));
    QCOMPARE(QKeySequence::mnemonic(bar[5]->text()), QKeySequence(Qt::ALT | Qt::Key_D));
    QMenu* menu = bar[5]->menu();
    QVERIFY(menu);
    const QList<QAction*> items = menu->actions();
    QCOMPARE(items.size(), 10);
    const QStringList names{"N_AnyDeal",     "N_Easy",  "N_Medium", "N_Hard",      "",
                            "N_ChooseCards", "N_Daily", "",         "N_GameRules", "N_UsualRules"};
    const QStringList texts{"不限难度(&A)",
                            "简单(&E)",
                            "中等(&M)",
                            "困难(&H)",
                            "",
                            "自选四张牌(&C)...",
                            "今日五局(&T)",
                            "",
                            "本游戏规则(&G)",
                            "通常规则：分数，J、Q、K为11、12、13(&U)"};
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QCOMPARE(items[i]->text(), texts[i]);
    }
    QVERIFY(items[4]->isSeparator());
    for (QAction* kind : items.mid(0, 4)) {
        QVERIFY(kind->isCheckable());
        QVERIFY(kind->actionGroup());
        QCOMPARE(kind->actionGroup(), items[0]->actionGroup());
        QCOMPARE(kind->isChecked(), kind == items[0]);
    }
    QVERIFY(items[0]->actionGroup()->isExclusive());
    QVERIFY(!items[5]->isCheckable());
    QVERIFY(!items[6]->isCheckable());
    QVERIFY(items[8]->isChecked() && !items[9]->isChecked());
    QVERIFY(items[8]->actionGroup() && items[8]->actionGroup() == items[9]->actionGroup());
    QVERIFY(items[8]->actionGroup() != items[0]->actionGroup());
    // Picking one unpicks the other.
    items[3]->trigger();
    QVERIFY(items[3]->isChecked() && !items[0]->isChecked());
    items[3]->trigger(); // picked again, it stays picked
    QVERIFY(items[3]->isChecked());
    QVERIFY(g.boxes.shown.empty());
}

// Alt+D opens the menu, H picks hard.
void DealKindsTest::menuOpensFromTheKeyboard() {
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QTest::keyClick(g.ui->E_Point, Qt::Key_D, Qt::AltModifier);
    QMenu* menu = Item(g, "N_Deal")->menu();
    QTRY_COMPARE(QApplication::activePopupWidget(), static_cast<QWidget*>(menu));
    QTest::keyClick(menu, Qt::Key_H);
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(Item(g, "N_Hard")->isChecked());
}

// The same draws give the same cards as DrawCards, one re-seed a deal, a
// deal without an answer included; also once a level was picked and "any
// deal" again.
void DealKindsTest::anyDealDrawsAsTheGameAlwaysHas() {
    std::vector<int> script = NoAnswer;
    script.insert(script.end(), {3, 9, 13, 1, 7, 7, 2, 10});
    TestGame g(script);
    ScriptedRandom twin(script);
    CardValues expected;
    for (int deal = 0; deal < 3; ++deal) {
        if (deal == 2) {
            Pick(g, Level::Hard);
            Item(g, "N_AnyDeal")->trigger();
        }
        g.ui->N_Start->trigger();
        DrawCards(expected, twin);
        QCOMPARE(g.window->CardsField(), expected);
        QCOMPARE(g.random->reseeds, deal + 1);
        QVERIFY(!Mark(g)->isVisible());
    }
    QCOMPARE(g.random->reseeds, twin.reseeds);
}

void DealKindsTest::levelDealsOnlyItsLevel_data() {
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("how");
    for (const Level level : {Level::Easy, Level::Medium, Level::Hard}) {
        for (const char* how : {"F2", "button", "right answer"}) {
            const QByteArray name = QByteArray(KindItem(level) + 2) + ", " + how;
            QTest::newRow(name.constData()) << level << QString::fromLatin1(how);
        }
    }
}

// Each way of dealing passes over the deals of the other levels and the one
// without an answer, drawing each as the game draws (a re-seed and four
// cards), and deals the first of the level; the mark shows it.
void DealKindsTest::levelDealsOnlyItsLevel() {
    QFETCH(Level, level);
    QFETCH(QString, how);
    TestGame g;
    Pick(g, level);
    if (how == QLatin1String("right answer")) {
        g.Deal(DealOf(level));
        QCOMPARE(g.window->CardsField(), Values(DealOf(level)));
        const Hint hint = HintFor(g.window->CardsField());
        g.random->reseeds = 0;
        g.random->Queue(OthersThen(level));
        g.Calculate(QString::fromStdString(hint.answers.front().text));
        QCOMPARE(g.boxes.shown.back().text, QStringLiteral("成功!"));
    } else {
        g.random->Queue(OthersThen(level));
        if (how == QLatin1String("F2")) {
            g.ui->N_Start->trigger();
        } else {
            g.ui->But_ReSet->click();
        }
    }
    QCOMPARE(g.window->CardsField(), Values(DealOf(level)));
    QCOMPARE(g.random->reseeds, 4);
    QVERIFY(Mark(g)->isVisibleTo(g.window.get()));
    QCOMPARE(SpokenName(Mark(g)), LevelText(level));
    // The deal's other steps as ever.
    QCOMPARE(g.window->SecondsUsed(), 0);
    QVERIFY(g.timer->Enabled());
    QVERIFY(g.ui->Btn_Calc->isEnabled());
    QCOMPARE(SpokenName(g.ui->Image1), CardName(PictureNumber(DealOf(level)[0])));
    QCOMPARE(SpokenName(g.ui->Image4), CardName(PictureNumber(DealOf(level)[3])));
}

void DealKindsTest::levelHoldsOverManyDeals_data() {
    QTest::addColumn<Level>("level");
    QTest::newRow("easy") << Level::Easy;
    QTest::newRow("medium") << Level::Medium;
    QTest::newRow("hard") << Level::Hard;
}

// Two hundred deals from a seeded source: every one of the level, and not
// the same few again and again.
void DealKindsTest::levelHoldsOverManyDeals() {
    QFETCH(Level, level);
    MessageRecorder boxes;
    TFrm_Point window(std::make_unique<FakeTimer>(), std::make_unique<test::SeededSource>(24));
    const MainWindowControls ui(&window);
    Control<QAction>(&window, KindItem(level))->trigger();
    std::set<CardValues> seen;
    for (int deal = 0; deal < 200; ++deal) {
        ui.N_Start->trigger();
        const auto difficulty = DifficultyOf(window.CardsField());
        QVERIFY(difficulty);
        QCOMPARE(difficulty->level, level);
        seen.insert(window.CardsField());
    }
    QVERIFY2(seen.size() > 100, qPrintable(QString::number(seen.size())));
    QVERIFY(boxes.shown.empty());
}

// Under a level the mark names the level of the deal on the table, also one
// dealt before the level was picked; under "any deal", and before the first
// deal, there is none.
void DealKindsTest::markShowsTheLevelOfTheDealOnTheTable() {
    TestGame g;
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get()));
    Pick(g, Level::Hard); // nothing on the table yet
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get()));
    Item(g, "N_AnyDeal")->trigger();
    g.Deal({3, 3, 8, 8});
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get()));
    Pick(g, Level::Easy); // the hard deal stays on the table, and says so
    QVERIFY(Mark(g)->isVisibleTo(g.window.get()));
    QCOMPARE(Mark(g)->text(), QStringLiteral("难度：★★★"));
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("难度：困难"));
    g.Deal(EasyDeal);
    QCOMPARE(Mark(g)->text(), QStringLiteral("难度：★☆☆"));
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("难度：简单"));
    Pick(g, Level::Medium);
    g.Deal(MediumDeal);
    QCOMPARE(Mark(g)->text(), QStringLiteral("难度：★★☆"));
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("难度：中等"));
    Item(g, "N_AnyDeal")->trigger();
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get()));
    QVERIFY(g.boxes.shown.empty());
}

// Under any deal, each of the day's five says its place and level (easy,
// easy, medium, medium, hard); the deal after them says nothing again.
void DealKindsTest::markShowsTheDaysDealsPlace() {
    qputenv("QUORVEL_DATE", "2026-12-14");
    TestGame g;
    Item(g, "N_Daily")->trigger();
    const QStringList marks = {"今日1/5 难度：★☆☆", "今日2/5 难度：★☆☆", "今日3/5 难度：★★☆",
                               "今日4/5 难度：★★☆", "今日5/5 难度：★★★"};
    for (int i = 0; i < marks.size(); ++i) {
        if (i > 0) {
            g.ui->N_Start->trigger();
        }
        QVERIFY(Mark(g)->isVisibleTo(g.window.get()));
        QCOMPARE(Mark(g)->text(), marks[i]);
    }
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("今日五局的第5局，难度：困难"));
    g.Deal(EasyDeal);
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get()));
    qunsetenv("QUORVEL_DATE");
}

// Under "any deal" the window is drawn pixel for pixel as one that never
// had a level picked, at the same size, with the mark hidden.
void DealKindsTest::anyDealLooksAsItAlwaysHas() {
    TestGame plain({5, 6, 7, 8});
    TestGame picked;
    Pick(picked, Level::Hard);
    picked.Deal(HardDeal);
    QVERIFY(Mark(picked)->isVisibleTo(picked.window.get()));
    Item(picked, "N_AnyDeal")->trigger();
    picked.random->Queue({5, 6, 7, 8});
    QApplication::setCursorFlashTime(0); // the caret is drawn in both grabs
    QImage grabs[2];
    QSize sizes[2];
    int i = 0;
    for (TestGame* g : {&plain, &picked}) {
        g->ui->N_Start->trigger();
        g->window->show();
        QVERIFY(QTest::qWaitForWindowActive(g->window.get()));
        QVERIFY(!Mark(*g)->isVisible());
        QCOMPARE(g->window->centralWidget()->size(), MainClientSize);
        sizes[i] = g->window->size();
        grabs[i++] = g->window->centralWidget()->grab().toImage();
        g->window->hide();
    }
    QCOMPARE(sizes[1], sizes[0]);
    const QImage& before = grabs[0];
    const QImage& after = grabs[1];
    QCOMPARE(after, before);
}

void DealKindsTest::dialogReadsTheCards_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<quorvel::CardValues>("cards"); // empty for an error
    QTest::addColumn<QString>("error");
    const auto good = [](const char* name, const QString& text, std::vector<int> cards) {
        QTest::newRow(name) << text << Values(cards) << QString();
    };
    good("spaces", QStringLiteral("3 3 8 8"), {3, 3, 8, 8});
    good("letters in either case", QStringLiteral("a j Q k"), {1, 11, 12, 13});
    good("commas, leading zero", QStringLiteral("10,J,2,05"), {10, 11, 2, 5});
    good("order kept", QStringLiteral("8 8 3 3"), {8, 8, 3, 3});
    good("separators run together", QStringLiteral(" 1 ,2 , 3\t 4 "), {1, 2, 3, 4});
    good("Chinese commas and space", QStringLiteral("3，3、8\u30008"), {3, 3, 8, 8});

    const auto bad = [](const char* name, const QString& text, const QString& error) {
        QTest::newRow(name) << text << CardValues() << error;
    };
    const QString notACard = QStringLiteral("“%1”不是有效的牌：请写1到13的数，或A、J、Q、K。");
    const QString missing = QStringLiteral("逗号前后缺少一张牌。");
    const QString noSuchCard = QStringLiteral("没有“%1”这张牌：牌的数在1到13之间。");
    bad("nothing", QString(), QStringLiteral("请输入四张牌。"));
    bad("only spaces", QStringLiteral(" \u3000 "), QStringLiteral("请输入四张牌。"));
    bad("only a comma", QStringLiteral(" , "), missing);
    bad("two commas", QStringLiteral("3,,3,8,8"), missing);
    bad("a comma at the end", QStringLiteral("3 3 8 8,"), missing);
    bad("three", QStringLiteral("3 3 8"), QStringLiteral("需要四张牌，输入了3张。"));
    bad("five", QStringLiteral("3 3 8 8 8"), QStringLiteral("需要四张牌，输入了5张。"));
    bad("no separator", QStringLiteral("3388"), QStringLiteral("需要四张牌，输入了1张。"));
    bad("a letter", QStringLiteral("3 3 8 X"), notACard.arg("X"));
    bad("the first bad one", QStringLiteral("z 3 y 8"), notACard.arg("z"));
    bad("two letters", QStringLiteral("3 3 8 AA"), notACard.arg("AA"));
    bad("a fraction", QStringLiteral("3 3 8 1.5"), notACard.arg("1.5"));
    bad("a plus sign", QStringLiteral("+3 3 8 8"), notACard.arg("+3"));
    bad("semicolons", QStringLiteral("3;3 8 8 8"), notACard.arg("3;3"));
    bad("a full-width digit", QStringLiteral("３ 3 8 8"), notACard.arg("３"));
    bad("a long word, cut", QStringLiteral("3 3 8 abcdefghijklmnop"),
        notACard.arg(QStringLiteral("abcdefghijkl…")));
    bad("just the cut length", QStringLiteral("3 3 8 abcdefghijkl"),
        notACard.arg(QStringLiteral("abcdefghijkl")));
    bad("zero", QStringLiteral("0 3 8 8"), noSuchCard.arg("0"));
    bad("fourteen", QStringLiteral("3 3 8 14"), noSuchCard.arg("14"));
    bad("negative", QStringLiteral("3 3 8 -1"), noSuchCard.arg("-1"));
    bad("huge", QStringLiteral("3 3 8 99999999999999999999"),
        noSuchCard.arg(QStringLiteral("999999999999…")));
}

void DealKindsTest::dialogReadsTheCards() {
    QFETCH(QString, text);
    QFETCH(quorvel::CardValues, cards);
    QFETCH(QString, error);
    const CardsReading reading = ReadCardsText(text);
    QCOMPARE(reading.error, error);
    QCOMPARE(reading.cards, cards);
}

// OK deals the cards typed, in their order from the left of the table (the
// table shows Cards[0] on the right), through the deal's steps: the seconds
// from 0, the timer on, Calculate enabled, the pictures, the hint started
// over, the box emptied; nothing is drawn.
void DealKindsTest::chooseCardsDealsThemAsADeal() {
    TestGame g;
    g.Deal({1, 2, 3, 4});
    g.timer->Advance(5000);
    g.ui->N_Hint->trigger();
    g.ui->N_Hint->trigger(); // the hint is at its first answer
    g.ui->E_Point->setText(QStringLiteral("1+"));
    g.boxes.shown.clear();
    const int reseeds = g.random->reseeds;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QVERIFY(WithDialog(g, [](const DialogParts& d) {
        d.edit->setText(QStringLiteral("8 q 3 3"));
        d.Press(QDialogButtonBox::Ok);
    }));
    QCOMPARE(g.window->CardsField(), Values({3, 3, 12, 8}));
    QCOMPARE(g.random->reseeds, reseeds);
    QCOMPARE(g.window->SecondsUsed(), 0);
    QVERIFY(g.timer->Enabled());
    QVERIFY(g.ui->Btn_Calc->isEnabled());
    QCOMPARE(g.ui->E_Point->text(), QString());
    for (const auto& [place, card] : {std::pair{g.ui->Image4, 8}, std::pair{g.ui->Image3, 12},
                                      std::pair{g.ui->Image2, 3}, std::pair{g.ui->Image1, 3}}) {
        QCOMPARE(SpokenName(place), CardName(PictureNumber(card)));
    }
    QVERIFY(!Mark(g)->isVisibleTo(g.window.get())); // "any deal": no mark
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QCOMPARE(g.boxes.shown[0].text,
             HintCountMessage(HintFor({8, 12, 3, 3}), g.ui->N_Start->shortcut(),
                              g.ui->N_Hint->shortcut())
                 .text);
    // The captions stay, as after F2.
    QCOMPARE(g.ui->But_ReSet->text(), QStringLiteral("开始游戏"));
}

// A bad entry: the message names the card, the dialog stays open with the
// text as typed, and nothing is dealt; once put right, OK deals.
void DealKindsTest::badEntryKeepsTheDialogOpen() {
    TestGame g;
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QString error;
    QString kept;
    bool stayedOpen = false;
    bool entryFocused = false;
    QVERIFY(WithDialog(g, [&](const DialogParts& d) {
        QVERIFY(!d.error->isVisible());
        d.edit->setText(QStringLiteral("3 3 8 X"));
        // With the mouse, so that the button takes the focus as it is pressed.
        QTest::mouseClick(d.buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        stayedOpen = d.dialog->isVisible();
        entryFocused = d.dialog->focusWidget() == d.edit; // to put it right at once
        error = d.error->isVisible() ? d.error->text() : QString();
        kept = d.edit->text();
        d.edit->setText(QStringLiteral("3 3 8 8"));
        QTest::keyClick(d.edit, Qt::Key_Return); // Enter is OK
    }));
    QVERIFY(stayedOpen);
    QVERIFY(entryFocused);
    QCOMPARE(error, QStringLiteral("“X”不是有效的牌：请写1到13的数，或A、J、Q、K。"));
    QCOMPARE(kept, QStringLiteral("3 3 8 X"));
    QCOMPARE(g.window->CardsField(), Values({8, 8, 3, 3}));
    QVERIFY(g.ui->Btn_Calc->isEnabled()); // also as the first deal
    QVERIFY(g.timer->Enabled());
}

// Cancel, by its button or by Escape, leaves the game as it was; the next F2
// draws as before.
void DealKindsTest::cancelChangesNothing() {
    for (const bool escape : {false, true}) {
        TestGame g;
        g.Deal({1, 2, 3, 4});
        g.timer->Advance(4000);
        g.ui->E_Point->setText(QStringLiteral("1+"));
        g.window->show();
        QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
        QVERIFY(WithDialog(g, [escape](const DialogParts& d) {
            d.edit->setText(QStringLiteral("3 3 8 8"));
            if (escape) {
                QTest::keyClick(d.edit, Qt::Key_Escape);
            } else {
                d.Press(QDialogButtonBox::Cancel);
            }
        }));
        QCOMPARE(g.window->CardsField(), Values({1, 2, 3, 4}));
        QCOMPARE(g.window->SecondsUsed(), 4);
        QCOMPARE(g.ui->E_Point->text(), QStringLiteral("1+"));
        QCOMPARE(g.random->reseeds, 1);
        g.Deal({5, 6, 7, 8});
        QCOMPARE(g.window->CardsField(), Values({5, 6, 7, 8}));
        QVERIFY(g.boxes.shown.empty());
    }
}

// Under a level, the chosen cards are dealt whatever their level, the mark
// says theirs, and the deal after a right answer is of the level again.
void DealKindsTest::nextDealAfterChosenCardsFollowsTheLevel() {
    TestGame g;
    Pick(g, Level::Hard);
    g.window->show();
    QVERIFY(QTest::qWaitForWindowActive(g.window.get()));
    QVERIFY(WithDialog(g, [](const DialogParts& d) {
        d.edit->setText(QStringLiteral("6 4 1 1"));
        d.Press(QDialogButtonBox::Ok);
    }));
    QCOMPARE(g.window->CardsField(), Values(EasyDeal));
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("难度：简单"));
    QVERIFY(Item(g, "N_Hard")->isChecked());
    g.random->Queue(OthersThen(Level::Hard));
    g.Calculate(QStringLiteral("4*6*1*1"));
    QCOMPARE(g.boxes.shown.back().text, QStringLiteral("成功!"));
    QCOMPARE(g.window->CardsField(), Values(HardDeal));
    QCOMPARE(SpokenName(Mark(g)), QStringLiteral("难度：困难"));
}

// The hint's first box names the level, under any kind of deal.
void DealKindsTest::hintNamesTheLevel() {
    TestGame g;
    g.Deal({3, 3, 8, 8});
    g.ui->N_Hint->trigger();
    QCOMPARE(g.boxes.shown.size(), size_t(1));
    QVERIFY2(g.boxes.shown[0].text.endsWith(QStringLiteral("。\n难度：困难。")),
             qPrintable(g.boxes.shown[0].text));
}

QUORVEL_TEST_MAIN(DealKindsTest)
#include "DealKindsTest.moc"
