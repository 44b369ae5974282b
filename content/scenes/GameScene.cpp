#include "content/scenes/GameScene.h"

#include <string>
#include <string_view>
#include <tuple>

#include "content/scenes/GameSceneDriverPanels.h"
#include "content/scenes/GameSceneControls.h"
#include "content/scenes/GameSceneChaseAndRaceScreens.h"
#include "content/scenes/GameSceneEffects.h"
#include "content/scenes/GameSceneGunShop.h"
#include "content/scenes/GameSceneOnFoot.h"
#include "content/scenes/GameSceneHazards.h"
#include "content/scenes/GamePlayHud.h"
#include "content/scenes/GameSceneScreens.h"
#include "content/scenes/GameSceneScoresFreeRoam.h"
#include "content/scenes/GameSceneMap.h"
#include "content/scenes/GameSceneMiniMap.h"
#include "content/scenes/GameSceneStations.h"
#include "content/scenes/GameSceneTrafficLaw.h"
#include "content/scenes/GameSceneStreetEvents.h"
#include "content/templates/TruckLampTemplates.h"
#include "content/scenes/GameSceneTraffic.h"
#include "content/scenes/GameSceneHitchhikers.h"
#include "content/scenes/GameSceneWorldPart.h"
#include "content/scenes/SceneEnvironment.h"
#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/math/Vector3.h"
#include "core/managers/GameManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "models/json/ModelEnum.h"
#include "presentation/EnvironmentManagerGame.h"
#include "presentation/EnvironmentObjects.h"
#include "ui/framework/ButtonImageSelector.h"
#include "truck/TouchArea.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/CityInsideSceneLoader.h"
#include "world/DistanceDisableObject.h"
#include "multiplayer/MultiplayerSpawnPointHolder.h"
#include "world/EnableDisableTunnel.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"
#include "world/MapOpenKeeper.h"
#include "world/ScenePartCollider.h"

