#pragma once

#include <QLabel>
#include <QString>
#include <QUrl>

#include <functional>

// A link label: shows an address underlined, in the unvisited colour until the
// desktop has opened it once, then in the visited colour. A left click (press
// and release over the label) hands the target to the desktop's opener: URL,
// or the shown text when URL is blank. The link turns visited only once the
// opener reports that it opened the target; the window is not held up while
// it runs. The label never takes the keyboard focus, so only the mouse opens a
// link.
class TRzURLLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(bool Visited READ Visited WRITE setVisited)

  public:
    // Opens a target at once and reports whether it could open it.
    using Opener = std::function<bool(const QUrl&)>;

    static const QColor UnvisitedColor; // 60, 60, 120
    static const QColor VisitedColor;   // 130, 95, 70

    explicit TRzURLLabel(QWidget* parent = nullptr);

    // The setters keep Qt's "set" + property name: the window layouts' generated
    // code calls them by that name.
    QString URL() const { return url_; }
    void setURL(const QString& url) { url_ = url; }

    bool Visited() const { return visited_; }
    void setVisited(bool visited);

    // The target a click hands over: URL, or the shown text when URL is blank.
    QString Target() const;

    // Replaces the opener of every link label (tests use this to keep the
    // desktop out of the way); an empty function restores the desktop's
    // opener program.
    static void SetOpener(Opener opener);

    // The desktop's opener program, run with the target as its one argument;
    // its exit status 0 means opened. Found on PATH like a command; an empty
    // name restores "xdg-open".
    static QString OpenerProgram();
    static void SetOpenerProgram(const QString& program);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void OpenTarget();
    void StartOpenerProgram(const QUrl& url);
    void ApplyColor();

    QString url_;
    bool visited_ = false;
    bool pressed_ = false; // the left button went down over the label
};
