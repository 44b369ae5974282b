/*
 * Checks the free-drive map: the pop-up over a tapped city, the requests its buttons send, and how
 * the map is laid out when shown. DriveRequests records the outgoing events in order, while the
 * fixture sets up a fixed screen and map camera so that world positions turn into known screen
 * offsets. A city tap is raised as an event with the marker's transform, which opens the pop-up,
 * and its accept button then sends a different set of requests depending on the profile's game
 * state. The derived fixture adds the player's marker and resets the map panel's static state
 * around each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "models/json/ModelEnum.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGame.h"
#include "presentation/CameraManager.h"
#include "content/scenes/TravelScreens.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/PanelActivator.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"
#include "ui/menu/FreeDrivePanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace free_drive_panel_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using testing_support::Tap;
using engine::PanelGroup;
using engine::Vector2;
using engine::Vector3;

// The requests the free-drive map sends, in order.
class DriveRequests : public engine::Component {
public:
    // One entry for each request, in order of arrival. Tests compare the whole list, so an extra
    // or repeated request fails as well as a missing one.
    std::vector<std::string> calls;
    M::MissionData selected;

    void OnEnabled() override {
        namespace Menu = Jov::Events::UIMenu;
        hooks.AddLinked(this, Menu::FreeTravel, [this](M::CityType city) { calls.push_back("FreeTravel " + Name(city)); });
        hooks.AddLinked(this, Menu::SelectFreeDrive, [this](M::MissionData& drive) {
            // The handler receives a reference, so the drive is copied here for the field checks
            // made after the tap.
            selected = drive;
            calls.push_back("SelectFreeDrive");
        });
        hooks.AddLinked(this, Menu::StartFreeDrive, [this] { calls.push_back("StartFreeDrive"); });
        hooks.AddLinked(this, Menu::ShowFastTravelAbortMissionPopUpPanel, [this] { calls.push_back("AbortPopUp"); });
        hooks.AddLinked(this, Menu::ShowGameTypeSelectionPanel, [this] { calls.push_back("GameTypes"); });
        hooks.AddLinked(this, Menu::ShowMainMenuPanel, [this] { calls.push_back("MainMenu"); });
    }
    void OnDisabled() override { hooks.RemoveAll(); }
    static std::string Name(M::CityType city) { return std::string(M::ModelEnum::Name(city)); }

private:
    Jov::EventHooks hooks;
};

// The menu's free-drive map as the menu scene builds it, shown, over a map camera that looks straight down from
// 400 m, 100 m from its centre to the top edge of a 1920 x 1080 screen: 5.4 pixels a metre.
class FreeDrivePanelTest : public testing_support::EngineTest {
protected:
    // The screen size is fixed first and the managers and camera are made before the scene loads,
    // so the map panel finds them when it starts. Menu pointers are taken only after the load.
    FreeDrivePanelTest() {
        engine::App::Test::SetScreen(1920, 1080);
        GameObject* root = NewObject("Managers");
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
        cameras = root->Add<Jov::CameraManager>();
        requests = root->Add<DriveRequests>();
        camera = NewObject("MinimapWorldCamera")->Add<engine::Camera>();
        // The camera is an object of its own, not part of the managers' object, so it needs its
        // own call to survive the scene load.
        engine::World::KeepAcrossLoads(&camera->gameObject());
        camera->orthographic = true;
        camera->orthographicSize = 100;
        // A pitch of 90 degrees turns the view straight down, so world x runs to the right on the
        // screen and world z runs up it. The height does not affect the scale of an orthographic
        // camera.
        camera->transform().SetPositionAndRotation({0, 400, 0}, engine::Quaternion::Euler(90, 0, 0));
        cameras->minimapWorldCamera = camera;

        LoadScene("TravelScreens", menu_canvas_testing::MenuPagesScene(content::BuildMenuTravelScreens));
        menu = Jov::UIManagerMenu::Instance.get();
        mainMenu = Jov::MainMenuPanel::Instance.get();
        // The showcase's drive panel, which the map's buttons put away.
        menu->drivePanel = NewObject("DrivePanel");
        screen = &menu->FreeDrivePanel->gameObject();
        panel = screen->Get<Jov::FreeDrivePanel>();
        popup = panel->freeTravelPopup->gameObject().Get<Jov::FreeDriveFastTravelPanelGarage>();
        // Shows the page through its group, so that it is visible and takes input before a test
        // taps anything on it.
        Jov::PanelActivator::ActivePanel(menu->FreeDrivePanel);
        marker = NewObject("ParisMarker");
        marker->transform().setPosition({50, 0, 20});
        Step();
    }

    // The offset is measured from the centre of the screen: a marker right under the camera gives
    // (0, 0).
    Vector2 PopupAt() const { return panel->freeTravelPopup->gameObject().Get<engine::RectTransform>()->anchorOffset(); }
    // All three conditions are needed: a pop-up that is opaque but takes no input, or lets taps
    // through to the map, does not count as shown.
    bool PopupShown() const {
        const PanelGroup& group = *panel->freeTravelPopup;
        return group.opacity() >= 1 && group.interactable() && group.blocksInput();
    }
    // Reads only x, which is enough to tell that the opening animation has brought the body to its
    // full size.
    float BodyScale() const { return panel->freeTravelPopup->gameObject().ChildNamed("Body")->transform().localScale().x; }
    // Raises the city event directly instead of tapping the marker. It passes the marker's
    // transform, which gives the pop-up a position to follow.
    void TapParis() { Jov::Events::UIMenu::FreeTravelSet.Call(M::CityType::Paris, &marker->transform()); }

    Jov::PlayFabManager* backend = nullptr;
    Jov::CameraManager* cameras = nullptr;
    DriveRequests* requests = nullptr;
    engine::Camera* camera = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
    GameObject* screen = nullptr;
    Jov::FreeDrivePanel* panel = nullptr;
    Jov::FreeDriveFastTravelPanelGarage* popup = nullptr;
    GameObject* marker = nullptr;
};

TEST_F(FreeDrivePanelTest, ACityTapOpensThePopUpOverItsMarkerAndThePopUpFollowsTheMapCamera) {
    TapParis();
    EXPECT_TRUE(PopupShown());
    EXPECT_EQ(popup->freeTravelCity, M::CityType::Paris);
    // At 5.4 pixels a metre, 50 m to the right gives 50 x 5.4 = 270 and 20 m up gives 20 x 5.4 =
    // 108.
    EXPECT_NEAR(PopupAt().x, 270, 0.5f) << "50 m right of the centre";
    EXPECT_NEAR(PopupAt().y, 108, 0.5f) << "20 m up the map";

    // Moves the camera right above the marker without raising the event again, so the pop-up
    // reaches the centre only if it updates its position by itself.
    camera->transform().setPosition({50, 400, 20});
    Step();
    EXPECT_NEAR(PopupAt().x, 0, 0.5f);
    EXPECT_NEAR(PopupAt().y, 0, 0.5f);
    StepSeconds(0.5);
    EXPECT_NEAR(BodyScale(), 1, 1e-3f) << "the opening animation played";
}

TEST_F(FreeDrivePanelTest, AcceptOutsideADriveStartsAFreeDriveFromTheCityInOrderAndHidesThePopUp) {
    TapParis();
    ASSERT_TRUE(Tap(popup->acceptButton));
    // The order is part of the contract: the travel request first, then the chosen drive, and the
    // start last.
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"FreeTravel Paris", "SelectFreeDrive", "StartFreeDrive"}));
    // Only two fields are set. The rest keep the defaults of a new MissionData, so the mission and
    // truck ids are compared with whatever those defaults are.
    M::MissionData expected;
    expected.FromTargetType = M::FromTargetType::FreeDrive;
    expected.FromCity = M::CityType::Paris;
    const M::MissionData& drive = requests->selected;
    EXPECT_EQ(drive.MissionId, expected.MissionId);
    EXPECT_EQ(drive.TruckItemId, expected.TruckItemId);
    EXPECT_EQ(drive.FromTargetType, expected.FromTargetType);
    EXPECT_EQ(drive.FromCity, expected.FromCity);
    EXPECT_EQ(drive.TargetCity, M::CityType::None);
    EXPECT_EQ(drive.FromVillage, M::VillageType::None);
    EXPECT_EQ(drive.TargetVillage, M::VillageType::None);
    EXPECT_EQ(drive.DistanceMeter, 0);
    EXPECT_EQ(drive.WeatherCondition, M::WeatherCondition::None);
    EXPECT_FALSE(PopupShown());
}

TEST_F(FreeDrivePanelTest, AcceptDuringADriveOnlyAsksToGiveItUp) {
    // The state is set before the tap, and the exact list below then rules out any of the three
    // requests that accepting normally sends.
    backend->pfProfile.profileGame->ProfileGameState = M::ProfileGameState::InGame;
    TapParis();
    ASSERT_TRUE(Tap(popup->acceptButton));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"AbortPopUp"}));
    EXPECT_FALSE(PopupShown());
}

TEST_F(FreeDrivePanelTest, APopUpWithoutAcceptButtonOpensAndAnimatesButStartsNothing) {
    // The button is destroyed and a frame is run before the city tap, so the pop-up opens with the
    // button already gone.
    engine::World::Destroy(&popup->acceptButton->gameObject());
    Step();
    TapParis();
    StepSeconds(0.5);
    EXPECT_TRUE(PopupShown());
    EXPECT_NEAR(BodyScale(), 1, 1e-3f);
    EXPECT_TRUE(requests->calls.empty());
}

TEST_F(FreeDrivePanelTest, BackAndContinueRunOnceAClickAfterTheMapIsOpenedAgain) {
    // Switching the screen off and on runs its enabling code a second time. If click handlers
    // piled up, one tap on back would record "MainMenu" twice.
    screen->SetActive(false);
    screen->SetActive(true);
    ASSERT_TRUE(Tap(panel->backButton));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"MainMenu"}));
    EXPECT_FALSE(menu->drivePanel->activeSelf());
    // The back button has just put the drive panel away, so it is switched on again to show that
    // the continue button hides it too.
    menu->drivePanel->SetActive(true);
    ASSERT_TRUE(Tap(panel->continueButton));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"MainMenu", "GameTypes"}));
    EXPECT_FALSE(menu->drivePanel->activeSelf());
}

TEST_F(FreeDrivePanelTest, TheContinueButtonComesBackWithTheFreeTravelAnswerOrAClosedFastTravelPopUp) {
    // Every lambda has its own type, so the plus sign turns both into plain function pointers,
    // which gives the list a single element type.
    for (const auto& raise : {+[] { Jov::Events::PlayFab::OnFreeTravel.Call(); },
                              +[] { Jov::Events::UICommon::CloseFastTravelPopUp.Call(); }}) {
        // The button is hidden again on each turn, so the second event has to bring it back by
        // itself.
        panel->continueButton->gameObject().SetActive(false);
        raise();
        EXPECT_TRUE(panel->continueButton->gameObject().activeSelf());
    }
}

// The map laid out for a free drive, with the map camera placed over the player's marker.
class FreeDriveMapTest : public FreeDrivePanelTest {
protected:
    // Runs after the base fixture has built the panel. The map is cleared first, because its state
    // is static and could come from an earlier test.
    FreeDriveMapTest() {
        Jov::MapPanel::ClearMap();
        map = panel->mapPanel.get();
        player = NewObject("PlayerMarker");
        Jov::MapPanel::tmpCharacterOBj = player;
        Step();
    }
    // Puts back the static members this fixture touches. They outlive the fixture, so a later test
    // would otherwise start with this player marker and camera mode.
    ~FreeDriveMapTest() override {
        Jov::MapPanel::ClearMap();
        Jov::MapPanel::tmpCharacterOBj.reset();
        Jov::MapPanel::jovMiniMapCameraType = Jov::JovMiniMapCameraType::None;
    }
    // The values are copied right after the event, so the first layout stays intact when the
    // second call moves the same camera and marker.
    struct Layout {
        Vector3 camera;
        Vector3 marker;
        Jov::JovMiniMapCameraType mode;
    };
    // Puts the camera, the marker and the current panel out of place before raising the event.
    // Without that, the second call would pass just by keeping what the first one had set.
    Layout Prepared(bool driveButtonClicked) {
        camera->transform().setPosition({-999, 5, 999});
        player->transform().setPosition({123, 0, 456});
        mainMenu->currentPanel = Jov::MainMenuPanel::kMainMenu;
        Jov::Events::UIMenu::ShowFreeDrivePanel.Call(driveButtonClicked);
        // Checked inside the helper, so it holds for both values of the argument.
        EXPECT_EQ(mainMenu->currentPanel, "gameModes");
        return {camera->transform().position(), player->transform().position(), Jov::MapPanel::jovMiniMapCameraType};
    }

    Jov::MapPanel* map = nullptr;
    GameObject* player = nullptr;
};

TEST_F(FreeDriveMapTest, ShowingTheMapWithFalsePreparesItExactlyAsTrue) {
    const Layout fromTrue = Prepared(true);
    const Layout fromFalse = Prepared(false);
    EXPECT_EQ(fromTrue.mode, Jov::JovMiniMapCameraType::MiniMapMenu);
    EXPECT_EQ(fromFalse.mode, fromTrue.mode);
    EXPECT_EQ(fromFalse.camera, fromTrue.camera);
    EXPECT_EQ(fromFalse.marker, fromTrue.marker);
    // Equal results alone prove little: if neither call moved the camera, both layouts would hold
    // (-999, 5, 999) and still match.
    EXPECT_NE(fromTrue.camera, (Vector3{-999, 5, 999})) << "the map camera was placed";
}

}  // namespace free_drive_panel_test
