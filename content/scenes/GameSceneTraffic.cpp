/*
 * Places the moving life of the game scene: cars on a ring of waypoints, a pedestrian in a square,
 * animals and people around a farm pen, and a roaming target. The builders create objects and fill
 * in fields, while the components they add do the moving. Cars and the pedestrian are loaded as
 * templates by path, so RegisterTrafficAssets has to run before BuildGameSceneTraffic.
 */
#include "content/scenes/GameSceneTraffic.h"

#include <cmath>
#include <numbers>

#include "content/scenes/GameSceneWorldPart.h"
#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Scene.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/GroundMover.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/AnimalCharacter.h"
#include "gameplay/AnimalStateChecker.h"
#include "gameplay/DancingGirlsAnimationRandomizer.h"
#include "gameplay/DestructibleProp.h"
#include "gameplay/MoveTarget.h"
#include "gameplay/PathWalker.h"
#include "gameplay/RoadWorker.h"
#include "gameplay/TrafficSetup.h"
#include "platform/crowd/CrowdPath.h"
#include "platform/traffic/TrafficNetwork.h"
#include "platform/traffic/TrafficVehicle.h"
#include "platform/traffic/TrafficVehicleLights.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kTrafficLayer = 10;  // "Traffic_AI"
// Thirty waypoints stand 12 degrees apart, which makes each straight stretch about 0.21 of the
// ring's radius. Fewer would make the corners sharper.
constexpr int kRingWaypoints = 30;

void BuildTrafficRing(engine::Scene& scene) {
    GameObject* ring = scene.CreateRoot("TrafficRing");
    auto* network = ring->Add<platform::traffic::TrafficNetwork>();
    for (int i = 0; i < kRingWaypoints; ++i) {
        // Waypoint 0 lies on the ring's +x side and waypoint 15 opposite it; the angle grows
        // towards +z, which sets the direction of travel.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kRingWaypoints;
        platform::traffic::TrafficWaypoint waypoint;
        waypoint.position = kTrafficRingCentre +
                            Vector3{kTrafficRingRadius * std::cos(angle), 0, kTrafficRingRadius * std::sin(angle)};
        // The entries are indices into the network's list, so the waypoints must be added in this
        // order. The remainder closes the ring: waypoint 29 leads to 30 % 30, which is 0.
        waypoint.next = {(i + 1) % kRingWaypoints};
        waypoint.speedLimit = 40;
        network->waypoints.push_back(waypoint);
    }
    GameObject* traffic = scene.CreateRoot("Traffic");
    auto* setup = traffic->Add<Jov::TrafficSetup>();
    setup->numberOfVehicles = 18;
    // The pool holds a single template, so all 18 vehicles are the same car.
    setup->vehiclePool = {engine::BuiltIn::Load(kTrafficCarTemplate)};
    setup->addDistance = 50;
    setup->removeDistance = 400;
}

void BuildSquareCrowd(engine::Scene& scene) {
    GameObject* square = scene.CreateRoot("SquareCrowd");
    square->transform().setPosition(kChaseSquare);
    auto* path = square->Add<platform::crowd::CrowdPath>();
    // A small loop inside the square: the pedestrian never leaves the parked police car's sight.
    platform::crowd::CrowdLane lane;
    // The first corner is repeated at the end so that the fourth side is part of the lane. The
    // loop is 24 units long, about 30 seconds at a walking speed of 0.8 units per second.
    lane.points = {{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}, {-3, 0, -3}};
    lane.walkers = 1;
    // The lane is copied here, so its points and walkers have to be set before this line.
    path->lanes = {lane};
    path->loop = true;
    path->walkSpeed = 0.8f;
    path->runSpeed = 3;
    path->walkerTemplates = {engine::BuiltIn::Load(kSquarePedestrianTemplate)};
}

