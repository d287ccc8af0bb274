#include "MessageIcons.h"

#include "CardPictures.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QStyle>
#include <QWidget>

#include <optional>

namespace quorvel {
namespace {

// Each of the game's icons, the kind of Qt box that shows it, and the
// style's picture for that kind.
struct IconKind {
    MessageIcon icon;
    QMessageBox::Icon box;
    QStyle::StandardPixmap picture;
};

constexpr IconKind IconKinds[] = {
    {MessageIcon::Information, QMessageBox::Information, QStyle::SP_MessageBoxInformation},
    {MessageIcon::Warning, QMessageBox::Warning, QStyle::SP_MessageBoxWarning},
    {MessageIcon::Error, QMessageBox::Critical, QStyle::SP_MessageBoxCritical},
    {MessageIcon::Question, QMessageBox::Question, QStyle::SP_MessageBoxQuestion},
};

std::optional<QStyle::StandardPixmap> StandardPixmapFor(QMessageBox::Icon kind) {
    for (const IconKind& known : IconKinds) {
        if (known.box == kind) {
            return known.picture;
        }
    }
    return std::nullopt; // NoIcon
}

// QMessageBox's own label for the icon. Its pixmap is set directly because
// setIconPixmap() would turn the box's icon() into NoIcon.
QLabel* IconLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
}

class SharpIcon final : public QObject {
  public:
    SharpIcon(QMessageBox& box, QLabel& label, QMessageBox::Icon kind)
        : QObject(&box), box_(box), label_(label), kind_(kind) {
        box.installEventFilter(this);
        Apply();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &box_) {
            switch (event->type()) {
            case QEvent::Show:
                Apply();
                break;
            case QEvent::ScreenChangeInternal:
            case QEvent::StyleChange:
                // After the box has put back a picture of its own.
                QMetaObject::invokeMethod(
                    this, [this] { Apply(); }, Qt::QueuedConnection);
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void Apply() { label_.setPixmap(MessageIconPixmap(kind_, box_, box_.devicePixelRatioF())); }

    QMessageBox& box_;
    QLabel& label_;
    const QMessageBox::Icon kind_;
};

} // namespace

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    for (const IconKind& known : IconKinds) {
        if (known.icon == icon) {
            return known.box;
        }
    }
    return QMessageBox::NoIcon;
}

QPixmap MessageIconPixmap(QMessageBox::Icon kind, const QWidget& box, qreal ratio) {
    const std::optional<QStyle::StandardPixmap> standardPixmap = StandardPixmapFor(kind);
    if (!standardPixmap) {
        return {};
    }
    const QStyle* style = box.style();
    const QIcon icon = style->standardIcon(*standardPixmap, nullptr, &box);
    if (icon.isNull()) {
        return {};
    }
    // As QMessageBox sizes it: the largest picture up to the style's extent.
    const int extent = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const QSize size = icon.actualSize(QSize(extent, extent));
    const QSize devicePixels = size * ratio;
    QPixmap pixmap = icon.pixmap(size, ratio);
    if (pixmap.size() != devicePixels) {
        pixmap = QPixmap::fromImage(StretchPixelForPixel(pixmap.toImage(), devicePixels));
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void KeepMessageIconSharp(QMessageBox& box) {
    QLabel* label = IconLabel(box);
    if (box.icon() == QMessageBox::NoIcon || label == nullptr) {
        return;
    }
    new SharpIcon(box, *label, box.icon()); // owned by the box
}

} // namespace quorvel
