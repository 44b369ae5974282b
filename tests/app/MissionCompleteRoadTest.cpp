#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameRun.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "models/profile/MissionData.h"
#include "world/JovSceneManager.h"
#include "content/play/PlayScript.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionCompleteAnimations.h"
#include "gameplay/MissionCompletePanel.h"
#include "models/profile/ProfileStatistics.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

class MissionCompleteRoadTest : public app_testing::GameRun {};

// A finished job on a drive, as the job's end will open it (nothing in play finishes one yet): the screen
// slides in its rows and counts them, fills the bar past a level, and its accept button takes the player
// back to the menu.
TEST_F(MissionCompleteRoadTest, TheScreenOfAFinishedJobCountsItsRowsFillsTheBarAndLeadsBackToTheMenu) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    // The main menu's free drive, as its drive button raises it; a script's run would end back in the menu.
    M::MissionData freeDrive;
    freeDrive.FromTargetType = M::FromTargetType::FreeDrive;
    Jov::Events::UIMenu::SelectFreeDrive.Call(freeDrive);
    Jov::Events::UIMenu::StartFreeDrive.Call();
    ASSERT_TRUE(StepUntil(
        [] { return Jov::JovSceneManager::Instance->currentSceneType == Jov::JovSceneType::GameScene && Jov::UIManagerGamePlay::Instance; },
        60 * 30));
    StepSeconds(3);

    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    ASSERT_TRUE(ui && ui->MissionCompletePanel);
    auto* panel = ui->MissionCompletePanel->gameObject().Get<Jov::MissionCompletePanel>();
    auto* reveal = ui->MissionCompletePanel->gameObject().Get<Jov::MissionCompleteAnimations>();
    ASSERT_TRUE(panel && reveal);
    panel->baseRewardDistance->setText("12 km");
    panel->baseRewardPrice->setText("2500");
    panel->baseRewardXP->setText("1200 XP");
    panel->deliveryType->setText("Reverse parking");
    panel->deliveryXP->setText("300 XP");
    panel->summaryXP->setText("1500 XP");
    // A new player's experience: the job lifts level 1 (the shipped rules) past its end.
    const int before = Jov::PlayFabManager::Instance->pfProfile.profileStatistics->Experience;
    const int levelCost = Jov::MissionCompletePanel::GetLevelExperience(Jov::MissionCompletePanel::ExpLevelCalculate(before).level);
    panel->totalExperience = levelCost + 10;
    ui->ShowPanelWithFade(ui->MissionCompletePanel);
    reveal->StartMissionCompletedAnimation();
    panel->UpdateViolationCount();

    // The screen goes with the game scene on the way back: what the checks need of it is read now.
    const int totalExperience = panel->totalExperience;
    const auto back = content::play::ParseScript("wait-print Mission complete done\npress Accept\nwait-scene Menu\n");
    ASSERT_TRUE(back.Ok()) << back.error;
    ASSERT_TRUE(player->Play(back.actions)) << player->failure() << "\n" << seen.str();
    EXPECT_TRUE(Saw("Screen: MissionComplete")) << seen.str();
    EXPECT_TRUE(Saw("Mission complete: base reward: 12 km, 2500, 1200 XP")) << seen.str();
    EXPECT_TRUE(Saw("Experience counted: base reward 1,200 XP")) << seen.str();
    EXPECT_TRUE(Saw("Experience counted: delivery 300 XP")) << seen.str();
    EXPECT_TRUE(Saw("Experience counted: sum 1,500 XP")) << seen.str();
    const Jov::MissionCompletePanel::LevelData start = Jov::MissionCompletePanel::ExpLevelCalculate(before);
    const Jov::MissionCompletePanel::LevelData after = Jov::MissionCompletePanel::ExpLevelCalculate(before + totalExperience);
    EXPECT_TRUE(Saw("Level up: " + std::to_string(start.level + 1))) << seen.str();
    EXPECT_TRUE(Saw("Mission complete done: levels gained 1, level " + std::to_string(after.level) + " (next " +
                    std::to_string(after.level + 1) + "), experience " + std::to_string(after.currentExp) + "/" +
                    std::to_string(after.maxExp) + ", bar " +
                    std::to_string(static_cast<int>(std::lround(100.0 * after.currentExp / after.maxExp))) + "%"))
        << seen.str();
    EXPECT_TRUE(Saw("Menu scene loaded")) << seen.str();
}

}  // namespace
