/*
 * Steps a gameplay UI with a hand-built timer through its countdown and checks the lines the
 * readout gives out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/play/AdCountdownReadout.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

class AdCountdownReadoutTest : public testing_support::EngineTest {};

TEST_F(AdCountdownReadoutTest, TheRunnerTellsEachNumberOfTheCountdownAndItsEnd) {
    auto* ui = NewObject("GamePlayCanvas")->Add<Jov::UIManagerGamePlay>();
    engine::GameObject* timer = NewObject("GameplayAdTimerParent");
    ui->gameplayAdTimerText = engine::GameObject::Create("GameplayAdTimerText", timer)->Add<engine::Text>();
    timer->SetActive(false);
    ui->gameplayAdTimerParent = timer;
    Step();
    content::play::AdCountdownReadout readout;
    // The timer is still hidden here, so a readout that spoke before the countdown showed would
    // fail.
    EXPECT_TRUE(readout.TakeLines().empty());

    ui->gameplayAdTime = Jov::UIManagerGamePlay::kInterstitialEverySeconds;
    std::vector<std::string> lines;
    // Lines are taken after every one of the 420 frames and kept in order, so the comparison below
    // also fails on a repeated number or a line after the end.
    for (int frame = 0; frame < 7 * 60; ++frame) {
        Step();
        for (std::string& line : readout.TakeLines()) lines.push_back(std::move(line));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Ad countdown: 3", "Ad countdown: 2", "Ad countdown: 1",
                                               "Ad countdown: 0", "Ad countdown over"}));
}

}  // namespace
