// The main window's controls, found by their object names as a user-facing
// tool would find them; the window keeps its generated form to itself.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSize>
#include <QtGlobal>

// The main window's client area below the menu bar, fixed at 96 dpi.
constexpr QSize MainClientSize(647, 338);

// The child of `window` with that object name; a missing one ends the test run.
template <typename T> T* Control(const QObject* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) {
        qFatal("no control named %s", name);
    }
    return found;
}

struct MainWindowControls {
    explicit MainWindowControls(const QObject* window)
        : Image1(Control<QLabel>(window, "Image1")), Image2(Control<QLabel>(window, "Image2")),
          Image3(Control<QLabel>(window, "Image3")), Image4(Control<QLabel>(window, "Image4")),
          Label1(Control<QLabel>(window, "Label1")), Label2(Control<QLabel>(window, "Label2")),
          Lab_Time(Control<QLabel>(window, "Lab_Time")),
          E_Point(Control<QLineEdit>(window, "E_Point")),
          Btn_Calc(Control<QPushButton>(window, "Btn_Calc")),
          But_ReSet(Control<QPushButton>(window, "But_ReSet")),
          Menu_Point(Control<QMenuBar>(window, "Menu_Point")),
          N_GameRu(Control<QAction>(window, "N_GameRu")),
          N_Start(Control<QAction>(window, "N_Start")), N_Hint(Control<QAction>(window, "N_Hint")),
          N_Record(Control<QAction>(window, "N_Record")),
          N_About(Control<QAction>(window, "N_About")) {}

    QLabel* Image1;
    QLabel* Image2;
    QLabel* Image3;
    QLabel* Image4;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Lab_Time;
    QLineEdit* E_Point;
    QPushButton* Btn_Calc;
    QPushButton* But_ReSet;
    QMenuBar* Menu_Point;
    QAction* N_GameRu;
    QAction* N_Start;
    QAction* N_Hint;
    QAction* N_Record;
    QAction* N_About;
};
