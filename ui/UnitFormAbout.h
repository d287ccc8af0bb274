#pragma once

#include <QDialog>

#include <memory>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

namespace Ui {
class TFormAbout;
}

// The About window: icon, product title, version, the home-page and mail links
// and a close button. The main window makes a new one for every request,
// owned by itself, runs it with exec() and deletes it once exec() returns, so
// the links always start unvisited.
class TFormAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TFormAbout(QWidget* parent = nullptr);
    ~TFormAbout() override;

    // Closes the window like the title bar's close box: exec() returns Rejected.
    void Button1Click(QObject* Sender);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void ApplyFonts();
    void FitLabelsToText();

    std::unique_ptr<Ui::TFormAbout> ui;
};
