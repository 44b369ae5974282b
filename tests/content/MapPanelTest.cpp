/*
 * Drives the full-map screen through game events, button taps and direct calls, then checks the
 * map camera, the truck's physics state, the icon lists and the events sent back. The fixture
 * builds kept-alive managers first and loads the map scene over them, so a test starts from a
 * panel that has already run one frame. Control mostly runs from an event to the panel's handler,
 * and from there to a changed field or an outgoing event that the recorder counts. The icon lists
 * and the camera mode are static members of the panel, so they are reset around each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/ServiceLocator.h"
#include "engine/CopyFields.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavigationManager.h"
#include "presentation/MinimapCameraController.h"
#include "models/content/ContentExploredMapRule.h"
#include "presentation/LineRendererPositionChanger.h"
#include "presentation/MapItemTracker.h"
#include "content/scenes/GameSceneMap.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/PanelActivator.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/MapItemComponent.h"
#include "ui/gameplay/MapPanel.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/TruckPool.h"

namespace map_panel_test {

using Jov::JovMiniMapCameraType;
using Jov::JovSceneType;
using Jov::MapPanel;
using engine::GameObject;
using testing_support::Tap;
using engine::Vector3;

// What the map screen tells the rest of the game, counted by event.
class MapEventRecorder : public engine::Component {
public:
    // The counters run from the fixture's construction and are not reset, so a test that expects
    // an absolute number also proves that set-up raised none of these events.
    int gamePlayPanels = 0;
    int characterPanels = 0;
    int createProfiles = 0;
    int pauses = 0;
    int clearedFastTravelMaps = 0;
    std::vector<JovMiniMapCameraType> cameraChanges;
    // Start and end of each announced route, in the order the events came.
    std::vector<std::pair<Vector3, Vector3>> routes;

    // Each subscription pairs this object with one method. OnDisabled must remove the same pairs,
    // or an event would still call into a recorder that is switched off.
    void OnEnabled() override {
        Jov::Events::UIGamePlay::ShowGamePlayPanel += {this, &MapEventRecorder::GamePlay};
        Jov::Events::UIGamePlay::ShowCharacterPanel += {this, &MapEventRecorder::Character};
        Jov::Events::UIInitialize::CreateProfile += {this, &MapEventRecorder::CreateProfile};
        Jov::Events::UIGamePlay::PauseGame += {this, &MapEventRecorder::Pause};
        Jov::Events::UIMenu::ClearFastTraveMap += {this, &MapEventRecorder::ClearFastTravel};
        Jov::Events::GamePlay::MinimapCameraChanged += {this, &MapEventRecorder::CameraChanged};
        Jov::Events::GamePlay::LineRendererPathCompleted += {this, &MapEventRecorder::Route};
    }
    void OnDisabled() override {
        Jov::Events::UIGamePlay::ShowGamePlayPanel -= {this, &MapEventRecorder::GamePlay};
        Jov::Events::UIGamePlay::ShowCharacterPanel -= {this, &MapEventRecorder::Character};
        Jov::Events::UIInitialize::CreateProfile -= {this, &MapEventRecorder::CreateProfile};
        Jov::Events::UIGamePlay::PauseGame -= {this, &MapEventRecorder::Pause};
        Jov::Events::UIMenu::ClearFastTraveMap -= {this, &MapEventRecorder::ClearFastTravel};
        Jov::Events::GamePlay::MinimapCameraChanged -= {this, &MapEventRecorder::CameraChanged};
        Jov::Events::GamePlay::LineRendererPathCompleted -= {this, &MapEventRecorder::Route};
    }
    void GamePlay() { ++gamePlayPanels; }
    void Character() { ++characterPanels; }
    void CreateProfile() { ++createProfiles; }
    void Pause() { ++pauses; }
    void ClearFastTravel() { ++clearedFastTravelMaps; }
    void CameraChanged(JovMiniMapCameraType mode) { cameraChanges.push_back(mode); }
    void Route(Vector3 start, Vector3 end) { routes.emplace_back(start, end); }
    ENGINE_COPYABLE(engine::Component);
};

// The full map as the game scene builds it (the screen with its buttons, the map world with its markers, road
// layers and icons) over the managers the map reads (scene loader, world streaming, gameplay, navigation with
// its route line on the map transform) and the camera manager's map camera.
class MapPanelTest : public testing_support::EngineTest {
protected:
    // World units to map units: a world x of 27672 becomes 27.672 before the offsets are added.
    static constexpr float kScale = 0.001f;

    // The order matters: static lists are emptied, managers and camera are made and marked to
    // survive loading, and the map scene comes last because its panel works against those
    // managers.
    MapPanelTest() {
        ClearRegistries();
        GameObject* root = NewObject("Managers");
        engine::World::KeepAcrossLoads(root);
        scenes = root->Add<Jov::JovSceneManager>();
        // Set before the panel exists, because what the continue button does and how wide the
        // route line is drawn both depend on the current scene type.
        scenes->currentSceneType = JovSceneType::GameScene;
        world = root->Add<Jov::MapLoadingManager>();
        gameplay = root->Add<Jov::GameplayManager>();
        auto* navigation = root->Add<Jov::NavigationManager>();
        recorder = root->Add<MapEventRecorder>();

        // The line renderer and its position changer share one object, and the navigation manager
        // gets that same line, so a route set on it is the one the changer moves onto the map.
        GameObject* route = GameObject::Create("Route", root);
        route->Add<engine::LineRenderer>();
        transform = route->Add<Jov::LineRendererPositionChanger>();
        transform->multiplierForWorldCamera = kScale;
        // The route factor and the two offsets all differ, so an expected position shows which
        // were used: {10, 0, 20} enters the route and city positions, {100, 5, 200} the camera
        // position while driving.
        transform->multiplier = 2;
        transform->additionalPosition = {10, 0, 20};
        transform->additionalPositionGamePlay = {100, 5, 200};
        navigation->lineRenderer = route->Get<engine::LineRenderer>();

        camera = NewObject("MinimapWorldCamera")->Add<engine::Camera>();
        camera->orthographic = true;

        // The camera is a root object of its own, not a child of the managers, so it needs its own
        // mark to outlive the LoadScene call below.
        engine::World::KeepAcrossLoads(&camera->gameObject());
        root->Add<Jov::CameraManager>()->minimapWorldCamera = camera;

        content::RegisterMapAssets();
        LoadScene("MapScene", [](engine::Scene& scene) {
            GameObject* canvas = scene.CreateRoot("GamePlayCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            content::BuildGameSceneMap(scene, canvas);
        });
        // Everything the tests touch in the scene is reached from the panel, so the map world and
        // the road material are the ones the panel itself works with.
        panel = engine::World::FindFirst<MapPanel>(true);
        mapWorld = panel->minimapWorldObj.get();
        roadMaterial = panel->roadMaterial.get();
        // The camera the map takes from the camera manager once it is first laid out, there from the start.
        panel->minimapWorldCamera = camera;
        // One frame runs here so that the panel's first-frame work is over before a test sends it
        // events.
        Step();
    }
    ~MapPanelTest() override { ClearRegistries(); }

    // These are static members and outlive the world of a single test. ClearMap empties the fuel
    // list but leaves the job icons alone, so that list needs its own clear.
    static void ClearRegistries() {
        MapPanel::ClearMap();
        MapPanel::jobTravelObjList.clear();
        MapPanel::jovMiniMapCameraType = JovMiniMapCameraType::None;
        MapPanel::tmpCharacterOBj.reset();
    }

    // The player's truck, announced as the spawner does (already the gameplay manager's truck), with the driver
    // in it.
    std::shared_ptr<Jov::TruckPool> SpawnTruck(Vector3 at = {}, Vector3 velocity = {}) {
        // The velocity is set before the spawn event because the panel freezes the truck inside
        // that event, and the motion to give back later has to be there by then.
        GameObject* truck = NewObject("Truck");
        truck->transform().setPosition(at);
        body = truck->Add<engine::Rigidbody>();
        body->useGravity = false;
        body->setVelocity(velocity);
        auto pool = std::make_shared<Jov::TruckPool>("truck_a", truck->Add<Jov::VehicleController>(), nullptr);
        gameplay->currentTruck = pool;
        // The spawn event comes before the entered event, so the panel knows the truck by the time
        // it hears that the driver is inside.
        Jov::Events::Spawn::GameTruckSpawned.Call(*pool);
        Jov::Events::GamePlay::EnteredTruck.Call();
        return pool;
    }

    // Held means both kinematic and fully constrained, so a false result says that at least one of
    // the two is off. It reads body, which is null until SpawnTruck has run.
    bool TruckHeld() const { return body->kinematic && body->constraints == engine::kFreezeAll; }

    // Plain pointers into objects the engine world owns. They are filled by the constructor,
    // except body, which SpawnTruck sets, and stay valid as long as those objects do.
    Jov::JovSceneManager* scenes = nullptr;
    Jov::MapLoadingManager* world = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    // The route's position changer, not an engine transform; its factors and offsets feed the
    // expected positions in the tests.
    Jov::LineRendererPositionChanger* transform = nullptr;
    MapEventRecorder* recorder = nullptr;
    engine::Camera* camera = nullptr;
    GameObject* mapWorld = nullptr;
    MapPanel* panel = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Material* roadMaterial = nullptr;
};

TEST_F(MapPanelTest, ATruckSpawnOpensTheFullMapForOneFrameAndReturnsToTheMinimapOnce) {
    // The game scene's load completion runs the set-up a second time; it must add nothing.
    Jov::Events::JovScene::SceneLoadCompleted.Call(JovSceneType::GameScene);
    // With the set-up run twice, a doubled handler would show below as a second camera change or a
    // second continue.
    ASSERT_TRUE(panel->IsListening());
    auto truck = SpawnTruck({}, {0, 0, 10});

    EXPECT_EQ(MapPanel::jovMiniMapCameraType, JovMiniMapCameraType::MiniMapOrthographic);
    EXPECT_EQ(recorder->cameraChanges, std::vector{JovMiniMapCameraType::MiniMapOrthographic});
    EXPECT_TRUE(TruckHeld()) << "the truck stands still under the full map";
    EXPECT_EQ(panel->truck.get(), truck->RCC.get());

    // The next frame runs the continue step by itself, with no tap: the mode changes, the truck is
    // let go and the saved velocity of 10 returns.
    Step();
    EXPECT_EQ(MapPanel::jovMiniMapCameraType, JovMiniMapCameraType::MiniMapGamePlay);
    EXPECT_FALSE(TruckHeld());
    EXPECT_EQ(body->velocity().z, 10) << "released with the motion it had";
    EXPECT_EQ(recorder->gamePlayPanels, 1) << "one switch back to the driving screen";
    EXPECT_EQ(recorder->characterPanels, 0) << "the driver is in the truck";
    EXPECT_EQ(recorder->clearedFastTravelMaps, 1) << "the continue button ran once";

    // A further second of frames shows that the automatic continue does not repeat while the truck
    // goes on driving.
    StepSeconds(1);
    EXPECT_EQ(recorder->gamePlayPanels, 1);
    EXPECT_EQ(MapPanel::jovMiniMapCameraType, JovMiniMapCameraType::MiniMapGamePlay);
}

// Set-up has run twice when the count of 1 is read, so the second pass did not add another
// listener. Disable must then bring it to 0, and Init must restore a single one.
TEST_F(MapPanelTest, StoppingRemovesEveryHandlerAndButtonListenerOnce) {
    Jov::Events::JovScene::SceneLoadCompleted.Call(JovSceneType::GameScene);
    EXPECT_EQ(panel->continueButton->onClick.ListenerCount(), 1u);
    panel->Disable();
    EXPECT_EQ(panel->continueButton->onClick.ListenerCount(), 0u);
    // A handler still connected would store Berlin here, so the field staying None proves that it
    // was removed.
    Jov::Events::UIInitialize::SelectFirstGarage.Call(Jov::MapPanel::CityType::Berlin);
    EXPECT_EQ(panel->firstGarageCity, Jov::MapPanel::CityType::None) << "no longer listening";
    panel->Init();
    Jov::PanelActivator::ActivePanel(panel->canvasGroup);
    // The recorder stood at 0 before this tap, so a count of 1 means that stopping and starting
    // again left one click listener, not two.
    ASSERT_TRUE(Tap(panel->continueButton));
    EXPECT_EQ(recorder->clearedFastTravelMaps, 1);
}

// The streaming part {1, 2} puts the origin at (27642, 0, -12560). The truck at (30, 0, 40) adds
// to it, giving (27672, 0, -12520), which is then scaled and offset for the camera.
TEST_F(MapPanelTest, WhileDrivingTheMinimapCameraStandsOverTheTrucksMapPosition) {
    world->currentPart = {1, 2};
    panel->additionalPositionGamePlay = {1, 2, 3};
    auto truck = SpawnTruck({30, 0, 40});
    // Two frames carry the panel past the full map that a spawn opens, so the driving camera is
    // the one in use.
    Step(2);
    ASSERT_TRUE(panel->enteredTruck);
    truck->RCC->transform().setEulerAngles({0, 45, 0});
    Step();

    EXPECT_EQ(panel->sourcePosition, (Vector3{27642, 0, -12560}));
    EXPECT_EQ(panel->totalPos, (Vector3{27672, 0, -12520}));
    // The x offset is 100 from the route transform plus 1 from the panel, y is 5 plus 2 on top of
    // 2.3, and z is 200 plus 3. The camera should stand at about (128.672, 9.3, 190.48).
    const Vector3 expected{27672 * kScale + 101, 2.3f + 7, -12520 * kScale + 203};
    const Vector3 at = camera->transform().position();
    EXPECT_NEAR(at.x, expected.x, 1e-3);
    EXPECT_NEAR(at.y, expected.y, 1e-3);
    EXPECT_NEAR(at.z, expected.z, 1e-3);
    EXPECT_NEAR(camera->transform().eulerAngles().y, 45, 1e-3) << "the minimap turns with the truck";
    // A pitch of 90 keeps the camera looking straight down while its yaw follows the truck.
    EXPECT_NEAR(camera->transform().eulerAngles().x, 90, 1e-3);

    Jov::Events::GamePlay::ExitedTruck.Call();
    EXPECT_FALSE(panel->enteredTruck);
}

// The near layer shows from a height of 90 upwards, with 90 itself included, and the far layer
// below it. Tiling is 900 divided by the height and the offset is minus half of that: at 90 the
// scale is 10 and the offset -5.
TEST_F(MapPanelTest, TheCameraHeightChoosesTheRoadLayerAndTilesTheRoad) {
    struct Row {
        float height;
        bool nearShown;
    };
    // The rows alternate between the two layers, so each call after the first must really switch
    // them; a layer left over from the row before would fail.
    for (const Row row : {Row{90, true}, Row{89.9f, false}, Row{400, true}, Row{2.3f, false}}) {
        camera->transform().setPosition({0, row.height, 0});
        panel->Zoom();
        EXPECT_EQ(panel->minimapNearRoadObj->activeSelf(), row.nearShown) << row.height;
        EXPECT_EQ(panel->minimapFarRoadObj->activeSelf(), !row.nearShown) << row.height;
        EXPECT_NEAR(roadMaterial->mainTextureScale().x, 900 / row.height, 1e-3) << row.height;
        EXPECT_NEAR(roadMaterial->mainTextureOffset().x, -450 / row.height, 1e-3) << row.height;
    }
}

TEST_F(MapPanelTest, ContinueByScene) {
    // The spawn opens the full map and lets the truck go again by itself; two frames finish that
    // before the button is pressed by hand.
    SpawnTruck();
    Step(2);

    // The start-up scene: profile creation follows only once a first-garage city is chosen; the truck is let go
    // either way.
    scenes->currentSceneType = JovSceneType::Initialize;
    const int before = recorder->createProfiles;
    // The truck is frozen again so that its release can be put down to the button and not to the
    // spawn sequence.
    gameplay->FreezeTruck();
    panel->ContinueButton();
    // No city has been chosen yet, so the press asks for no profile, though it still releases the
    // truck.
    EXPECT_EQ(recorder->createProfiles, before);
    EXPECT_FALSE(TruckHeld());
    Jov::Events::UIInitialize::SelectFirstGarage.Call(Jov::MapPanel::CityType::Berlin);
    panel->ContinueButton();
    EXPECT_EQ(recorder->createProfiles, before + 1);
    EXPECT_TRUE(log().Contains("CreateProfile"));

    // The menu scene goes back to the pause screen.
    scenes->currentSceneType = JovSceneType::MenuScene;
    panel->ContinueButton();
    // The total is 1 over the whole test, so the two presses in the start-up scene raised no pause
    // either.
    EXPECT_EQ(recorder->pauses, 1);
}

TEST_F(MapPanelTest, OpeningTheFullMapDuringADriveHoldsTheTruckUntilContinue) {
    SpawnTruck();
    Step(2);
    ASSERT_FALSE(TruckHeld());
    // Set after the spawn sequence has ended, so the 10 read at the end was stored by this second
    // hold and not by the first one.
    body->setVelocity({0, 0, 10});
    // The controller is attached before the event, so it is there to be switched on when the full
    // map opens.
    auto* minimap = camera->gameObject().Add<Jov::MinimapCameraController>();
    minimap->c = camera;
    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(true);
    EXPECT_EQ(MapPanel::jovMiniMapCameraType, JovMiniMapCameraType::MiniMapOrthographic);
    EXPECT_TRUE(TruckHeld());
    EXPECT_TRUE(minimap->minimapActive);
    Jov::PanelActivator::ActivePanel(panel->canvasGroup);  // the game's manager shows the map's screen
    ASSERT_TRUE(Tap(panel->continueButton));
    EXPECT_EQ(MapPanel::jovMiniMapCameraType, JovMiniMapCameraType::MiniMapGamePlay);
    EXPECT_FALSE(minimap->minimapActive) << "back on the drive the full map no longer holds the map camera on";
    EXPECT_FALSE(TruckHeld());
    EXPECT_EQ(body->velocity().z, 10);
}

// The lists are static and can still hold entries whose objects are gone. The destroyed icons
// stand first in their lists, so a pass has to get over them to reach the live ones.
TEST_F(MapPanelTest, RegistryPassesSkipAndDropTheIconsOfAPreviousScene) {
    const auto icon = [this](const char* name) { return GameObject::Create(name, mapWorld); };
    GameObject* deadFuel = icon("DeadFuel");
    GameObject* liveFuel = icon("Fuel");
    GameObject* deadRest = icon("DeadRest");
    GameObject* liveRest = icon("Rest");
    GameObject* job = icon("Job");
    // A Ref turns false once its object is destroyed, which the plain pointer cannot show.
    const engine::Ref<GameObject> jobRef = job;
    MapPanel::fuelObjList = {deadFuel, liveFuel};
    MapPanel::restObjList = {deadRest, liveRest};
    MapPanel::jobTravelObjList = {job};
    engine::World::Destroy(deadFuel);
    engine::World::Destroy(deadRest);
    // A frame runs after the Destroy calls, so the passes below meet entries whose objects are
    // already gone.
    Step();

    panel->zoomMultiplier = 2;
    // A constant curve makes the scale independent of where it is sampled: 3 from the curve times
    // the zoom factor 2 gives 6 on each axis.
    panel->_animationCurve = engine::Curve::Constant(0, 1000, 3);
    camera->transform().setPosition({0, 50, 0});
    // The icons take the camera's yaw of 30 so that they stay upright on the turned map.
    camera->transform().setEulerAngles({90, 30, 0});
    panel->SetIconRotation();
    panel->SetScaleIcons();
    for (GameObject* live : {liveFuel, liveRest}) {
        EXPECT_NEAR(live->transform().eulerAngles().y, 30, 1e-3) << live->name();
        EXPECT_EQ(live->transform().localScale(), (Vector3{6, 6, 6})) << live->name();
    }
    EXPECT_EQ(MapPanel::fuelObjList.size(), 1u) << "the destroyed entry is dropped";
    EXPECT_EQ(MapPanel::restObjList.size(), 1u);

    MapPanel::ClearMap();
    EXPECT_TRUE(MapPanel::fuelObjList.empty());
    EXPECT_EQ(MapPanel::jobTravelObjList.size(), 1u) << "job icons go with the next truck spawn";
    // The spawn handler destroys the job icons as well as emptying their list, and the following
    // frame lets the destruction finish before the Ref is read.
    SpawnTruck();
    Step();
    EXPECT_TRUE(MapPanel::jobTravelObjList.empty());
    EXPECT_FALSE(jobRef) << "destroyed by the spawn";
}

// Part {1, 2} and the spawn point (30, 5, 40) give the same x and z as the driving test, 27672 and
// -12520. The spawn point's height of 5 is dropped from the total.
TEST_F(MapPanelTest, ChoosingAFirstGarageCityCentresTheMapOnItsTruckSpawn) {
    using City = Jov::MapPanel::CityType;
    auto* missions = NewObject("Missions")->Add<Jov::MissionManager>();
    GameObject* spawn = NewObject("BerlinTruckSpawn");
    spawn->transform().setPosition({30, 5, 40});
    Jov::CityMissionReference berlin;
    berlin.cityType = City::Berlin;
    berlin.truckSpawnPointList = {&spawn->transform()};
    Jov::CityMissionReference paris;
    paris.cityType = City::Paris;
    missions->cityMissionReferenceList = {berlin, paris};
    world->cityReferenceList = {{City::Berlin, {1, 2}}, {City::Paris, {2, 2}}};
    panel->additionalPosition = {1, 2, 3};
    // A marker position no computed result matches, so the check after Paris, which has no spawn
    // point in its list, can tell an untouched camera from a moved one.
    camera->transform().setPosition({7, 7, 7});

    Jov::Events::UIInitialize::CitySelected.Call(City::Paris);
    EXPECT_EQ(camera->transform().position(), (Vector3{7, 7, 7})) << "a city without mission points is left alone";

    Jov::Events::UIInitialize::CitySelected.Call(City::Berlin);
    EXPECT_EQ(panel->totalPos, (Vector3{27672, 0, -12520}));
    const Vector3 at = camera->transform().position();
    // The route transform's 10 and the panel's 1 make 11, and the fixed shift of -27 leaves about
    // 11.672. Height is 85 plus the panel's 2, and z is -12.52 plus 20 plus 3, or 10.48.
    EXPECT_NEAR(at.x, 27672 * kScale + 11 - 27, 1e-3);
    EXPECT_NEAR(at.y, 85 + 2, 1e-3);
    EXPECT_NEAR(at.z, -12520 * kScale + 23, 1e-3);
    EXPECT_EQ(panel->cameraPos, at);
}

// A ratio with nothing to divide by must still give a readable figure, so the text is checked as a
// whole, with its one decimal and percent sign.
TEST_F(MapPanelTest, ExploredTextWithoutARuleTotalIsZero) {
    auto* backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
    backend->pfContent.contentExploredMapRule = std::make_shared<MAVO3::Server::Domain::Models::ContentExploredMapRule>();
    Jov::Events::UIGamePlay::ShowMiniMapPanel.Call(false);
    EXPECT_EQ(panel->exploredRatioText->text(), "0.0%");
    EXPECT_FALSE(panel->onGamepPlay);
}

TEST_F(MapPanelTest, AFingerHeldAwayFromWhereItWentDownKeepsPanningTheFullMap) {
    // The mode is set directly, without the opening event, so no truck is needed for this test.
    MapPanel::jovMiniMapCameraType = JovMiniMapCameraType::MiniMapOrthographic;
    engine::PointerData down;
    down.position = {500, 300};
    panel->OnPointerDown(down);
    // The finger is 100 to the right of where it went down and reports itself as stationary. The
    // pan must therefore come from the distance to the down point, not from movement since the
    // last frame.
    engine::Input::Test::SetTouches({engine::Touch{0, {600, 300}, {}, engine::TouchPhase::Stationary}});
    camera->transform().setPosition({0, 100, 0});
    Step();
    const float first = camera->transform().position().x;
    Step();
    // Each frame adds the same step against the finger, -100 divided by kDragDivisor, so two
    // frames give twice the first value.
    EXPECT_NEAR(first, -100 / MapPanel::kDragDivisor, 1e-4);
    EXPECT_NEAR(camera->transform().position().x, 2 * first, 1e-4) << "it moves again with the finger held still";
    // Lifting the finger ends the pan: a further frame leaves the camera where the second one put
    // it.
    panel->OnPointerUp(down);
    engine::Input::Test::SetTouches({});
    Step();
    EXPECT_NEAR(camera->transform().position().x, 2 * first, 1e-4);
}

// Each point is multiplied by 2 and shifted by {10, 0, 20}: (1, 0, 1) becomes (12, 0, 22) and (3,
// 1, 3) becomes (16, 2, 26).
TEST_F(MapPanelTest, ARouteIsCarriedOntoTheMapAndItsEndsAnnounced) {
    engine::LineRenderer* line = transform->gameObject().Get<engine::LineRenderer>();
    // A width clearly unlike 0.15 shows that the changer's own setting is not what the game scene
    // uses.
    transform->width = 3;
    line->SetPositions({{1, 0, 1}, {2, 0, 2}, {3, 1, 3}});
    transform->PositionChangeGameplay(nullptr);
    EXPECT_EQ(line->GetPosition(0), (Vector3{12, 0, 22}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{16, 2, 26}));
    EXPECT_FLOAT_EQ(line->startWidth(), 0.15f) << "the game scene's width, whatever the map's own";
    EXPECT_FLOAT_EQ(line->endWidth(), 0.15f);
    ASSERT_EQ(recorder->routes.size(), 1u);
    // The announced ends are the converted first and last points raised by 0.1, so heights of 0
    // and 2 become 0.1 and 2.1, while the line itself stays unraised.
    EXPECT_NEAR(recorder->routes[0].first.y, 0.1f, 1e-6);
    EXPECT_NEAR(recorder->routes[0].second.y, 2.1f, 1e-6);
    EXPECT_TRUE(panel->pathFinishObj->activeSelf());
    EXPECT_NEAR(panel->pathFinishObj->transform().position().z, 26, 1e-4) << "the map panel marks the route's end";

    // With no points there is no first or last one to announce, so the count must stay at the 1
    // from the route before.
    line->SetPositions({});
    transform->PositionChangeGameplay(nullptr);
    EXPECT_EQ(recorder->routes.size(), 1u) << "an empty route announces nothing";
}

// Adding the component is enough to register the item under its transform. That transform is the
// key, so a second Subscribe returns false and leaves the first entry in place.
TEST_F(MapPanelTest, AMapItemRegistersOnceWithTheSharedRegistry) {
    auto& tracker = Jov::ServiceLocator<Jov::MapItemTracker>::GetOrCreate();
    GameObject* item = NewObject("FuelStationItem");
    item->Add<Jov::MapItemComponent>();
    ASSERT_EQ(tracker.StaticMapItems().count(&item->transform()), 1u);
    EXPECT_FALSE(tracker.Subscribe(&item->transform(), nullptr)) << "a second registration is refused";
    EXPECT_EQ(tracker.StaticMapItems().at(&item->transform()).item.get(), &item->transform());
    // UnSubscribe removes the entry itself, so the key is free again afterwards.
    tracker.UnSubscribe(&item->transform());
    EXPECT_EQ(tracker.StaticMapItems().count(&item->transform()), 0u);
}

}  // namespace map_panel_test
