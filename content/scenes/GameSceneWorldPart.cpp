#include "content/scenes/GameSceneWorldPart.h"

#include "content/PhysicsLayers.h"
#include "content/scenes/GameSceneHitchhikers.h"
#include "content/scenes/GameSceneStations.h"
#include "content/scenes/GameSceneWorldProps.h"
#include "content/scenes/SceneTriggers.h"

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shaders.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/DiamondKeeper.h"
#include "gameplay/EventIconSpawner.h"
#include "gameplay/EventProperties.h"
#include "gameplay/InteractiveTrigger.h"
#include "gameplay/PoliceZone.h"
#include "gameplay/PropertyGate.h"
#include "gameplay/RacingCheckPoint.h"
#include "gameplay/SpeedCameraKeeper.h"
#include "gameplay/TrafficLight.h"
#include "truck/SpotLights.h"
#include "world/DetailAreaProperties.h"
#include "world/GridDetail.h"
#include "world/GridPartSpawnPoints.h"
#include "world/SpawnedObjectType.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;
using Tag = Jov::GridPartSpawnPoints::tagss;

GameObject* Content(GameObject* parent, std::string name, Tag tag) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    object->setTag(Jov::GridPartSpawnPoints::TagOf(tag));
    return object;
}

// The on-foot character reports an area by the size its marker names.
GameObject* AreaTrigger(GameObject* parent, const std::string& name, Vector3 position, float size,
                        Jov::SpawnedType kind) {
    GameObject* trigger = Trigger(parent, name, position, {size, 50, size});
    trigger->Add<Jov::SpawnedObjectType>()->spawnedType = kind;
    return trigger;
}

// A big area over the city centre, a square in it, a fountain in the square.
void BuildAreaTree(GameObject* part, Jov::GridPartSpawnPoints& areas) {
    GameObject* triggers = GameObject::Create("AreaTriggers", part);
    GameObject* content = GameObject::Create("AreaContent", part);

    Jov::gridXSmallNewArea fountain;
    fountain.jovName = "XSmallArea_Fountain";
    fountain.transform = &AreaTrigger(triggers, fountain.jovName, {40, 0, 300}, 1, Jov::SpawnedType::xSmallArea)->transform();
    for (const auto& [name, tag] : {std::pair{"FountainStatue", Tag::xSmallOBJ}, std::pair{"FountainBenches", Tag::xSmallDetailOBJ}})
        fountain.gridXSmallObj.push_back({name, &Content(content, name, tag)->transform()});

    Jov::gridSmallNewArea square;
    square.jovName = "SmallArea_Square";
    square.transform = &AreaTrigger(triggers, square.jovName, {40, 0, 300}, 120, Jov::SpawnedType::smallArea)->transform();
    for (const auto& [name, tag] : {std::pair{"SquareShops", Tag::SmallOBJ}, std::pair{"SquareKiosks", Tag::DetailOBJ}})
        square.gridSmallObjList.push_back(&Content(content, name, tag)->transform());
    square.gridXSmallNewAreaList.push_back(fountain);

    Jov::gridBigNewArea centre;
    centre.name = "BigArea_CityCentre";
    centre.transform = &AreaTrigger(triggers, centre.name, {0, 0, 300}, 600, Jov::SpawnedType::bigArea)->transform();
    centre.gridBigObjList.push_back(&Content(content, "CentreTowers", Tag::BigOBJ)->transform());
    centre.gridSmallNewAreaList.push_back(square);
    areas.gridBigNewAreaList.push_back(centre);
}

// Night objects, billboards and the glowing building material.
void BuildNightLook(GameObject* part, Jov::GridPartSpawnPoints& areas) {
    areas.gridMaterials.push_back(engine::BuiltIn::Load<engine::Material>(kCityBuildingsMaterial));
    GameObject* night = GameObject::Create("NightObjects", part);
    for (const char* name : {"NeonSigns", "WindowLights"}) {
        GameObject* object = GameObject::Create(name, night);
        object->SetActive(false);
        areas.gridNightObj.push_back(&object->transform());
    }
    GameObject* billboard = GameObject::Create("LightBillboard", part);
    billboard->transform().setPosition({12, 6, 200});
    areas.gridRotateObj.push_back(&billboard->transform());
}

// Detail areas the truck shows while it is inside.
void BuildDetailAreas(GameObject* part) {
    GameObject* root = GameObject::Create("DetailAreas", part);
    auto* detail = root->Add<Jov::GridDetail>();
    for (const auto& [name, tag, z] : {std::tuple{"DetailArea_Market", Jov::DetailAreaProperties::kTag, 210.f},
                                       std::tuple{"DetailArea_Alley", Jov::DetailAreaProperties::kExtraSmallTag, 520.f}}) {
        GameObject* area = Trigger(root, name, {0, 0, z}, {1, 1, 1}, tag);
        area->Add<Jov::DetailAreaProperties>()->colliderSize = 30;
        GameObject::Create(std::string(name) + "Content", area);
        (std::string(tag) == Jov::DetailAreaProperties::kTag ? detail->detailAreas : detail->detailAreasExtraSmall)
            .push_back(area);
    }
}

