#pragma once

#include "RuleSet.h"

#include <QString>
#include <QWidget>

#include <memory>

QT_BEGIN_NAMESPACE
class QKeyEvent;
QT_END_NAMESPACE

namespace Ui {
class TFrm_Help;
}

// The rules window: seven lines of rules in a read-only text box and a close
// button. The program makes one, hidden, at start-up and keeps it until it
// ends; closing the window (button, Alt+C, title bar) only hides it, so its
// place, caret and selection are there again the next time it is shown.
//
// It is an ordinary top-level window beside the main window, not one that
// stays above it: create it without a parent.
class TFrm_Help : public QWidget {
    Q_OBJECT

  public:
    explicit TFrm_Help(QWidget* parent = nullptr);
    ~TFrm_Help() override;

    // Shows the window without blocking and brings it to the front; when it
    // is visible already it only comes to the front. The first showing
    // centres it on the screen, later ones keep the place where it was hidden.
    // This is what the main window's "game rules" menu item and F1 call.
    void ShowAndBringToFront();

    // Hides the window through the ordinary close.
    void Button1Click(QObject* Sender);

    // The rules text of the set in force: the game's own, as the window was
    // made, or the usual ones.
    void ShowRulesOf(quorvel::RuleSet rules);

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::unique_ptr<Ui::TFrm_Help> ui;
    QString gameRules_;   // the text the window was made with
    bool placed_ = false; // centred once, on the first showing
};
