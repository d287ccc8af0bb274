// The main window and the rules window as the game's entry makes them, with a
// clock, cards and message boxes that the test controls.
#pragma once

#include "MainWindowControls.h"
#include "U_Quorvel.h"
#include "U_help.h"
#include "WindowFakes.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

struct TestGame {
    // draws: the values the first deals give, in order.
    explicit TestGame(std::vector<int> draws = {}) {
        auto fakeTimer = std::make_unique<FakeTimer>();
        auto fakeRandom = std::make_unique<ScriptedRandom>(std::move(draws));
        timer = fakeTimer.get();
        random = fakeRandom.get();
        window = std::make_unique<TFrm_Point>(std::move(fakeTimer), std::move(fakeRandom));
        ui = std::make_unique<MainWindowControls>(window.get());
        window->SetRulesWindow(&rules);
    }

    // Deals these values by the menu item, as F2 does.
    void Deal(const std::vector<int>& values) {
        random->Queue(values);
        ui->N_Start->trigger();
    }

    // Types the expression into the box and clicks Calculate.
    void Calculate(const QString& expression) {
        ui->E_Point->setText(expression);
        ui->Btn_Calc->click();
    }

    MessageRecorder boxes; // every box the windows show, recorded and answered
    FakeTimer* timer = nullptr;
    ScriptedRandom* random = nullptr;
    TFrm_Help rules; // outlives the main window that points to it
    std::unique_ptr<TFrm_Point> window;
    std::unique_ptr<MainWindowControls> ui;
};