// The road's light: its lamps, a phase object per colour (the red one is the red-light trigger, which carries no
// collider: what reports a truck there is the red-light request, not the truck's hub) and the camera that takes
// the photo, off until it does.
void BuildRoadTrafficLight(Jov::TrafficLight& light) {
    GameObject* object = &light.gameObject();
    light.Lights = GameObject::Create("TrafficLightLamps", object);
    light.redLight = GameObject::Create("RedLamp", light.Lights.get());
    light.yellowLight = GameObject::Create("YellowLamp", light.Lights.get());
    light.greenLight = GameObject::Create("GreenLamp", light.Lights.get());
    GameObject* red = GameObject::Create("RedPhase", object);
    red->transform().setLocalPosition({0, 0, -4});
    light.redTransform = &red->transform();
    GameObject* yellow = GameObject::Create("YellowPhase", object);
    yellow->SetActive(false);
    light.yellowTransform = &yellow->transform();
    GameObject* green = GameObject::Create("GreenPhase", object);
    green->SetActive(false);
    light.greenTransform = &green->transform();
    GameObject* camera = GameObject::Create("RedLightCamera", object);
    camera->transform().setLocalPosition({6, 5, 10});
    auto* lens = camera->Add<engine::Camera>();
    lens->setEnabled(false);
    camera->SetActive(false);
    light.renderCamera = lens;
}