namespace content {

namespace {

using engine::GameObject;
namespace M = MAVO3::Server::Domain::Models;

// The area triggers along the city's edges, each an entry and its exit, 20 m deep across the road.
void BuildAreaTriggers(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("AreaTriggers");
    struct Row {
        const char* functionType;
        engine::Vector3 position;
    };
    static constexpr Row kRows[] = {
        {"EnableCity", {0, 0, 40}},        {"DisableCity", {0, 0, 900}},
        {"EnablePort", {400, 0, 0}},       {"DisablePort", {300, 0, 0}},
        {"EnableAirport", {-400, 0, 0}},   {"DisableAirport", {-300, 0, 0}},
        {"EnableOffroad", {0, 0, -400}},   {"DisableOffroad", {0, 0, -300}},
        {"EnableClub1", {120, 0, 120}},    {"DisableClub1", {130, 0, 130}},
        {"EnableClub2", {-120, 0, 120}},   {"DisableClub2", {-130, 0, 130}},
    };
    for (const Row& row : kRows) {
        GameObject* trigger = Trigger(root, std::string(row.functionType) + "Trigger", row.position, {20, 10, 20},
                                      Jov::MapOpenKeeper::kTag);
        trigger->Add<Jov::MapOpenKeeper>()->functionType = row.functionType;
    }
}

Jov::EnvironmentManagerGame* BuildEnvironment(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("EnvironmentManagerGame");
    auto* environment = root->Add<Jov::EnvironmentManagerGame>();
    for (const std::string& path : SeatedPassengerPaths())
        environment->hitchHikingSittingPersons.push_back(engine::BuiltIn::Load(path));
    for (const std::string& path : StandingPassengerPaths())
        environment->hitchHikingStandingPersons.push_back(engine::BuiltIn::Load(path));
    SetWashTemplates(*environment);
    // Walkers stand on the ground and the roads, and wait while the truck or a traffic car is in their way.
    environment->layersForCitizens = engine::LayerMask::FromNames({"Default", "Way"});
    environment->layersForCitizensWalking = engine::LayerMask::FromNames({"RCC", "Traffic_AI"});
    GameObject* city = GameObject::Create("City", root);
    city->Add<Jov::EnvironmentObjects>();
    environment->cityParent = GameObject::Create("CityParent", city);
    GameObject* detailBlock = GameObject::Create("CityDetailBlock", root);
    environment->cityDetailsParent = GameObject::Create("CityDetailsParent", detailBlock);
    environment->cityPortConnector = GameObject::Create("CityPortConnector", root);
    environment->cityAirportConnector = GameObject::Create("CityAirportConnector", root);
    environment->cityOffroadConnector = GameObject::Create("CityOffroadConnector", root);
    GameObject* club1Exit = GameObject::Create("Club1ExitPosition", root);
    club1Exit->transform().setPosition({140, 0, 140});
    environment->club1ExitPosition = &club1Exit->transform();
    GameObject* club2Exit = GameObject::Create("Club2ExitPosition", root);
    club2Exit->transform().setPosition({-140, 0, 140});
    environment->club2ExitPosition = &club2Exit->transform();
    BuildStreetLights(scene, *root, *environment);
    BuildEnvironmentWeather(*root, *environment);
    return environment;
}

// A tunnel under the city: its content shows between the two triggers at its mouths.
void BuildTunnel(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("Tunnel");
    GameObject* content = GameObject::Create("TunnelContent", root);
    for (const auto& [name, tag, z] : {std::tuple{"TunnelEnable", Jov::EnableDisableTunnel::kEnableTag, 600.f},
                                       std::tuple{"TunnelDisable", Jov::EnableDisableTunnel::kDisableTag, 700.f}})
        Trigger(root, name, {0, 0, z}, {20, 10, 5}, tag)->Add<Jov::EnableDisableTunnel>()->tunnelParent = content;
}

void BuildInteriorDoors(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("CityInteriors");
    for (const auto& [door, opens, closes] : {std::tuple{"GarageDoor", kInteriorGarage, kInteriorMarket},
                                              std::tuple{"MarketDoor", kInteriorMarket, kInteriorGarage}}) {
        auto* loader = Trigger(root, door, {door[0] == 'G' ? 60.f : -60.f, 0, 200}, {4, 4, 2})
                           ->Add<Jov::CityInsideSceneLoader>();
        loader->SceneName = opens;
        loader->CloseSceneNames = {closes};
    }
}

// A grid cell's own scene: its ground and, in the first cell, the volumes of its grid parts.
void BuildGridCell(engine::Scene& scene, int x, int y) {
    GameObject* root = scene.CreateRoot("Grid_" + std::to_string(x) + "." + std::to_string(y) + "_Root");
    if (x != 1 || y != 1) return;
    for (int part = 1; part <= kGridPartsOfFirstCell; ++part) {
        GameObject* volume = Trigger(root, "ScenePart" + std::to_string(part), {part * 200.f, 0, 0}, {100, 20, 100},
                                     "ScenePart");
        auto* collider = volume->Add<Jov::ScenePartCollider>();
        collider->scenePartNumber = part;
        collider->_scenePartColliderType = Jov::ScenePartColliderType::Enter;
    }
    // Standing between the two parts keeps the one entered and drops any other.
    Trigger(root, "ScenePartInside", {300, 0, 0}, {20, 20, 100}, "ScenePart")
        ->Add<Jov::ScenePartCollider>()
        ->_scenePartColliderType = Jov::ScenePartColliderType::Inside;
}

engine::GameObject* HudElement(const char* name, GameObject* parent, engine::Vector2 offset, engine::Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setAnchorOffset(offset);
    rect->setSize(size);
    object->Add<engine::Image>();
    return object;
}

// The driving HUD, shown from the start: the camera button and the right-mirror view with its toggle (two
// pictures, off and on), the view closed, and the rest of its controls; and the cab's window buttons, which
// only the cab camera shows.
void BuildGamePlayHud(Jov::UIManagerGamePlay& ui, GameObject* canvas, GameObject& steeringParent) {
    GameObject* screen = GameObject::Create("GamePlayPanel", canvas);
    auto* rect = screen->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    auto* hud = screen->Add<Jov::GamePlayPanel>();
    hud->canvasGroup = screen->Add<engine::PanelGroup>();
    auto* camera = HudElement("CameraButton", screen, {860, 440}, {120, 120})->Add<engine::Button>();
    camera->onClick.AddPersistentListener({hud, &Jov::GamePlayPanel::CameraChange});

    GameObject* toggle = HudElement("RightMirrorButton", screen, {860, 300}, {120, 120});
    hud->rMirrorPanelButton = toggle->Add<engine::Button>();
    auto* pictures = toggle->Add<Jov::ButtonImageSelector>();
    for (const char* name : {"Off", "On"}) pictures->img.push_back(HudElement(name, toggle, {0, 0}, {120, 120})->Get<engine::Image>());
    GameObject* mirror = HudElement("RightMirrorPanel", screen, {700, 0}, {400, 200});
    hud->rMirrorPanel = mirror->Add<engine::PanelGroup>();
    hud->rMirrorPanel->setOpacity(0);
    hud->rMirrorPanel->setInteractable(false);
    hud->rMirrorPanel->setBlocksInput(false);
    BuildDrivingHud(*hud, *screen, steeringParent);
    BuildMiniMapFrame(*screen);

    GameObject* windows = GameObject::Create("WindowButtonsParent", canvas);
    windows->Add<engine::RectTransform>();
    for (const char* name : {"LeftWindowButton", "RightWindowButton"})
        HudElement(name, windows, {name[0] == 'L' ? -300.f : 300.f, -440}, {120, 120})->Add<engine::Button>();
    windows->SetActive(false);
    ui.windowButtonsParent = windows;
}

void RegisterStreamed(const std::string& key, engine::Scenes::Builder builder) {
    if (!engine::Scenes::IsRegistered(key)) engine::Scenes::Register(key, std::move(builder));
    engine::AssetCatalogue::RegisterScene(key, key);
}

void RegisterByName(const std::string& name) {
    if (!engine::Scenes::IsRegistered(name))
        engine::Scenes::Register(name, [name](engine::Scene& scene) { scene.CreateRoot(name + "_Root"); });
}

// The places the seed's title content names, in its order; each lies in a cell of a world grid of rows of
// five cells, row by row.
constexpr std::string_view kCities[] = {
    "Moscow",  "Bucharest", "Belgrade", "Kyiv",      "Prague", "Budapest", "Berlin",   "Odessa",    "Venice",
    "Minsk",   "Warsaw",    "Rome",     "Florence",  "Milano", "Brussels", "Amsterdam", "London",   "Calais",
    "Dover",   "Zurich",    "Rotterdam", "Paris",    "Bern",   "Lyon",     "Madrid",   "Strasbourg", "Istanbul"};
constexpr std::string_view kVillages[] = {
    "Edirne",   "Craiova",  "Galati",  "Chernihiv", "Babruysk", "Vyazma",   "Subotica", "Miskolc",  "Poznan",
    "Hannover", "Dresden",  "Oderzo",  "Parma",     "Perugia",  "Turin",    "Lausanne", "Winterthur", "Nancy",
    "Antwerp",  "Nijmegen", "Dunkirk", "Auxerre",   "Valence",  "Zaragoza", "Abbeville"};
constexpr int kGridRowLength = 5;

engine::Vector2Int PlaceCell(int index) { return {1 + index / kGridRowLength, 1 + index % kGridRowLength}; }

// The ground: the city's asphalt, and beyond the offroad area's entry its dirt road, which slows trucks and
// raises their dust.
void BuildGround(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("Ground");
    const auto slab = [root](const char* name, engine::Vector3 centre, engine::Vector3 size) {
        GameObject* object = GameObject::Create(name, root);
        object->transform().setPosition(centre);
        auto* box = object->Add<engine::BoxCollider>();
        box->size = size;
        return box;
    };
    slab("Asphalt", {0, -0.5f, 400}, {1000, 1, 1400});
    engine::BoxCollider* dirt = slab("DirtRoad", {0, -0.5f, -550}, {200, 1, 500});
    if (Jov::GameManager::Instance) dirt->material = Jov::GameManager::Instance->dirtRoadMaterial;
}

// The online room's starting places: eight side by side across the asphalt, the first where a lone drive
// starts, the others alternating right and left of it, all facing up the road.
void BuildOnlineSpawnPoints(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("MultiplayerSpawnPointHolder");
    auto* holder = root->Add<TorvenNet_::MultiplayerSpawnPointHolder>();
    constexpr int kPoints = 8;
    constexpr float kSpacing = 6;
    for (int i = 0; i < kPoints; ++i) {
        const float side = i % 2 == 0 ? 1.f : -1.f;
        GameObject::Create("SpawnPoint" + std::to_string(i), root)
            ->transform()
            .setPosition({side * kSpacing * static_cast<float>((i + 1) / 2), 0, 0});
    }
    holder->OnValidate();
}

// The driving screen's own input: the look-around area over the whole screen and, above it, the on-screen
// steering wheel of the steering-wheel control type, whose layout the driving screen shows for that type.
GameObject* BuildDrivingInput(GameObject* canvas) {
    GameObject* look = GameObject::Create("TouchArea", canvas);
    auto* lookRect = look->Add<engine::RectTransform>();
    lookRect->setAnchorMin({0, 0});
    lookRect->setAnchorMax({1, 1});
    look->Add<engine::Image>();
    look->Add<Jov::TouchArea>();
    return BuildSteeringLayout(*canvas);
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    GameObject* canvas = scene.CreateRoot("GamePlayCanvas");
    // The canvas before the manager: the manager's creation already finds the screen it lays out.
    auto* rootCanvas = canvas->Add<engine::Canvas>();
    canvas->Add<engine::RectTransform>();
    auto* ui = canvas->Add<Jov::UIManagerGamePlay>();
    ui->rootCanvas = rootCanvas;
    // The look-around area lies under the HUD, so the HUD's buttons take their presses first.
    GameObject* steeringParent = BuildDrivingInput(canvas);
    BuildGamePlayHud(*ui, canvas, *steeringParent);
    // The full map's screen is the map panel's and the driver's screens are their panels'; the manager's
    // other screens lie above them.
    ui->MapPanelCanvas = BuildGameSceneMap(scene, canvas)->canvasGroup;
    GameObject* drivingScreen = canvas->ChildNamed("GamePlayPanel");
    BuildDriverPanels(canvas, drivingScreen ? drivingScreen->Get<engine::PanelGroup>() : nullptr);
    UseDriverPanels(*ui, *canvas);
    BuildGamePlayScreens(*ui, canvas, drivingScreen);
    BuildRoroScreen(*ui);
    BuildStreetEventScreens(*ui, canvas);
    BuildWeaponHud(*ui);
    BuildGunShop(*ui, canvas);
    BuildSprintRaceScreens(*ui, canvas);
    BuildPoliceChaseScreens(*ui, canvas, scene.CreateRoot("PoliceStation"));
    // The player's truck starts on the city's asphalt, facing up the road.
    GameObject* spawnPoint = scene.CreateRoot("CarSpawnPoint");
    spawnPoint->transform().setPosition({0, 0, 0});
    ui->carSpawnPoint = &spawnPoint->transform();
    BuildOnlineSpawnPoints(scene);
    GameObject* mapLoading = GameObject::Create("MapLoadingParent", canvas);
    mapLoading->Add<engine::PanelGroup>();
    mapLoading->SetActive(false);
    ui->mapLoadingParent = mapLoading;
    // The dashboard and the cab's sticks belong to the driving screen: they hide with it.
    GameObject* hudObject = canvas->ChildNamed("GamePlayPanel");
    if (auto* hud = hudObject ? hudObject->Get<Jov::GamePlayPanel>() : nullptr) {
        BuildDashboard(*hud, *ui->windowButtonsParent);
        BuildJoysticks(*ui, *hud);
    }
    BuildGround(scene);
    BuildEnvironment(scene);
    BuildAreaTriggers(scene);
    BuildTunnel(scene);
    BuildInteriorDoors(scene);
    BuildSkyDome(scene);
    BuildRenderEffects(scene);
    BuildGameSceneWorldPart(scene);
    BuildGameSceneTraffic(scene);
    BuildHazards(scene);
    BuildGameSceneStations(scene);
    BuildGameSceneTrafficLaw(scene);
    BuildGunShopSpot(scene);
    BuildOnFootSpots(scene, *ui);
    // The city's tower shows its lit detail only to a camera within 500 m.
    GameObject* tower = scene.CreateRoot("CityTower");
    tower->transform().setPosition({0, 0, 450});
    auto* nearOnly = tower->Add<Jov::DistanceDisableObject>();
    nearOnly->distance = 500;
    nearOnly->objectToDisable = GameObject::Create("CityTowerDetail", tower);
}

void RegisterWorldScenes() {
    RegisterGameSceneEffectAssets();
    RegisterEnvironmentAssets();
    RegisterGamePlayHudAssets();
    RegisterWorldPartAssets();
    RegisterTrafficLawAssets();
    RegisterTrafficAssets();
    RegisterChaseAndRaceAssets();
    RegisterMapAssets();
    RegisterMiniMapAssets();
    RegisterStationAssets();
    RegisterStreetEventAssets();
    RegisterPhoneTemplates();
    RegisterStreamed(kGameScene, &BuildGameScene);
    for (const auto& [x, y] : kGridCells) {
        const engine::Vector2Int cell{x, y};
        RegisterStreamed(Jov::JovSceneManager::GridKey(cell),
                         [cell](engine::Scene& scene) { BuildGridCell(scene, cell.x, cell.y); });
        RegisterStreamed(Jov::JovSceneManager::CompanionKey(cell), [](engine::Scene& scene) { scene.CreateRoot("Companion"); });
    }
    for (int part = 1; part <= kGridPartsOfFirstCell; ++part)
        RegisterStreamed(Jov::JovSceneManager::GridPartKey({1, 1}, part),
                         [](engine::Scene& scene) { scene.CreateRoot("GridPartContent"); });
    for (const char* area : {Jov::MapOpenKeeper::kPortScene, Jov::MapOpenKeeper::kAirportScene,
                             Jov::MapOpenKeeper::kOffroadScene, Jov::JovSceneManager::kClub1Scene,
                             Jov::JovSceneManager::kClub2Scene, kInteriorGarage, kInteriorMarket})
        RegisterByName(area);
}

std::vector<Jov::CityReference> SeedCities() {
    std::vector<Jov::CityReference> cities;
    int index = 0;
    for (std::string_view name : kCities)
        if (const auto city = M::ModelEnum::Parse<M::CityType>(name)) cities.push_back({*city, PlaceCell(index++)});
    return cities;
}

void PlaceCitiesAndVillages(Jov::MapLoadingManager& world) {
    world.cityReferenceList = SeedCities();
    world.villageReferenceList.clear();
    int index = 0;
    for (std::string_view name : kVillages)
        if (const auto village = M::ModelEnum::Parse<M::VillageType>(name))
            world.villageReferenceList.push_back({*village, PlaceCell(index++)});
}

}  // namespace content
