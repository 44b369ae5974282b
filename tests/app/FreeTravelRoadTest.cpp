#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "gameplay/MissionManager.h"
#include "models/profile/ProfileGame.h"
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"
#include "ui/framework/JovPanel.h"
#include "ui/framework/WaitingRootPanel.h"
#include "ui/menu/ContinueMissionPopUpPanel.h"
#include "ui/menu/FastTravelCityName.h"
#include "ui/menu/FreeDrivePanel.h"
#include "ui/menu/TravelDeliveryPanel.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

class FreeTravelRoadTest : public app_testing::GameRun {};

// A returning player on the main menu taps a city on the free-drive map and accepts: the backend client
// resets and saves the game profile, keeps the choice and starts it, and the game scene loads.
TEST_F(FreeTravelRoadTest, AcceptingACityOfTheFreeDriveMapEndsInTheGameScene) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    Restart();
    ASSERT_TRUE(Run("wait-scene Menu\nwait-screen MainMenu\n")) << player->failure() << "\n" << seen.str();

    auto* map = engine::World::FindFirst<Jov::FreeDrivePanel>();
    ASSERT_NE(map, nullptr);
    auto* city = map->freeTravelPopup->gameObject().Get<Jov::FreeDriveFastTravelPanelGarage>();
    engine::GameObject* marker = NewObject("RomeMarker");
    Jov::Events::UIMenu::FreeTravelSet.Call(M::CityType::Rome, &marker->transform());
    ASSERT_EQ(map->freeTravelPopup->opacity(), 1.f);
    city->acceptButton->Fire();

    ASSERT_TRUE(StepUntil(
        [] { return Jov::JovSceneManager::Instance->currentSceneType == Jov::JovSceneType::GameScene; }, 60 * 30));
    const auto& game = *Jov::PlayFabManager::Instance->pfProfile.profileGame;
    EXPECT_EQ(game.MissionType, M::MissionType::FreeDrive);
    EXPECT_EQ(game.FromTargetType, M::FromTargetType::FreeDrive);
    EXPECT_EQ(Jov::MissionManager::Instance->missionType, M::MissionType::FreeDrive);

    // The game scene's map world, with its fast-travel view open, marks the city in a fast-travel station, and
    // its delivery screen tells the mission manager the parking chosen.
    Jov::Events::UIMenu::ShowFastTravelPanel.Call();
    auto* berlin = engine::World::FindFirst<Jov::FastTravelCityName>();
    ASSERT_NE(berlin, nullptr);
    Jov::Events::GamePlay::FastTravelEntered.Call();
    EXPECT_TRUE(berlin->tmpStationObjPassive->activeSelf());
    Jov::Events::GamePlay::FastTravelExit.Call();
    auto* parking = engine::World::FindFirst<Jov::TravelDeliveryPanel>();
    ASSERT_NE(parking, nullptr);
    parking->reverseParkingButton->Fire();
    parking->continueButton->Fire();
    EXPECT_EQ(Jov::MissionManager::Instance->tmpparkmode, Jov::TravelDeliveryPanel::Parkmode::reverseParking);
}

// Giving an interrupted mission up from the menu's continue pop-up: nothing in the game answers the request
// yet, so only the waiting cover comes, and its close button after 30 s is the way out.
TEST_F(FreeTravelRoadTest, GivingUpAMissionFromTheContinuePopUpOnlyCoversTheMenuUntilItsCloseButton) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    Restart();
    ASSERT_TRUE(Run("wait-scene Menu\nwait-screen MainMenu\n")) << player->failure() << "\n" << seen.str();
    auto* popup = engine::World::FindFirst<Jov::ContinueMissionPopUpPanel>();
    auto* waiting = engine::World::FindFirst<Jov::WaitingRootPanel>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(waiting, nullptr);
    const auto game = *Jov::PlayFabManager::Instance->pfProfile.profileGame;

    popup->cancelButton->Fire();
    EXPECT_TRUE(Jov::SpawnManager::Instance->fromMenuSameTruck);
    EXPECT_TRUE(waiting->waitingPanelFull->IsActive());
    for (int frame = 0; frame < 60 * 29; ++frame) runtime().Step(kFrame);
    EXPECT_FALSE(waiting->closeButton->gameObject().activeSelf());
    for (int frame = 0; frame < 60 * 2; ++frame) runtime().Step(kFrame);
    ASSERT_TRUE(waiting->closeButton->gameObject().activeSelf());
    waiting->closeButton->Fire();
    EXPECT_FALSE(waiting->waitingPanelFull->IsActive());
    const auto& after = *Jov::PlayFabManager::Instance->pfProfile.profileGame;
    EXPECT_EQ(after.ProfileGameState, game.ProfileGameState);
    EXPECT_EQ(after.MissionType, game.MissionType);
    EXPECT_EQ(Jov::JovSceneManager::Instance->currentSceneType, Jov::JovSceneType::MenuScene);
}

}  // namespace