// One trigger of each kind the truck's hub answers, across the road one after the other.
void BuildRoadTriggers(GameObject* part) {
    GameObject* road = GameObject::Create("RoadTriggers", part);
    float z = kFirstRoadTriggerZ;
    const auto next = [&](const std::string& name, const std::string& tag) {
        GameObject* trigger = Trigger(road, name, {0, 0, z}, {12, 10, 4}, tag);
        z += kRoadTriggerSpacing;
        return trigger;
    };

    GameObject* diamondKeeper = GameObject::Create("Diamond_1", road);
    diamondKeeper->Add<Jov::DiamondKeeper>()->id = "1";
    Trigger(diamondKeeper, "DiamondPickup", {0, 1, z}, {12, 10, 4}, Jov::DiamondKeeper::kTag);
    z += kRoadTriggerSpacing;

    GameObject* camera = next("SpeedCamera", Jov::SpeedCameraKeeper::kTag);
    camera->Add<Jov::SpeedCameraKeeper>()->requiredSpeed = 30;
    camera->Add<Jov::EventIconSpawner>()->iconNameToSpawn = Jov::EventIconSpawner::kSpeedCameraIcon;
    auto* cameraEvent = camera->Add<Jov::EventProperties>();
    cameraEvent->eventType = "SpeedCamera";
    cameraEvent->eventNo = "0";
    cameraEvent->cashReward = 500;
    // Two pickups half a spacing apart: met within 4 s, they add up on one counter.
    Trigger(road, "CashPickup1", {0, 0, z - kRoadTriggerSpacing / 2}, {12, 10, 4}, "cash");
    next("CashPickup2", "cash");
    // A completed event's starter is the parent of its trigger, and goes with it; the road stays.
    const auto inStarter = [road](GameObject* trigger, const char* starter) {
        trigger->SetParent(GameObject::Create(starter, road));
        return trigger;
    };
    // The sprint race's starter stands beside the road: its card stops a drive that crosses it.
    GameObject* sprintStart = inStarter(next("SprintRaceStart", "event"), "SprintRaceStarter");
    sprintStart->transform().setPosition(sprintStart->transform().position() + engine::Vector3{kSprintLaneX, 0, 0});
    // The grid faces back down the road, along the race's own lane.
    sprintStart->transform().setRotation(engine::Quaternion::Euler(0, 180, 0));
    auto* event = sprintStart->Add<Jov::EventProperties>();
    event->eventType = Jov::EventProperties::kSprintRace;
    event->eventNo = "0";
    event->cashReward = 1000;
    event->racerNames = {"Mara", "Dusty", "Kit", "Boone"};
    event->racerCars = {"racer_red", "racer_blue", "racer_green", "racer_black"};
    next("PoliceCarNear", "policeCarNear");
    auto* noGravity = next("NoGravityZone", Jov::InteractiveTrigger::kTag)->Add<Jov::InteractiveTrigger>();
    noGravity->voidEnterName = "EnterNoGravityZone";
    noGravity->voidExitName = "ExitNoGravityZone";
    GameObject* gateTrigger = next("PropertyGate", Jov::PropertyGate::kTag);
    auto* gate = gateTrigger->Add<Jov::PropertyGate>();
    // The seed's cabin; the house store's price replaces the scene's when the gate starts.
    gate->propertyId = "house_cabin_000";
    gate->propertyPrice = 150000;
    // The door hangs in a frame beside its trigger: it stays in view, slid 10 m along the frame, once an owned
    // house switches the trigger off.
    GameObject* frame = GameObject::Create("GateFrame", road);
    frame->transform().setPosition(gateTrigger->transform().position());
    gate->gateTransform = &GameObject::Create("GateDoor", frame)->transform();
    // A finish line belongs to a sprint course; met outside a running race it counts for nothing. This one stands
    // beside the road, off the race's own lane.
    GameObject* finishLine = next("RaceFinish", Jov::RacingCheckPoint::kTag);
    finishLine->transform().setPosition(finishLine->transform().position() + engine::Vector3{kBesideTheRoad, 0, 0});
    finishLine->Add<Jov::RacingCheckPoint>()->finishCheckpoint = true;
    next("EventCheckpoint", "checkpoint");
    auto* ramp = inStarter(next("JumpXRamp", "jumpx"), "JumpXStarter")->Add<Jov::EventProperties>();
    ramp->eventType = "JumpX";
    ramp->requiredMeter = 20;
    ramp->gameObject().Add<Jov::EventIconSpawner>()->iconNameToSpawn = Jov::EventIconSpawner::kJumpXIcon;
    next("Pedestrian", Jov::DestructibleProp::kCitizenTag)->Add<Jov::DestructibleProp>();

    // The broken copies' originals wait switched off under one holder; each copy made comes out live.
    GameObject* broken = GameObject::Create("BrokenProps", road);
    broken->SetActive(false);
    next("RoadSign", "")->Add<Jov::DestructibleProp>()->objectToInstantiate =
        GameObject::Create("RoadSignBroken", broken);
    GameObject* trafficLight = next("TrafficLight", "");
    trafficLight->Add<Jov::DestructibleProp>()->objectToInstantiate = GameObject::Create("TrafficLightBroken", broken);
    BuildRoadTrafficLight(*trafficLight->Add<Jov::TrafficLight>());

    GameObject* farLight = next("FarLight", "lightFar");
    auto* spot = farLight->Add<Jov::SpotLights>();
    spot->groundMesh = GameObject::Create("GroundPatch", farLight);
    spot->lightFar = GameObject::Create("FarBeam", farLight);
    spot->lightFar->SetActive(false);
    next("Hitchhiker", "hitchhiking");
    BuildFuelPumps(*next("FuelArea", "fuelArea"));
    next("RestArea", "restArea");
    // The level-3 company garage: its doors just before its entry, its floor trigger in a side bay.
    z += kRoadTriggerSpacing;
    BuildLevelThreeGarage(*GameObject::Create("CompanyGarage", road), z);
    z += kRoadTriggerSpacing;
    next("GarageRelease", "garage");

    // An underpass: its deck is the roof the truck's hub sees overhead.
    GameObject* deck = Trigger(road, "UnderpassDeck", {0, 8, z + 20}, {30, 2, 20});
    deck->Get<engine::BoxCollider>()->trigger = false;
    deck->setLayer(kRoofLayer);

    // Off the road: the truck meets them only when driven there.
    // A square right of the road where a pedestrian (content/scenes/GameSceneTraffic.cpp walks it there)
    // crosses in sight of a parked police car: running the pedestrian over there starts a chase.
    GameObject* parkedPolice = GameObject::Create("ParkedPoliceCar", road);
    parkedPolice->transform().setPosition(kChaseSquare + Vector3{0, 0, 30});
    GameObject::Create("PoliceZone", parkedPolice)->Add<Jov::PoliceZone>();
    Trigger(road, "PoliceSUVPoint", {60, 0, 120}, {8, 10, 8}, "policeSpawnSUV");
    Trigger(road, "RestartCarZone", {60, 0, 160}, {8, 10, 8}, "restartCar");
}

}  // namespace

void BuildGameSceneWorldPart(engine::Scene& scene) {
    GameObject* part = scene.CreateRoot("WorldPart_City");
    auto* areas = part->Add<Jov::GridPartSpawnPoints>();
    BuildAreaTree(part, *areas);
    BuildNightLook(part, *areas);
    BuildDetailAreas(part);
    BuildRoadTriggers(part);
    BuildGameSceneWorldProps(*part);
    BuildHitchhikerSpots(part);
}

void RegisterWorldPartAssets() {
    RegisterWorldPropAssets();
    RegisterHitchhikerAssets();
    engine::Shaders::Register(Jov::GridPartSpawnPoints::kBuildingShader);
    engine::BuiltIn::Register<engine::Material>(kCityBuildingsMaterial, [] {
        auto material = std::make_unique<engine::Material>(engine::Shaders::Find(Jov::GridPartSpawnPoints::kBuildingShader));
        material->setName("CityBuildings");
        return material;
    });
    engine::BuiltIn::RegisterTemplate(kCashPickupTemplate, [] {
        GameObject* cash = GameObject::Create("CashPickup");
        cash->setTag("cash");
        auto* box = cash->Add<engine::BoxCollider>();
        box->trigger = true;
        box->size = {1, 1, 1};
        return cash;
    });
}

}  // namespace content
