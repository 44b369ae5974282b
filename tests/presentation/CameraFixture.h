/*
 * Builds the scene that the camera tests drive in and offers the steps to get there. The
 * constructor registers the rig template, wires the managers, cameras and HUD under their objects
 * and runs a frame. Tests then load the game scene, spawn a truck and board it, either one by one
 * or through StartDrive. These steps work by raising the game's own events, so the camera manager
 * reacts as it would in play. A recorder notes the mode at each camera change for tests to
 * compare.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/PrefManager.h"
#include "engine/CopyFields.h"
#include "gameplay/CharacterManager.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/FreeLookCamera.h"
#include "platform/camerarig/VirtualCamera.h"
#include "presentation/CameraManager.h"
#include "presentation/CameraProperties.h"
#include "presentation/ChaseCamera.h"
#include "presentation/QualityManager.h"
#include "support/EngineTest.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneType.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace camera_testing {

// The driving mode each UIGamePlay.ChangedCamera found, with the game time it came at.
class ChangedCameraRecorder : public engine::Component {
public:
    // Filled together, so the same index in both lists belongs to the same event.
    std::vector<Jov::JovCameraTypeGame> modes;
    std::vector<double> times;
    // Subscribed only while enabled; the matching removal below keeps the event from calling a
    // recorder that is switched off.
    void OnEnabled() override { Jov::Events::UIGamePlay::ChangedCamera += {this, &ChangedCameraRecorder::Note}; }
    void OnDisabled() override { Jov::Events::UIGamePlay::ChangedCamera -= {this, &ChangedCameraRecorder::Note}; }
    void Note() {
        // Asks the manager during the event, so it records the mode a listener would see at that
        // moment, not the one finally reached.
        modes.push_back(Jov::CameraManager::Instance->ActiveCameraTypeGame());
        times.push_back(engine::Time::gameTime());
    }
    ENGINE_COPYABLE(engine::Component);
};

// The game scene as the drive sees it: the persistent root with the spawner, the quality level and the camera
// manager with its main camera (brain and chase camera on it), the on-foot manager that switches the main camera
// back on once the driver has boarded, the HUD with its right-mirror view, and trucks
// whose template carries a camera rig.
class CameraFixture : public testing_support::EngineTest {
protected:
    // The key under which the rig is registered and later loaded for each truck; both sides have
    // to use the same one.
    static constexpr const char* kRigPath = "CameraTest/Rig";
    static constexpr float kTruckDistanceOffset = 1;
    static constexpr float kTruckHeightOffset = 0.5f;

    CameraFixture() {
        // Comes first because the trucks load the template by its path.
        RegisterRig();
        engine::GameObject* root = NewObject("GameManager");
        // Keeps the managers alive through scene loads, as the tests hold plain pointers to them.
        engine::World::KeepAcrossLoads(root);
        root->Add<Jov::PrefManager>();
        root->Add<Jov::CharacterManager>();
        quality = root->Add<Jov::QualityManager>();
        spawner = root->Add<Jov::SpawnManager>();
        cameras = root->Add<Jov::CameraManager>();
        engine::GameObject* mainObject = engine::GameObject::Create("MainCamera", root);
        // The manager's cameras, fade panel and tween target are all assigned before the Step at
        // the end, so its first frame finds them in place.
        cameras->mainCamera = mainObject->Add<engine::Camera>();
        brain = mainObject->Add<platform::camerarig::CameraBrain>();
        chase = mainObject->Add<Jov::ChaseCamera>();
        // The chase camera starts switched off, so a test that finds it enabled knows that
        // something turned it on.
        chase->setEnabled(false);
        cameras->connectorCamera = engine::GameObject::Create("ConnectorCamera", root)->Add<engine::Camera>();
        cameras->FadePanel = engine::GameObject::Create("FadePanel", root)->Add<engine::PanelGroup>();
        cameras->tweenTransform = &engine::GameObject::Create("CameraTweenTarget", root)->transform();
        BuildHud();
        recorder = NewObject("Listener")->Add<ChangedCameraRecorder>();
        // Gives the new components their first frame before a test body begins.
        Step();
    }
    // Tests may stop or slow the time, which is global and outlives the fixture.
    ~CameraFixture() override { engine::Time::setTimeScale(1); }

    static void RegisterRig() {
        // The function is the template's recipe: it builds a rig and returns its root, with the
        // cameras as named children and the properties component pointing at them.
        engine::BuiltIn::RegisterTemplate(kRigPath, [] {
            using namespace platform::camerarig;
            auto* root = engine::GameObject::Create("CameraRig");
            auto* rig = root->Add<Jov::CameraProperties>();
            const auto plain = [root](const char* name) {
                return engine::GameObject::Create(name, root)->Add<VirtualCamera>();
            };
            const auto freeLook = [root](const char* name) {
                return engine::GameObject::Create(name, root)->Add<FreeLookCamera>();
            };
            rig->_freeLookCamera = freeLook("FreeLook");
            // A starting angle other than 0, so a test can tell the rig's own value from a reset
            // one.
            rig->_freeLookCamera->xAxis.value = 30;
            rig->_transposerCamera = plain("Transposer");
            rig->_insideCamera = plain("Inside");
            rig->_orbitCamera = freeLook("Orbit");
            rig->_topCamera = plain("Top");
            rig->tr_insideCamera = plain("TrailerInside");
            rig->tr_orbitCamera = freeLook("TrailerOrbit");
            // All the rig's cameras start disabled, so one that is enabled later was chosen by the
            // code under test. The cameras are gathered through their common base, which covers
            // the plain and the free-look ones alike.
            for (VirtualCameraBase* camera : root->FindAllBelow<VirtualCameraBase>(true)) camera->setEnabled(false);
            return root;
        });
    }

    void BuildHud() {
        engine::GameObject* canvas = NewObject("GamePlayCanvas");
        ui = canvas->Add<Jov::UIManagerGamePlay>();
        ui->rootCanvas = canvas->Add<engine::Canvas>();
        ui->windowButtonsParent = engine::GameObject::Create("WindowButtons", canvas);
        engine::GameObject* screen = engine::GameObject::Create("GamePlayPanel", canvas);
        hud = screen->Add<Jov::GamePlayPanel>();
        engine::GameObject* toggle = engine::GameObject::Create("RightMirrorButton", screen);
        hud->rMirrorPanelButton = toggle->Add<engine::Button>();
        mirrorToggle = toggle->Add<Jov::ButtonImageSelector>();
        // The order matters, as images are picked by index: 0 is the off picture, 1 the on
        // picture.
        for (const char* name : {"Off", "On"})
            mirrorToggle->img.push_back(engine::GameObject::Create(name, toggle)->Add<engine::Image>());
        hud->rMirrorPanel = engine::GameObject::Create("RightMirrorPanel", screen)->Add<engine::PanelGroup>();
        // The mirror view starts hidden, in line with a toggle that has not been pressed.
        hud->rMirrorPanel->setOpacity(0);
    }

    // Start and completion are separate calls, so a test can look at the state while a load is
    // still under way.
    static void StartLoad(Jov::JovSceneType type) { Jov::Events::JovScene::SceneLoadStarted.Call(type, {}); }
    static void CompleteLoad(Jov::JovSceneType type) { Jov::Events::JovScene::SceneLoadCompleted.Call(type); }
    // Raises both events back to back, with no frame between them.
    static void EnterGameScene() {
        StartLoad(Jov::JovSceneType::GameScene);
        CompleteLoad(Jov::JovSceneType::GameScene);
    }

    // A truck of that item id, made the spawner's current one; announced as the game spawner announces it.
    std::shared_ptr<Jov::TruckPool> SpawnTruck(const std::string& itemId = "truck_0", bool announce = true) {
        engine::GameObject* truck = NewObject("Truck_" + itemId);
        auto* body = truck->Add<engine::Rigidbody>();
        // There is no ground in this scene; without gravity and with a kinematic body the truck
        // stays where it was put, and camera positions can be compared with it.
        body->useGravity = false;
        body->kinematic = true;
        auto* properties = truck->Add<Jov::TruckProperties>();
        // The truck carries the template, not a finished rig; the cameras for it are made from
        // this later.
        properties->cameraPrp = engine::BuiltIn::Load<engine::Template>(kRigPath);
        properties->tpsDistanceOffset = kTruckDistanceOffset;
        properties->tpsHeightOffset = kTruckHeightOffset;
        engine::GameObject* cab = engine::GameObject::Create("Cab", truck);
        // The eye point sits below the cab, so an inside view placed on it follows the cab's
        // movement.
        properties->insideCameraTransform = &engine::GameObject::Create("Eye", cab)->transform();
        properties->rightCamera = engine::GameObject::Create("RightMirror", truck)->Add<engine::Camera>();
        properties->leftCamera = engine::GameObject::Create("LeftMirror", truck)->Add<engine::Camera>();
        auto record = std::make_shared<Jov::TruckPool>(itemId, truck->Add<Jov::VehicleController>(), properties);
        // Set before the event goes out, so listeners that ask the spawner for the current truck
        // already find this one. With announce false the truck is current but nobody has been
        // told.
        spawner->currentTruckPool = record;
        if (announce) Jov::Events::Spawn::GameTruckSpawned.Call(*record);
        return record;
    }

    // The player's truck in the game scene and the driver in it, the boarding fade over.
    std::shared_ptr<Jov::TruckPool> StartDrive() {
        // The order is that of the game: the scene first, then the truck, then the driver.
        // Boarding starts a fade, and the extra 0.2 s makes sure that it has ended before the test
        // goes on.
        EnterGameScene();
        auto truck = SpawnTruck();
        Jov::Events::GamePlay::EnteredTruck.Call();
        StepSeconds(Jov::CameraManager::kFadeSeconds + 0.2);
        return truck;
    }

    // Valid only once the camera manager has a current pool, so call it after a truck has been
    // announced; the pointers are followed unchecked.
    Jov::CameraProperties* Rig() const { return cameras->currentCameraPool->cameraProperties.get(); }

    // Plain pointers to components that belong to their game objects; the fixture fills them while
    // it is being built and does not delete them.
    Jov::QualityManager* quality = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::CameraManager* cameras = nullptr;
    platform::camerarig::CameraBrain* brain = nullptr;
    Jov::ChaseCamera* chase = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
    Jov::GamePlayPanel* hud = nullptr;
    Jov::ButtonImageSelector* mirrorToggle = nullptr;
    ChangedCameraRecorder* recorder = nullptr;
};

}  // namespace camera_testing
