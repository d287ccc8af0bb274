#ifndef QUORVEL_UI_TRZURLLABEL_H
#define QUORVEL_UI_TRZURLLABEL_H

#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>

// A link label: shows an address underlined, in the unvisited colour until the
// desktop has opened it once, then in the visited colour. A left click (press
// and release over the label) hands the target to the desktop's opener: URL,
// or the shown text when URL is blank. The label never takes the keyboard
// focus, so only the mouse opens a link.
class TRzURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(bool Visited READ Visited WRITE setVisited)

  public:
    // Opens a target and reports whether the desktop could open it.
    using Opener = std::function<bool(const QUrl&)>;

    static const QColor UnvisitedColor; // 60, 60, 120
    static const QColor VisitedColor;   // 130, 95, 70

    explicit TRzURLLabel(QWidget* parent = nullptr);

    QString URL() const { return m_url; }
    void setURL(const QString& url) { m_url = url; }

    bool Visited() const { return m_visited; }
    void setVisited(bool visited);

    // The target a click hands over: URL, or the shown text when URL is blank.
    QString target() const;

    // Replaces the opener of every link label (tests use this to keep the
    // desktop out of the way); an empty function restores
    // QDesktopServices::openUrl.
    static void setOpener(Opener opener);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void openTarget();
    void applyColor();

    QString m_url;
    bool m_visited = false;
    bool m_pressed = false; // the left button went down over the label
};

#endif // QUORVEL_UI_TRZURLLABEL_H
