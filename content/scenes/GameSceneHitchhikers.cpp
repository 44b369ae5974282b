/*
 * Registers the hitchhikers' templates and sets out the places where they wait.
 * RegisterHitchhikerAssets has to run before BuildHitchhikerSpots, which instantiates a roadside
 * area from a registered template at once. The Beach spots, by contrast, are bare markers with a
 * keeper, listed in the part's EnvironmentObjects for a later draw. Walking hitchhikers carry a
 * body, clips and a rig, whereas standing persons are only a figure with an id and a fare.
 */
#include "content/scenes/GameSceneHitchhikers.h"

#include <memory>
#include <string>

#include "content/scenes/SceneTriggers.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/HitchHikerArea.h"
#include "gameplay/HitchHikingPerson.h"
#include "gameplay/HitchhikerController.h"
#include "gameplay/HitchhikerKeeper.h"
#include "presentation/EnvironmentObjects.h"

namespace content {

namespace {

using engine::AnimatorConditionMode;
using engine::AnimatorParameterType;
using engine::GameObject;

constexpr const char* kPassengerClips = "Animators/Hitchhiker";
// The position in this list ties a person together: entry 0 has passenger id 1 and the fare 350,
// entry 1 has id 2 and the fare 500. A new person needs an entry in both lists and a higher bound
// in the registration loop.
constexpr const char* kStandingPassengers[] = {"Characters/Standing/Hitchhiker_1", "Characters/Standing/Hitchhiker_2"};
constexpr int kFares[] = {350, 500};
constexpr int kBeachSpots = 6;
constexpr float kSpotSpacing = 3;

// Each clip on its trigger, from any state. The enter clip opens the door a third of the way in and hands over
// to the seat near its end; the exit clip checks the door on its way out and closes it.
std::unique_ptr<engine::AnimatorController> PassengerClips() {
    auto controller = std::make_unique<engine::AnimatorController>("Hitchhiker");
    controller->parameters = {{"Speed", AnimatorParameterType::Float, 0, 0, false}};
    engine::AnimatorLayer base;
    base.name = "Base";
    // Event times are fractions of the clip, so 0.9 in "EnterCar" falls close to its end whatever
    // the clip's length. The idle and seated clips carry no events.
    base.states = {{"Idle", 1, true, {}},
                   {"EnterCar", 1.5f, false, {{0.3f, "OpenDoor"}, {0.9f, "EnterCarToSitState"}}},
                   {"SitCar", 1, true, {}},
                   {"Sitting", 1, true, {}},
                   {"ExitCar", 1.5f, false, {{0.6f, "CheckDoorPositionForClose"}, {0.95f, "CloseDoor"}}}};
    // Trigger and state share one name, and the empty source stands for any state. A state added
    // above but not listed here would have no trigger leading to it.
    for (const char* clip : {"Idle", "EnterCar", "SitCar", "Sitting", "ExitCar"}) {
        controller->parameters.push_back({clip, AnimatorParameterType::Trigger, 0, 0, false});
        base.transitions.push_back({"", clip, {{clip, AnimatorConditionMode::If, 0}}, 0.1f});
    }
    // The layer is copied in, so its states and transitions must be complete by now.
    controller->layers.push_back(base);
    return controller;
}

// The root carries two colliders with different jobs: a solid capsule for the body and a wide
// trigger sphere for the pick-up. The clips are loaded by name, so the controller has to be
// registered before this template is used.
GameObject* WalkingHitchhiker(int number) {
    GameObject* person = GameObject::Create("BeachHitchhiker_" + std::to_string(number));
    person->Add<engine::Animator>()->setController(engine::BuiltIn::Load<engine::AnimatorController>(kPassengerClips).get());
    auto* body = person->Add<engine::Rigidbody>();
    body->useGravity = false;
    // With rotation frozen, a knock cannot tip the figure over.
    body->constraints = engine::kFreezeRotation;
    auto* capsule = person->Add<engine::CapsuleCollider>();
    // Half of the 1.8 height, so the capsule reaches from the ground at 0 up to 1.8.
    capsule->center = {0, 0.9f, 0};
    capsule->height = 1.8f;
    capsule->radius = 0.3f;
    auto* pickUp = person->Add<engine::SphereCollider>();
    // A trigger, so a vehicle can come within 8 units without being pushed away by it.
    pickUp->trigger = true;
    pickUp->radius = 8;
    auto* hitchhiker = person->Add<Jov::HitchhikerController>();
    hitchhiker->_rig = person->Add<engine::Rig>();
    // At weight 0 the rig leaves the pose to the clips; the targets below have no pull until the
    // weight is raised.
    hitchhiker->_rig->setWeight(0);
    GameObject* pelvis = GameObject::Create("Pelvis", person);
    pelvis->transform().setLocalPosition({0, 1, 0});
    pelvis->Add<engine::Rigidbody>()->useGravity = false;
    pelvis->Add<engine::BoxCollider>()->size = {0.4f, 0.3f, 0.3f};
    hitchhiker->pelvis = &pelvis->transform();
    // The six targets are gathered under one child and start at the person's own origin, as no
    // position is set for them.
    GameObject* targets = GameObject::Create("RigTargets", person);
    hitchhiker->headTarget = &GameObject::Create("HeadTarget", targets)->transform();
    hitchhiker->chestTarget = &GameObject::Create("ChestTarget", targets)->transform();
    hitchhiker->leftHandTarget = &GameObject::Create("LeftHandTarget", targets)->transform();
    hitchhiker->rightHandTarget = &GameObject::Create("RightHandTarget", targets)->transform();
    hitchhiker->leftFootTarget = &GameObject::Create("LeftFootTarget", targets)->transform();
    hitchhiker->rightFootTarget = &GameObject::Create("RightFootTarget", targets)->transform();
    return person;
}

// A roadside area: the truck's hub offers the pick-up inside its "hitchhiking" trigger.
GameObject* RoadsideArea(int number) {
    GameObject* area = GameObject::Create("RoadsideHitchhiker_" + std::to_string(number));
    // Kept off until `personTransform` is set, so the area never goes live without a place for its
    // figure.
    area->SetActive(false);
    area->setTag("hitchhiking");
    auto* box = area->Add<engine::BoxCollider>();
    box->trigger = true;
    box->size = {30, 10, 30};
    GameObject* stand = GameObject::Create("PersonTransform", area);
    // Off to one side but well within the trigger, which reaches 15 from the centre.
    stand->transform().setLocalPosition({-6, 0, 0});
    area->Add<Jov::HitchHikerArea>()->personTransform = &stand->transform();
    area->SetActive(true);
    return area;
}

GameObject* StandingPerson(int index) {
    const std::string path = kStandingPassengers[index];
    // The name is the part after the last slash: "Characters/Standing/Hitchhiker_1" becomes
    // "Hitchhiker_1".
    GameObject* person = GameObject::Create(path.substr(path.rfind('/') + 1));
    person->Add<engine::MeshRenderer>();
    auto* passenger = person->Add<Jov::HitchHikingPerson>();
    // Ids count from 1 while the lists count from 0.
    passenger->personID = index + 1;
    passenger->price = kFares[index];
    return person;
}

}  // namespace

// The order matters: the path at position i belongs to passenger id i + 1.
std::vector<std::string> StandingPassengerPaths() {
    return {std::begin(kStandingPassengers), std::end(kStandingPassengers)};
}

// The part must already carry an EnvironmentObjects, as the spots are added to its list.
void BuildHitchhikerSpots(GameObject* part) {
    auto* objects = part->Require<Jov::EnvironmentObjects>();
    GameObject* spots = GameObject::Create("HitchhikerSpots", part);
    for (int i = 0; i < kBeachSpots; ++i) {
        GameObject* spot = GameObject::Create("HitchhikerSpot_" + std::to_string(i), spots);
        // The row runs along x in steps of 3: spot 0 stands at -134 and spot 5 at -119, all at z
        // 140.
        const engine::Vector3 at = kBeachSpotsFrom + engine::Vector3{kSpotSpacing * static_cast<float>(i), 0, 0};
        spot->transform().setPosition(at);
        spot->transform().setEulerAngles({0, 180, 0});  // facing the track
        spot->Add<Jov::HitchhikerKeeper>()->hitchhikerType = "Beach";
        objects->hitchhikerPoints.push_back(spot);
    }
    // Uses the first roadside template, number 0. It hangs under the same parent as the Beach
    // spots but is not added to `hitchhikerPoints`.
    engine::BuiltIn::Instantiate(
        engine::BuiltIn::Load<engine::Template>(std::string(Jov::EnvironmentObjects::kNormalFolder) + "0"),
        kRoadsideArea, engine::Quaternion::identity(), spots);
}

// The clips come first because the walking hitchhikers load them by name. The folders and template
// counts are taken from EnvironmentObjects, so the names registered here, a folder followed by a
// number from 0, stay in step with it.
void RegisterHitchhikerAssets() {
    engine::BuiltIn::Register<engine::AnimatorController>(kPassengerClips, [] { return PassengerClips(); });
    for (int n = 0; n < Jov::EnvironmentObjects::kBeachTemplates; ++n)
        engine::BuiltIn::RegisterTemplate(Jov::EnvironmentObjects::kBeachFolder + std::to_string(n),
                                          [n] { return WalkingHitchhiker(n); });
    for (int n = 0; n < Jov::EnvironmentObjects::kNormalTemplates; ++n)
        engine::BuiltIn::RegisterTemplate(Jov::EnvironmentObjects::kNormalFolder + std::to_string(n),
                                          [n] { return RoadsideArea(n); });
    // The bound matches the length of `kStandingPassengers` and `kFares`, and StandingPerson
    // indexes both without a check.
    for (int i = 0; i < 2; ++i)
        engine::BuiltIn::RegisterTemplate(kStandingPassengers[i], [i] { return StandingPerson(i); });
    // Goes into the asset catalogue, not among the built-in templates like the others, and is a
    // plain marker with a renderer.
    engine::AssetCatalogue::RegisterTemplate(Jov::EnvironmentObjects::kAreaAsset, [] {
        GameObject* marker = GameObject::Create("HitchhikerArea");
        marker->Add<engine::MeshRenderer>();
        return marker;
    });
}

}  // namespace content
