/*
 * Takes the camera manager through a truck drive, scene loads and the walk away from the truck,
 * checking which camera is on, where the main camera hangs and how fade, zoom and far plane end
 * up. The tests raise game events or call the manager directly, step the engine, then read the
 * state of the fixture's shared objects. The mode cycles from TPS through Inside, Orbit and Top
 * back to TPS, so what a change does depends on the mode the earlier steps left. Delayed effects
 * are probed shortly before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "presentation/CameraFixture.h"

namespace camera_testing {
namespace {

using Jov::JovCameraTypeGame;
using Jov::JovSceneType;

class CameraManagerTest : public CameraFixture {
protected:
    // Two fingers on the camera's touch area whose distance grew by `spread` pixels this frame.
    void Pinch(float spread) {
        // Starting 3100 pixels apart keeps the distance positive for the strongest pinch used
        // here: a spread of -3000 still leaves 100 pixels, so the fingers do not cross.
        constexpr float kBefore = 3100;
        const float now = kBefore + spread;
        // The press on the area comes before the step, so that the area counts as touched when the
        // pinch is handled.
        Jov::Events::UIGamePlay::TouchedArea.Call({0, 0}, true);
        engine::Touch left;
        left.fingerId = 0;
        left.position = {500 - now / 2, 500};
        // Each finger carries half of the spread. Position minus delta then gives x = -1050 and x
        // = 2050, which is 3100 apart whatever the spread.
        left.deltaPosition = {-spread / 2, 0};
        left.phase = engine::TouchPhase::Moved;
        engine::Touch right = left;
        right.fingerId = 1;
        right.position = {500 + now / 2, 500};
        right.deltaPosition = {spread / 2, 0};
        engine::Input::Test::SetTouches({left, right});
        Step();
        // Lifts both fingers, so that later steps do not go on reading the same movement.
        engine::Input::Test::SetTouches({});
    }

    // Raises the change event until the mode matches, so the modes on the way are entered too:
    // going from TPS to Orbit passes through Inside, with its side effects. Nothing is raised if
    // the mode is already active, and a mode outside the cycle would loop forever.
    void ChangeTo(JovCameraTypeGame mode) {
        while (cameras->ActiveCameraTypeGame() != mode) Jov::Events::UIGamePlay::ChangeCamera.Call();
    }
};

TEST_F(CameraManagerTest, TheGameStartAndTheBoardingEndBehindTheTruckWithTheChaseCameraAndTheBrainOff) {
    StartDrive();
    EXPECT_EQ(cameras->ActiveCameraTypeGame(), JovCameraTypeGame::TPS);
    EXPECT_TRUE(chase->enabled());
    EXPECT_FALSE(brain->enabled());
    // Distance and height are sums of the truck's own offset and a fixed part, so a camera that
    // ignored the truck's values would fail here.
    EXPECT_FLOAT_EQ(chase->followDistance, kTruckDistanceOffset + 4.9f);
    EXPECT_FLOAT_EQ(chase->followHeight, kTruckHeightOffset + 1.55f);
    EXPECT_FLOAT_EQ(chase->lookAtOffset.y, 1.2f);
    EXPECT_TRUE(cameras->enteredTruck);
    EXPECT_EQ(cameras->mainCamera->gameObject().parent(), nullptr) << "the camera stands on its own while driving";
    StepSeconds(0.6);
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f) << "the boarding fade is over";
    EXPECT_TRUE(cameras->mainCamera->gameObject().activeSelf()) << "the boarding switched the camera back on";
}

TEST_F(CameraManagerTest, EveryChangeAnnouncesTheNewModeATenthOfASecondOfGameTimeLater) {
    StartDrive();
    recorder->modes.clear();
    // The modes are listed in cycle order, beginning with the one after TPS, where StartDrive
    // leaves the camera.
    for (JovCameraTypeGame expected :
         {JovCameraTypeGame::Inside, JovCameraTypeGame::Orbit, JovCameraTypeGame::Top, JovCameraTypeGame::TPS}) {
        Jov::Events::UIGamePlay::ChangeCamera.Call();
        // Five frames stay short of the 0.1 s delay and three more pass it, so the announcement
        // has to fall between the two checks.
        Step(5);
        EXPECT_EQ(recorder->modes.size(), 0u) << "not before 0.1 s";
        Step(3);
        ASSERT_EQ(recorder->modes.size(), 1u);
        EXPECT_EQ(recorder->modes[0], expected);
        recorder->modes.clear();
    }

    // Each mode has its own camera on.
    ChangeTo(JovCameraTypeGame::Orbit);
    EXPECT_TRUE(Rig()->_orbitCamera->enabled());
    EXPECT_TRUE(brain->enabled());
    EXPECT_FALSE(chase->enabled());
    ChangeTo(JovCameraTypeGame::Top);
    EXPECT_TRUE(Rig()->_topCamera->enabled());
    EXPECT_FALSE(Rig()->_orbitCamera->enabled());
    ChangeTo(JovCameraTypeGame::Inside);
    EXPECT_FALSE(brain->enabled());
    // While driving, the main camera has no parent. Without this check a null steerMoveParent
    // would equal a null parent and the next comparison would pass for nothing.
    ASSERT_NE(cameras->steerMoveParent.get(), nullptr);
    EXPECT_EQ(cameras->mainCamera->gameObject().parent(), cameras->steerMoveParent.get());
    EXPECT_EQ(cameras->lookAroundParent->name(), "LookAroundParent");
    EXPECT_TRUE(ui->windowButtonsParent->activeSelf()) << "the cab's window buttons show in the cab only";
}

TEST_F(CameraManagerTest, TwoChangesWithinATenthRaiseTwiceAndAPausedGameRaisesNothingUntilItResumes) {
    StartDrive();
    recorder->modes.clear();
    Jov::Events::UIGamePlay::ChangeCamera.Call();
    Step(2);
    // The first change goes to Inside and this one, two frames later, to Orbit. Each has its own
    // delay, but the mode is already Orbit when the first one runs out, so Inside is not reported.
    Jov::Events::UIGamePlay::ChangeCamera.Call();
    Step(10);
    EXPECT_EQ(recorder->modes, (std::vector{JovCameraTypeGame::Orbit, JovCameraTypeGame::Orbit}))
        << "both listeners read the mode as it is when the announcement comes";

    recorder->modes.clear();
    engine::Time::setTimeScale(0);
    Step();
    Jov::Events::UIGamePlay::ChangeCamera.Call();
    // Sixty frames are far longer than the delay at normal speed, but at time scale 0 the game
    // time it counts stands still. The change from Orbit to Top stays pending and is announced
    // once after the game resumes.
    Step(60);
    EXPECT_TRUE(recorder->modes.empty());
    engine::Time::setTimeScale(1);
    Step(10);
    EXPECT_EQ(recorder->modes, (std::vector{JovCameraTypeGame::Top}));
}

TEST_F(CameraManagerTest, PinchZoomStaysWithinEachModesLimits) {
    StartDrive();
    struct Case {
        JovCameraTypeGame mode;
        float start;
        float spread;  // pixels the fingers moved apart
        float zoom;
    };
    // Both modes zoom 0.01 per pixel: 50 pixels take Orbit from 1 to 1.5, and 10 pixels take
    // Inside from 0.5 to 0.6. A pinch of 3000 pixels would add or remove 30, so it stops at the
    // limits, -8 and 8 for Orbit, 0.18 and 0.8 for Inside.
    for (const Case& c : {Case{JovCameraTypeGame::Orbit, 0, 3000, 8}, Case{JovCameraTypeGame::Orbit, 0, -3000, -8},
                          Case{JovCameraTypeGame::Orbit, 1, 50, 1.5f}, Case{JovCameraTypeGame::Inside, 0.5f, 3000, 0.8f},
                          Case{JovCameraTypeGame::Inside, 0.5f, -3000, 0.18f},
                          Case{JovCameraTypeGame::Inside, 0.5f, 10, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " " << c.spread);
        ChangeTo(c.mode);
        const bool inside = c.mode == JovCameraTypeGame::Inside;
        // The casts give both branches one base type, so the same pointer serves either mode.
        platform::camerarig::VirtualCameraBase* camera =
            inside ? static_cast<platform::camerarig::VirtualCameraBase*>(Rig()->_insideCamera.get())
                   : static_cast<platform::camerarig::VirtualCameraBase*>(Rig()->_orbitCamera.get());
        platform::camerarig::VirtualCameraBase* twin =
            inside ? static_cast<platform::camerarig::VirtualCameraBase*>(Rig()->tr_insideCamera.get())
                   : static_cast<platform::camerarig::VirtualCameraBase*>(Rig()->tr_orbitCamera.get());
        // The start value is set after ChangeTo because entering the cab resets the inside zoom to
        // 0 and would wipe it.
        camera->cameraOffset.z = c.start;
        twin->cameraOffset.z = c.start;
        Pinch(c.spread);
        EXPECT_NEAR(camera->cameraOffset.z, c.zoom, 1e-4f);
        EXPECT_NEAR(twin->cameraOffset.z, c.zoom, 1e-4f) << "the trailer twin zooms with it";
    }
}

TEST_F(CameraManagerTest, EnteringTheCabResetsTheZoomAndClosesTheRightMirrorLeavingItHidesTheToggle) {
    StartDrive();
    Rig()->_insideCamera->cameraOffset.z = 0.5f;
    // Opacity 1 makes the right mirror count as shown, and status 1 is the matching state of its
    // toggle.
    hud->rMirrorPanel->setOpacity(1);
    mirrorToggle->currentStatus = 1;
    ChangeTo(JovCameraTypeGame::Inside);
    EXPECT_EQ(Rig()->_insideCamera->cameraOffset.z, 0.f);
    EXPECT_EQ(hud->rMirrorPanel->opacity(), 0.f);
    EXPECT_EQ(mirrorToggle->currentStatus, 0) << "a shown mirror turns its toggle off";
    EXPECT_FALSE(hud->rMirrorPanelButton->gameObject().activeSelf());
    EXPECT_FALSE(spawner->currentTruckPool->TruckProperties->rightCamera->gameObject().activeSelf());

    // Out of the cab with the mirror closed: the toggle still goes, and stays as it was.
    hud->rMirrorPanelButton->gameObject().SetActive(true);
    // Mirror and toggle are both at 0 now. A toggle flipped without a look at the mirror would end
    // at 1 here.
    Jov::Events::UIGamePlay::ChangeCamera.Call();
    EXPECT_EQ(cameras->ActiveCameraTypeGame(), JovCameraTypeGame::Orbit);
    EXPECT_FALSE(hud->rMirrorPanelButton->gameObject().activeSelf());
    EXPECT_EQ(mirrorToggle->currentStatus, 0);
}

TEST_F(CameraManagerTest, TheFarPlaneFollowsTheQualityLevelWhenTheSettingsAreSaved) {
    // A high-end device applies every choice as it stands.
    Jov::QualityManager::jovDeviceGeneration = Jov::JovDeviceGeneration::HighEndDevice;
    // Stored before the drive starts, so the first check covers the level applied without any save
    // event.
    engine::Prefs::SetString("QualityType", "Low");
    StartDrive();
    Step();
    EXPECT_EQ(cameras->mainCamera->farClipPlane, 260.f);
    struct Case {
        const char* quality;
        float far;
    };
    // No level repeats the one before it, counting the Low from the start, so a far plane left
    // over from the previous step cannot pass.
    for (const Case& c : {Case{"Ultra", 500}, Case{"Normal", 300}, Case{"High", 400}, Case{"Low", 260}}) {
        engine::Prefs::SetString("QualityType", c.quality);
        Jov::Events::UIMenu::SaveSettingsPanel.Call();
        Step();
        EXPECT_EQ(cameras->mainCamera->farClipPlane, c.far) << c.quality;
    }
}

TEST_F(CameraManagerTest, ASecondSpawnOfAnItemIdReusesItsRigAndKeepsTheFirstRecordedAxes) {
    StartDrive();
    Jov::CameraProperties* first = Rig();
    const engine::Vector2 recorded = cameras->firstFreeLookPosition;
    EXPECT_EQ(recorded.x, 30.f);
    // Differs from the recorded 30, so recording the axes a second time would show up as 99.
    first->_freeLookCamera->xAxis.value = 99;

    // Another item id brings in a second rig, so the return to truck_0 has to find the first rig
    // in the list and not just keep the current one.
    SpawnTruck("truck_1");
    Jov::CameraProperties* second = Rig();
    EXPECT_NE(second, first);
    auto again = SpawnTruck("truck_0");
    EXPECT_EQ(Rig(), first);
    EXPECT_EQ(cameras->cameraPoolList.size(), 2u);
    EXPECT_EQ(cameras->firstFreeLookPosition.x, recorded.x) << "a found rig records nothing";
    EXPECT_EQ(first->_transposerCamera->follow.get(), &again->RCC->transform()) << "bound to the new truck";
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_FALSE(second->gameObject().activeSelf()) << "only the current rig is shown";
}

TEST_F(CameraManagerTest, ASceneLoadStartTakesTheCameraBackAndForgetsTheRigsOfTheOldScene) {
    engine::GameObject* truck = &StartDrive()->RCC->gameObject();
    // In the cab the main camera hangs inside the truck, so destroying the truck would take the
    // camera along if the load did not move it first.
    ChangeTo(JovCameraTypeGame::Inside);
    // Kept here because Rig() returns null once the load has started.
    Jov::CameraProperties* oldRig = Rig();
    StartLoad(JovSceneType::MenuScene);
    EXPECT_EQ(cameras->mainCamera->gameObject().parent(), &cameras->gameObject());
    EXPECT_TRUE(cameras->cameraPoolList.empty());
    EXPECT_EQ(Rig(), nullptr);
    EXPECT_EQ(cameras->FadePanel->opacity(), 1.f);

    engine::World::Destroy(truck);
    Step();
    ASSERT_TRUE(cameras->mainCamera) << "the camera left the truck before it went";
    // Changing modes also has to work while there is no current rig.
    ChangeTo(JovCameraTypeGame::Orbit);
    EXPECT_FALSE(oldRig->_orbitCamera->enabled()) << "the old scene's rig is not reached";
}

TEST_F(CameraManagerTest, ALoadedSceneSetsTheBlendAndItsCoverComesOffOnceTheSceneIsUnderWay) {
    using platform::camerarig::BlendStyle;
    struct Case {
        JovSceneType scene;
        BlendStyle style;
        float time;
    };
    for (const Case& c : {Case{JovSceneType::GameScene, BlendStyle::EaseIn, 0.3f}, Case{JovSceneType::MenuScene, BlendStyle::Cut, 0}}) {
        StartLoad(c.scene);
        CompleteLoad(c.scene);
        EXPECT_EQ(brain->defaultBlend.style, c.style);
        EXPECT_FLOAT_EQ(brain->defaultBlend.time, c.time);
        EXPECT_EQ(cameras->currentSceneType, c.scene);
    }
    // The menu's first truck takes the load's cover away.
    EXPECT_EQ(cameras->FadePanel->opacity(), 1.f);
    // The spawn was not announced, so this direct call is what sets up the menu's camera and
    // starts lifting the cover.
    cameras->InstantiateCamera(SpawnTruck("menu_truck", /*announce=*/false));
    StepSeconds(0.6);
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);

    EnterGameScene();
    EXPECT_EQ(ui->rootCanvas->sortOrder(), -4) << "behind the start-up cover while the scene settles";
    cameras->FadeWaitUntilLoad();
    // The cover goes about one second after the call: 0.9 s is too early and 1.1 s is past it.
    StepSeconds(0.9);
    EXPECT_EQ(ui->rootCanvas->sortOrder(), -4);
    EXPECT_GT(cameras->FadePanel->opacity(), 0.f);
    StepSeconds(0.2);
    EXPECT_EQ(ui->rootCanvas->sortOrder(), 0);
    EXPECT_EQ(cameras->FadePanel->opacity(), 0.f);
}

