/*
 * Loads the real menu scene over a small made-up catalogue, inventory and profile, then checks the
 * truck browser, the record cards, the bloom flash and the drive panel. The fixture fills the
 * backend first and leaves the scene unloaded, so a test can still change the data before it calls
 * StartMenu. After that a test presses arrows or calls menu methods, moves time on with
 * StepSeconds, and reads the outcome from the menu's widgets, the spawner or the post effect.
 */
#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuScene.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/postfx/PostEffect.h"
#include "presentation/CameraManager.h"
#include "engine/rendering/Camera.h"
#include "support/EngineTest.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"

namespace menu_showcase_test {

namespace M = MAVO3::Server::Domain::Models;

// The menu scene over a catalogue of three trucks, the player owning the first and the last.
class MenuShowcaseTest : public testing_support::EngineTest {
protected:
    MenuShowcaseTest() {
        engine::GameObject* root = NewObject("Root");
        // The backend and the spawner have to outlive the scene load in StartMenu, because the
        // menu and the tests use both after it.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        spawner = root->Add<Jov::SpawnManager>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileGeneral->ProfileState = M::ProfileState::Done;
        // This is the instance id given to truck_a below, the first catalogue entry, so the menu
        // starts at index 0 with nothing to its left.
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "own-a";
        backend->pfProfile.profileStatistics = std::make_shared<M::ProfileStatistics>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        // The order here is the browsing order: truck_a is index 0, truck_b 1 and truck_c 2. The
        // shared price of 45000 is what the lock later shows as "45,000".
        for (const char* id : {"truck_a", "truck_b", "truck_c"}) {
            auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
            entry->PurchaseItemId = id;
            entry->SalePrice->CurrencyCode = M::CurrencyCode::CM;
            entry->SalePrice->Amount = 45000;
            backend->pfEconomy.truckList.push_back(entry);
        }
        // Pairs a catalogue id with the instance id the player owns. Leaving out truck_b puts the
        // unowned truck between two owned ones, so browsing right goes from owned to locked and
        // back to owned.
        for (const auto& [id, instance] : {std::pair{"truck_a", "own-a"}, std::pair{"truck_c", "own-c"}})
            backend->pfInventory.truckList.push_back(std::make_shared<M::InventoryTruck>(id, instance, id, M::Map<M::Text>{}));
    }
    void StartMenu() {
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        ASSERT_NE(menu, nullptr);
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    // Null until StartMenu has loaded the scene.
    Jov::UIManagerMenu* menu = nullptr;
};

TEST_F(MenuShowcaseTest, TheArrowsBrowseTheCatalogueAndAnUnownedTruckIsLockedWithItsPrice) {
    StartMenu();
    EXPECT_EQ(menu->currentCarNumber, 0) << "the list starts at the truck the player drives";
    EXPECT_FALSE(menu->leftArrow->interactable());
    EXPECT_TRUE(menu->rightArrow->interactable());

    menu->rightArrow->onClick.Invoke();
    EXPECT_EQ(menu->currentCarNumber, 1);
    EXPECT_FALSE(menu->leftArrow->interactable()) << "both arrows wait for the truck to load";
    EXPECT_FALSE(menu->rightArrow->interactable());
    EXPECT_TRUE(menu->carLoadingPanel->activeSelf());
    EXPECT_EQ(spawner->stii, "truck_b") << "an unowned truck is shown by its catalogue item id";
    EXPECT_TRUE(menu->carLockedParent->activeSelf());
    EXPECT_TRUE(menu->activeLocked);
    EXPECT_FALSE(menu->boughtCarDelay);
    // The lock panel is switched on at once but starts transparent; the check 0.6 s later finds it
    // fully opaque.
    EXPECT_EQ(menu->carLockedParent->Get<engine::PanelGroup>()->opacity(), 0.f);
    EXPECT_FLOAT_EQ(menu->carButtons->opacity(), 0.2f);
    EXPECT_FALSE(menu->driveButton->interactable());
    EXPECT_EQ(menu->carPriceText->text(), "45,000");
    StepSeconds(0.6);
    EXPECT_EQ(menu->carLockedParent->Get<engine::PanelGroup>()->opacity(), 1.f) << "the lock fades in";

    // Called by hand to stand for the end of the truck's loading. Index 1 of 0 to 2 has a
    // neighbour on both sides, so both arrows come back.
    menu->CarLoadFinished();
    EXPECT_TRUE(menu->leftArrow->interactable());
    EXPECT_TRUE(menu->rightArrow->interactable());
    EXPECT_FALSE(menu->carLoadingPanel->activeSelf());

    menu->rightArrow->onClick.Invoke();
    menu->CarLoadFinished();
    EXPECT_EQ(spawner->stii, "own-c") << "an owned truck is shown by its instance id";
    EXPECT_FALSE(menu->carLockedParent->activeSelf());
    EXPECT_TRUE(menu->boughtCarDelay);
    EXPECT_FLOAT_EQ(menu->carButtons->opacity(), 1.f);
    EXPECT_TRUE(menu->driveButton->interactable());
    EXPECT_TRUE(menu->leftArrow->interactable());
    EXPECT_FALSE(menu->rightArrow->interactable()) << "the last truck";
}

TEST_F(MenuShowcaseTest, AnEmptyCatalogueShowsNoTruckAndLeavesBothArrowsOff) {
    // Has to come before StartMenu, so that the menu never sees a truck. The inventory still lists
    // two owned trucks, which must not bring one up.
    backend->pfEconomy.truckList.clear();
    StartMenu();
    EXPECT_FALSE(menu->leftArrow->interactable());
    EXPECT_FALSE(menu->rightArrow->interactable());
    // Calls the handler directly, since the arrow is off. The index must stay at 0 and no loading
    // panel may be left waiting for a truck.
    menu->OnRightArrow();
    EXPECT_EQ(menu->currentCarNumber, 0);
    EXPECT_FALSE(menu->carLoadingPanel->activeSelf());
}

TEST_F(MenuShowcaseTest, TheRecordCardsShowZeroWithoutRecordsAndTheSpeedInMiles) {
    StartMenu();
    // Moves time on before reading, so the waits add up: the readings fall at 0.1, 2.7, 5.2, 7.7,
    // 10.2 and 12.7 s. Cards change about every 2.5 s, and the slightly longer second wait keeps
    // the readings just past a change.
    const auto cardAfter = [this](double seconds) {
        StepSeconds(seconds);
        return menu->drivebuttonText1->text() + " " + menu->drivebuttonText2->text();
    };
    // The comma goes in after two digits, as in 12345 to "12,345", so this expects a five-digit
    // player count.
    EXPECT_EQ(cardAfter(0.1), "ONLINE PLAYERS " + std::to_string(menu->randomPlayerCount).insert(2, ","));
    EXPECT_EQ(cardAfter(2.6), "SPEED RECORD 0KMH");
    EXPECT_EQ(cardAfter(2.5), "BEST DRIFT 0M");
    EXPECT_EQ(cardAfter(2.5), "BEST JUMP 0M");

    // Created this late because the zero readings above need a profile without any game record.
    backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
    backend->pfProfile.profileGame->playerPrefsData = std::make_shared<M::PlayerPrefsData>();
    // With the multiplier set below, 100 becomes 100 * 0.62 = 62 on the card.
    backend->pfProfile.profileGame->playerPrefsData->SpeedRecord = 100;
    menu->mileMultiplier = 0.62f;
    menu->currentUnitName = "MPH";
    // The fourth change brings the first card round again. Comparing six characters leaves the
    // player count out of it.
    EXPECT_EQ(cardAfter(2.5).substr(0, 6), "ONLINE");
    EXPECT_EQ(cardAfter(2.5), "SPEED RECORD 62MPH");
}

TEST_F(MenuShowcaseTest, TheBloomFlashNeedsThePostEffectAndEndsWithBloomOff) {
    StartMenu();
    menu->BloomEffect();  // no camera manager: nothing happens
    engine::GameObject* cameraObject = NewObject("MainCamera");
    auto* cameras = NewObject("Cameras")->Add<Jov::CameraManager>();
    cameras->mainCamera = cameraObject->Add<engine::Camera>();
    // The effect sits on the same object as the camera given to the camera manager, which is where
    // this second flash finds it.
    auto* grading = cameraObject->Add<platform::postfx::PostEffect>();
    menu->BloomEffect();
    EXPECT_TRUE(grading->bloom);
    EXPECT_FLOAT_EQ(grading->bloomIntensity, 1.5f);
    // 17 steps of 0.04 s come to at least 0.68 s, so the flash is still running at 0.3 s and has
    // ended by 1 s.
    StepSeconds(0.3);
    EXPECT_TRUE(grading->bloom);
    StepSeconds(0.7);  // 17 steps of 0.04 s, each ending on a whole frame
    EXPECT_FALSE(grading->bloom);
    EXPECT_FLOAT_EQ(grading->bloomThreshold, 1.f);
    EXPECT_FLOAT_EQ(grading->bloomIntensity, 0.5f);
}

TEST_F(MenuShowcaseTest, OpeningTheDrivePanelTwiceKeepsTheButtonsFirstRestingPlaces) {
    StartMenu();
    auto* place = menu->freeroamButton->gameObject().Get<engine::RectTransform>();
    // Read before the first opening, while the button has not been moved yet.
    const float rest = place->anchorOffset().x;
    menu->DriveButtonCarSelect();
    EXPECT_EQ(menu->lastPanel, "drivePanel");
    EXPECT_EQ(place->anchorOffset().x, rest + 400);
    menu->DrivePanelBackButton();
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    // No time has passed since the first opening set the button 400 to the right. Taking the
    // resting place afresh here could store rest + 400, and the button would then settle in the
    // wrong spot.
    menu->DriveButtonCarSelect();
    StepSeconds(1.2);
    EXPECT_FLOAT_EQ(place->anchorOffset().x, rest);
    EXPECT_FLOAT_EQ(menu->driveButtonPosX, rest);
}

}  // namespace menu_showcase_test