void BuildFarmPen(engine::Scene& scene) {
    GameObject* pen = scene.CreateRoot("FarmPen");
    pen->transform().setPosition(kFarmPen);
    // Points are given relative to the pen, so moving the pen moves them along with it.
    const auto point = [pen](const char* name, Vector3 local) {
        GameObject* object = GameObject::Create(name, pen);
        object->transform().setLocalPosition(local);
        return &object->transform();
    };
    // The three points lie in a line along z, at -4, 0 and 6. Both animals share them and start at
    // z -14, on the outer side of the door.
    engine::Transform* door = point("PenDoor", {0, 0, -4});
    engine::Transform* near = point("PenNear", {0, 0, 0});
    engine::Transform* far = point("PenFar", {0, 0, 6});
    GameObject* floor = GameObject::Create("PenFloor", pen);
    floor->transform().setLocalPosition({0, -0.5f, 0});
    // The box is 1 thick and centred at y -0.5, so its top is level with the pen's origin. It
    // reaches from z -20 to 20 and so lies under the animals' starting places.
    floor->Add<engine::BoxCollider>()->size = {30, 1, 40};
    int index = 0;
    for (const char* name : {"Cow", "Sheep"}) {
        GameObject* animalObject = GameObject::Create(name, pen);
        // The cow stands at x -1.5 and the sheep at 1.5, so they start side by side and not inside
        // each other.
        animalObject->transform().setLocalPosition({static_cast<float>(index) * 3 - 1.5f, 0, -14});
        auto* animal = animalObject->Add<Jov::AnimalCharacter>();
        animal->doorPoint = door;
        animal->OriginOne = near;
        animal->OriginTwo = far;
        animal->charController = animalObject->Add<engine::GroundMover>();
        animal->startMove = true;
        ++index;
    }
    pen->Add<Jov::AnimalStateChecker>();

    // By the pen's gate: a road worker digging, another talking with the shovel put away, and a dancer.
    int worker = 0;
    for (bool digging : {true, false}) {
        GameObject* person = GameObject::Create(digging ? "RoadWorkerDigging" : "RoadWorkerTalking", pen);
        // The digging worker comes first, at x 8, and the talking one at 10.
        person->transform().setLocalPosition({8.0f + 2.0f * static_cast<float>(worker++), 0, -20});
        auto* road = person->Add<Jov::RoadWorker>();
        road->digging = digging;
        road->animator = person->Add<engine::Animator>();
        // Both workers get a shovel, and nothing is hidden here; the digging flag is what tells
        // them apart.
        road->shovel = &GameObject::Create("Shovel", person)->transform();
    }
    GameObject* dancer = GameObject::Create("Dancer", pen);
    dancer->transform().setLocalPosition({-8, 0, -20});
    // The right side of an assignment is evaluated first, so the animator is on the dancer before
    // the randomizer is added.
    dancer->Add<Jov::DancingGirlsAnimationRandomizer>()->animator = dancer->Add<engine::Animator>();
}

// A target that roams the map; it has no collider, so no drive ever meets it.
void BuildWanderingTarget(engine::Scene& scene) {
    GameObject* target = scene.CreateRoot("WanderingTarget");
    target->transform().setPosition(kFarmPen);
    target->Add<Jov::MoveTarget>();
}

}  // namespace

// The four parts do not use each other's objects, so their order can change freely.
void BuildGameSceneTraffic(engine::Scene& scene) {
    BuildTrafficRing(scene);
    BuildSquareCrowd(scene);
    BuildFarmPen(scene);
    BuildWanderingTarget(scene);
}

void RegisterTrafficAssets() {
    engine::BuiltIn::RegisterTemplate(kTrafficCarTemplate, [] {
        GameObject* car = GameObject::Create("TrafficCar");
        car->setLayer(kTrafficLayer);
        auto* vehicle = car->Add<platform::traffic::TrafficVehicle>();
        // This has to match the layer set on the car object above; both come from the same
        // constant.
        vehicle->ownLayer = kTrafficLayer;
        vehicle->playerLayers = engine::LayerMask::Of(engine::Layers::kDefault);
        vehicle->topSpeed = 40;
        car->Add<engine::BoxCollider>()->size = {2, 1.5f, 4.5f};
        auto* lights = car->Add<platform::traffic::TrafficVehicleLights>();
        // Each light is a child object that starts switched off, so a new car shows none until its
        // lights component turns them on.
        const auto light = [car](const char* name) {
            GameObject* object = GameObject::Create(name, car);
            object->SetActive(false);
            return engine::Ref<GameObject>(object);
        };
        lights->frontLights = light("FrontLights");
        lights->reverseLights = light("ReverseLights");
        lights->rearLights = light("RearLights");
        lights->stopLights = light("StopLights");
        lights->leftBlinker = light("LeftBlinker");
        lights->rightBlinker = light("RightBlinker");
        lights->frontLightProjector = light("FrontLightProjector");
        return car;
    });
    engine::BuiltIn::RegisterTemplate(kSquarePedestrianTemplate, [] {
        // The pedestrian is made without a parent. Its trigger reaches 10 units to each side,
        // while the lane strays 3 at most from the square's middle, so the middle stays within the
        // trigger all along the walk.
        GameObject* pedestrian = Trigger(nullptr, "SquarePedestrian", {}, {20, 10, 20}, Jov::DestructibleProp::kCitizenTag);
        pedestrian->Add<Jov::DestructibleProp>()->male = false;
        pedestrian->Add<Jov::PathWalker>();
        return pedestrian;
    });
}

}  // namespace content
