#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "backend/PlayFabManager.h"
#include "engine/Prefs.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/DisplaySettings.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace pause_road_test {

using app_testing::kFirstRun;
using platform::backend::PlayFabSdk;

class PauseRoadTest : public app_testing::GameRun {};

// The pause menu's button size and tilt sensitivity, chosen on a drive, are what the next start of the game
// finds: the display record is stored with the others when the menu is left.
TEST_F(PauseRoadTest, TheSettingsChosenInThePauseMenuAreThereAtTheNextStart) {
    ASSERT_TRUE(Run(kFirstRun)) << seen.str();
    const auto drive = content::play::ParseScript(
        "wait-screen MainMenu\nwait 2\nfree-drive\nwait-scene Game\nwait 1\npress Pause\nwait-screen Pause\n"
        "press Settings\nset-slider ButtonSize 0.75\nset-slider TiltSensitivity 2.5\npress Back\npress Resume\n"
        "wait-screen GamePlay\nback-to-menu\n");
    ASSERT_TRUE(drive.Ok()) << drive.error;
    ASSERT_TRUE(player->Play(drive.actions)) << player->failure() << "\n" << seen.str();
    EXPECT_TRUE(Saw("Pause settings saved: TiltSensitivity 2.5, ButtonSize 0.75")) << seen.str();
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));

    Restart();
    ASSERT_TRUE(Run("")) << seen.str();
    const Jov::PF_Settings& records = Jov::PlayFabManager::Instance->pfSettings;
    EXPECT_FLOAT_EQ(records.displaySettings->generalSettings->ButtonSize, 0.75f);
    EXPECT_FLOAT_EQ(records.controlSettings->TiltSensitivity, 2.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("TiltSensitivity"), 2.5f);
}

}  // namespace pause_road_test