TEST_F(CameraManagerTest, LeavingTheTruckPutsTheCameraOnTheWalkingCharacterAfterTheFade) {
    StartDrive();
    engine::GameObject* character = NewObject("Character");
    auto* item = character->Add<Jov::CharacterItem>();
    item->characterCamera = engine::GameObject::Create("CharacterCamera", character);
    engine::GameObject* aim = engine::GameObject::Create("AimCamera", item->characterCamera.get());
    Jov::CharacterManager::Instance->currentCharacter = item;
    spawner->currentCharacterPool = std::make_shared<Jov::CharacterPool>("character_0", item);

    Jov::Events::GamePlay::ExitedTruck.Call();
    // The aim camera goes off within the event itself, before any frame has run, while the
    // hand-over to the character waits for the fade.
    EXPECT_FALSE(aim->activeSelf());
    StepSeconds(0.3);
    EXPECT_TRUE(cameras->enteredTruck) << "still in the truck while the view fades out";
    StepSeconds(0.3);
    EXPECT_FALSE(cameras->enteredTruck);
    EXPECT_FALSE(chase->enabled());
    EXPECT_TRUE(brain->enabled());
    engine::GameObject& camera = cameras->mainCamera->gameObject();
    EXPECT_EQ(camera.parent(), item->characterCamera.get());
    EXPECT_TRUE(camera.activeSelf());
    // A zero local position puts the camera exactly on its new parent, with no offset carried over
    // from the truck.
    EXPECT_EQ(camera.transform().localPosition(), engine::Vector3::zero());
}

}  // namespace
}  // namespace camera_testing
