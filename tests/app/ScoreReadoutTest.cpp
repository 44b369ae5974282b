/*
 * Builds the driving screen by hand, feeds it jumps and cash, and collects what the readout
 * reports through repeated TakeLines calls. Each report must come once, so the collected lines are
 * compared as a whole, in order, at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/play/ScoreReadout.h"
#include "content/scenes/GameSceneScreens.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

class ScoreReadoutTest : public testing_support::EngineTest {};

TEST_F(ScoreReadoutTest, TheRunnerTellsEachNewGradeTheRecordBannerAndEachCashTotalOnce) {
    engine::GameObject* canvas = NewObject("GamePlayCanvas");
    auto* ui = canvas->Add<Jov::UIManagerGamePlay>();
    engine::GameObject* hud = engine::GameObject::Create("GamePlayPanel", canvas);
    hud->Add<engine::PanelGroup>();
    content::BuildGamePlayScreens(*ui, canvas, hud);
    Step();
    content::play::ScoreReadout readout;
    std::vector<std::string> lines;
    const auto take = [&] {
        for (std::string& line : readout.TakeLines()) lines.push_back(std::move(line));
    };
    take();
    EXPECT_TRUE(lines.empty());

    // 12 m and 24 m each give a line, while 15 m falls in the same grade as 12 m and gives none.
    for (const float metres : {12.f, 15.f, 24.f}) {
        ui->scoreToShow = metres;
        ui->JumpedScore();
        if (!ui->scorePopupParent->activeSelf()) ui->StartedScore();
        take();
    }
    ui->FinishedJumpScore();
    ui->CashPlus(50);
    Step();
    take();
    // The second 50 raises the running total to 100, and the extra take after it must add nothing.
    ui->CashPlus(50);
    take();
    take();
    EXPECT_EQ(lines, (std::vector<std::string>{"Score: GOOD JUMP! 12 m", "Score: AWESOME JUMP! 24 m",
                                               "Best jump banner", "Cash counter: +50", "Cash counter: +100"}));
}

}  // namespace
