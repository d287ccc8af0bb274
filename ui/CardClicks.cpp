#include "CardClicks.h"

#include "Cards.h"
#include "GameTexts.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QToolTip>

#include <algorithm>

namespace quorvel {

namespace {

// The label's property that leads the accessibility factory to its cards.
constexpr char ClicksProperty[] = "quorvelCardClicks";
constexpr char PlaceProperty[] = "quorvelCardPlace";

// A card as a screen reader meets it: a button named by the card, whose
// description says what pressing it types.
class CardAccessible final : public QAccessibleWidget {
  public:
    CardAccessible(QLabel* card, CardClicks* clicks, std::size_t place)
        : QAccessibleWidget(card, QAccessible::Button), clicks_(clicks), place_(place) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Description && clicks_) {
            return clicks_->Description(place_);
        }
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action == pressAction() && clicks_) {
            clicks_->Press(place_);
        }
    }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action != pressAction() || !clicks_) {
            return {};
        }
        return {clicks_->KeyOf(place_).toString(QKeySequence::NativeText)};
    }

  private:
    QPointer<CardClicks> clicks_;
    std::size_t place_;
};

QAccessibleInterface* CardFactory(const QString& /*className*/, QObject* object) {
    auto* card = qobject_cast<QLabel*>(object);
    if (!card) {
        return nullptr;
    }
    auto* clicks = qobject_cast<CardClicks*>(card->property(ClicksProperty).value<QObject*>());
    if (!clicks) {
        return nullptr;
    }
    const int place = card->property(PlaceProperty).toInt();
    return new CardAccessible(card, clicks, static_cast<std::size_t>(place));
}

} // namespace

CardClicks::CardClicks(QWidget* window, const std::array<QLabel*, CardCount>& cards,
                       CountedAt counted, Pressed pressed)
    : QObject(window), cards_(cards), counted_(std::move(counted)), pressed_(std::move(pressed)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(CardFactory);
        return true;
    }();
    (void)factoryInstalled;

    // The keys count from the left as the player reads the cards.
    for (std::size_t place = 0; place < cards_.size(); ++place) {
        keys_[place] = QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + place));
        auto* shortcut = new QShortcut(keys_[place], window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, place] { Press(place); });
    }

    for (std::size_t place = 0; place < cards_.size(); ++place) {
        QLabel* card = cards_[place];
        card->setProperty(ClicksProperty, QVariant::fromValue<QObject*>(this));
        card->setProperty(PlaceProperty, static_cast<int>(place));
        card->installEventFilter(this);
    }
}

QKeySequence CardClicks::KeyOf(std::size_t place) const {
    return keys_.at(place);
}

QString CardClicks::Description(std::size_t place) const {
    const std::optional<std::int32_t> counted = counted_(place);
    if (!counted) {
        return {};
    }
    if (*counted == CountedValue(King)) {
        //: The tooltip of an A, J, Q or K, which type the number they count for: %1 is the
        //: card's key, %2 that number.
        return QCoreApplication::translate("CardClicks",
                                           "单击或按%1，在表达式中输入%2（A、J、Q、K都算作%2）")
            .arg(KeyName(KeyOf(place)))
            .arg(*counted);
    }
    //: A card's tooltip and what a screen reader says it does: %1 is its key,
    //: %2 the number it types.
    return QCoreApplication::translate("CardClicks", "单击或按%1，在表达式中输入%2")
        .arg(KeyName(KeyOf(place)))
        .arg(*counted);
}

void CardClicks::Press(std::size_t place) {
    pressed_(place);
}

std::optional<std::size_t> CardClicks::PlaceOf(const QObject* card) const {
    const auto found = std::find(cards_.begin(), cards_.end(), card);
    if (found == cards_.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(found - cards_.begin());
}

// A click is a press and a release of the left button on the same card.
bool CardClicks::eventFilter(QObject* watched, QEvent* event) {
    const std::optional<std::size_t> place = PlaceOf(watched);
    if (!place) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) {
            break;
        }
        pressedCard_ = watched;
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || pressedCard_ != watched) {
            break;
        }
        pressedCard_ = nullptr;
        if (cards_[*place]->rect().contains(mouse->position().toPoint())) {
            Press(*place);
        }
        return true;
    }
    case QEvent::ToolTip: {
        const QString text = Description(*place);
        const auto* help = static_cast<QHelpEvent*>(event);
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(help->globalPos(), text, cards_[*place]);
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvel
