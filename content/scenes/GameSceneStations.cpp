#include "content/scenes/GameSceneStations.h"

#include <memory>
#include <string>
#include <tuple>

#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/rendering/Shaders.h"
#include "engine/rendering/SpriteRenderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "gameplay/PoliceDepartmentInManager.h"
#include "gameplay/PoliceDepartmentManager.h"
#include "gameplay/PoliceDepartmentTriggerArea.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/BubbleForWash.h"
#include "truck/CargoLoadBarrier.h"
#include "truck/CargoLoadBarrierController.h"
#include "truck/FuelPumpArea.h"
#include "truck/FuelStation.h"
#include "truck/GarageController.h"
#include "truck/GarageDoor.h"
#include "truck/GarageDoorController.h"
#include "truck/TruckWashStation.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using Level = Jov::GarageController::LevelGarage;
using DoorType = Jov::CargoLoadBarrierController::DoorType;

// How many foam bubbles a wash sprays.
constexpr int kWashBubbles = 8;

GameObject* Child(const std::string& name, GameObject* parent, Vector3 local = {}) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().setLocalPosition(local);
    return object;
}

// The front doors: two sliding halves on their rails, each with the trigger that opens it.
void BuildGarageDoors(Jov::GarageController& garage, Level level, float z) {
    // Each half closes over its side of the road; the truck between them meets both triggers.
    for (const auto& [name, left, railX, doorX] :
         {std::tuple{"LeftDoor", true, -8.f, -2.5f}, std::tuple{"RightDoor", false, 8.f, 2.5f}}) {
        GameObject* rail = Child(std::string(name) + "Rail", &garage.gameObject());
        rail->transform().setPosition({railX, 0, z});
        GameObject* door = Trigger(rail, name, {doorX, 0, z}, {5, 8, 3});
        auto* settings = door->Add<Jov::GarageDoor>();
        settings->garageLevel = level;
        settings->left = left;
        garage.frontDoors.push_back(&door->transform());
    }
}

// A company garage of `level` on `building`: its doors 12 m before its hall, whose trigger (layer 15) runs 40 m
// from z, its floor trigger at floorX in the hall, the interior light, night lamps, glowing walls, spawn points
// and logos.
void BuildGarage(GameObject& building, Level level, float z, float floorX) {
    // The first child holds the lock object once one is made.
    Child("Building", &building);
    auto* garage = building.Add<Jov::GarageController>();
    garage->currentLevel = level;
    BuildGarageDoors(*garage, level, z - 12);
    Trigger(&building, "GarageHall", {0, 0, z + 20}, {12, 10, 40})->setLayer(Jov::GarageController::kTriggerLayer);
    Trigger(&building, "GarageFloor", {floorX, 0, z + 12}, {12, 10, 4}, "FloorTrigger");
    GameObject* light = Child("GarageLight", &building);
    light->transform().setPosition({0, 6, z + 6});
    light->SetActive(false);
    garage->garageLight = &light->transform();
    for (const float x : {-6.f, 6.f}) {
        GameObject* lamp = Child("NightLamp", &building);
        lamp->transform().setPosition({x, 4, z - 14});
        lamp->SetActive(false);
        garage->lightGroundTransform.push_back(&lamp->transform());
    }
    garage->GarageMaterialsForNight.push_back(engine::BuiltIn::Load<engine::Material>(kGarageWallsMaterial));
    GameObject* truckPoint = Child("TruckSpawnPoint", &building);
    truckPoint->transform().setPosition({0, 0, z + 6});
    garage->truckSpawnPointList.push_back(&truckPoint->transform());
    GameObject* driverPoint = Child("CharacterSpawnPoint", &building);
    driverPoint->transform().setPosition({4, 0, z + 6});
    garage->characterSpawnPointList.push_back(&driverPoint->transform());
    garage->outsideCompanyLogo.push_back(Child("OutsideLogo", &building)->Add<engine::SpriteRenderer>());
    garage->insideCompanyLogo.push_back(Child("InsideLogo", &building)->Add<engine::SpriteRenderer>());
    GameObject* tutorialLogo = Child("TutorialLogo", &building);
    tutorialLogo->SetActive(false);
    garage->tutorialCompanyLogo = tutorialLogo->Add<engine::SpriteRenderer>();
}

// The wash across the road: its trigger (where the truck's hub finds the station) and its gantry 6 m up.
void BuildTruckWash(GameObject* root) {
    GameObject* wash = Trigger(root, "TruckWash", {0, 0, kTruckWashZ}, {12, 10, 6});
    auto* station = wash->Add<Jov::TruckWashStation>();
    station->moveTransform = Child("Gantry", wash, {0, 6, 0});
}

// Off the road, one of each kind on its pivot; the police door swings on the station's door frame.
void BuildBarriers(GameObject* root) {
    GameObject* barriers = Child("Barriers", root);
    GameObject* policeOffice = Child("PoliceStationDoor", barriers);
    policeOffice->transform().setPosition({-80, 0, 300});
    // The station's door stays shut until its barrier opens it; the trigger inside it shows the station's board
    // and shuts the door again once the truck has left.
    GameObject* inside = Trigger(policeOffice, "PoliceStationInside", {-80, 0, 300}, {16, 8, 16});
    auto* station = inside->Add<Jov::PoliceDepartmentInManager>();
    GameObject* board = Child("PoliceInfoBoard", inside, {0, 4, 0});
    board->SetActive(false);
    station->canvas = board;
    policeOffice->SetActive(false);
    // The station's yard in front of its door answers nothing itself.
    Trigger(barriers, "PoliceStationYard", {-80, 0, 280}, {16, 8, 12})->Add<Jov::PoliceDepartmentTriggerArea>();
    struct Row {
        const char* name;
        DoorType type;
        bool left;
    };
    static constexpr Row kRows[] = {
        {"CargoYardBarrier", DoorType::cargoLoadBarrier, false}, {"SlidingFence", DoorType::fenceBarrier, true},
        {"TollGate", DoorType::tollGate, true},                  {"IronBarrier", DoorType::ironBarrier, false},
        {"PoliceDoor", DoorType::policeDoor, true},              {"FerryDoor", DoorType::roroDoor, false},
    };
    float z = 100;
    for (const Row& row : kRows) {
        GameObject* pivot = Child(std::string(row.name) + "Pivot", barriers);
        pivot->transform().setPosition({-80, 0, z});
        GameObject* door = Trigger(pivot, row.name, {-80, 0, z}, {6, 6, 3});
        auto* barrier = door->Add<Jov::CargoLoadBarrier>();
        barrier->doorType = row.type;
        barrier->left = row.left;
        barrier->inPoliceOffice = &policeOffice->transform();
        z += 30;
    }
}

}  // namespace

void BuildGameSceneStations(engine::Scene& scene) {
    GameObject* root = scene.CreateRoot("Stations");
    root->Add<Jov::GarageDoorController>();
    root->Add<Jov::CargoLoadBarrierController>();
    root->Add<Jov::PoliceDepartmentManager>();
    BuildTruckWash(root);
    BuildGarage(*Child("CompanyGarageLevel1", root), Level::Level1, kLevelOneGarageZ, 0);
    BuildBarriers(root);
}

void BuildLevelThreeGarage(GameObject& garage, float z) {
    // Its floor trigger lies in a side bay, off the road, so driving past does not snap every garage's doors.
    BuildGarage(garage, Level::Level3, z, 20);
}

void BuildFuelPumps(GameObject& fuelArea) {
    const Vector3 area = fuelArea.transform().position();
    GameObject* first = nullptr;
    for (const float x : {-8.f, 8.f}) {
        GameObject* pump = Child("FuelPump", &fuelArea);
        pump->transform().setPosition({area.x + x, 0, area.z});
        auto* station = pump->Add<Jov::FuelStation>();
        station->gasIcon = Child("GasIcon", pump, {0, 4, 0});
        station->onlyPump = Child("Nozzle", pump, {0, 1.2f, 0.4f});
        station->fuelGiveTransform = &Child("HandOver", pump, {0, 1, 1})->transform();
        if (!first) first = pump;
    }
    fuelArea.Add<Jov::FuelPumpArea>()->fuelPump = first;
}

void SetWashTemplates(Jov::EnvironmentManagerGame& environment) {
    environment.bubbleForWash = engine::BuiltIn::Load<engine::Template>(kWashFoamTemplate);
    environment.waterRootTemplate = engine::BuiltIn::Load<engine::Template>(kWashWaterTemplate);
    environment.bubbles.assign(kWashBubbles, engine::BuiltIn::Load<engine::Template>(kWashBubbleTemplate));
    environment.layerMaskCarWash = engine::LayerMask::Of(engine::Layers::kDefault);
    environment.bugWindow1 = engine::BuiltIn::Load<engine::Texture>(kBugWindowTexture);
}

void RegisterStationAssets() {
    using engine::BuiltIn;
    BuiltIn::RegisterTemplate(kWashFoamTemplate, [] {
        GameObject* foam = GameObject::Create("WashFoam");
        auto* bubbles = foam->Add<Jov::BubbleForWash>();
        bubbles->bubbleParticles = Child("FoamParticles", foam);
        bubbles->bubbleParticles->Add<engine::ParticleSystem>();
        // Turned with the foam so their forward axes point down onto the truck.
        for (const float x : {-1.f, 0.f, 1.f})
            bubbles->raycastPoints.push_back(&Child("Nozzle", foam, {x, 0, 0})->transform());
        return foam;
    });
    BuiltIn::RegisterTemplate(kWashWaterTemplate, [] {
        GameObject* water = GameObject::Create("WashWater");
        water->Add<engine::ParticleSystem>();
        return water;
    });
    BuiltIn::RegisterTemplate(kWashBubbleTemplate, [] {
        GameObject* bubble = GameObject::Create("FoamBubble");
        bubble->SetActive(false);
        return bubble;
    });
    BuiltIn::Register<engine::Texture>(kBugWindowTexture,
                                       [] { return std::make_unique<engine::Texture>("BugWindow1", 256, 256); });
    engine::Shaders::Register(Jov::GarageController::kNightShader);
    BuiltIn::Register<engine::Material>(kGarageWallsMaterial, [] {
        auto walls = std::make_unique<engine::Material>(engine::Shaders::Find(Jov::GarageController::kNightShader));
        walls->setName("GarageWalls");
        return walls;
    });
    engine::AssetCatalogue::RegisterTemplate(Jov::FuelStation::kFuelPointArrowKey,
                                             [] { return GameObject::Create("TruckFuelPointArrow"); });
    engine::AssetCatalogue::RegisterTemplate(Jov::GarageController::GARAGE_LOCK_TEMPLATE_KEY,
                                             [] { return GameObject::Create("GarageLock"); });
    engine::AssetCatalogue::Register<engine::Sprite>(kCompanyLogoSprite, [] {
        return std::make_unique<engine::Sprite>(kCompanyLogoSprite, nullptr, engine::Rect{});
    });
}

}  // namespace content
