/*
 * Keeps what the player has picked, the last free drive and the delivery park mode, as bus events
 * report it, and holds the mission point lists that other code reads through Instance. Apart from
 * that it has a check, PointCheckForNavMesh, that joins each place's points to its map part, puts
 * markers there and casts rays down from them. The check leaves its markers in the scene and hands
 * back their root.
 */
#include "gameplay/MissionManager.h"

#include <memory>
#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "gameplay/MissionReferanceHelper.h"
#include "models/json/ModelEnum.h"
#include "models/profile/MissionData.h"
#include "tutorial/UITutorialSkip.h"

namespace Jov {

// Paired with OnDisabled, which drops these hooks again, so bus events reach this object only
// while it is enabled.
void MissionManager::OnEnabled() {
    _hooks.Add(Events::UIMenu::SelectFreeDrive, {this, &MissionManager::OnSelectFreeDrive});
    _hooks.Add(Events::UIMenu::StartFreeDrive, {this, &MissionManager::OnStartFreeDrive});
    _hooks.Add(Events::UIMenu::StartQuickMission, {this, &MissionManager::OnStartQuickMission});
    _hooks.Add(Events::GamePlay::TrailerBraked, {this, &MissionManager::OnTrailerBraked});
    _hooks.Add(Events::UIGamePlay::ParkModeChanged, {this, &MissionManager::OnParkModeChanged});
}

void MissionManager::OnDisabled() { _hooks.RemoveAll(); }

// The record is kept as a copy: the raiser's own may change after the event.
void MissionManager::OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData& mission) {
    missionType = MAVO3::Server::Domain::Models::MissionType::FreeDrive;
    selectedMissionData = std::make_shared<MAVO3::Server::Domain::Models::MissionData>(mission);
}

void MissionManager::OnStartFreeDrive() { engine::Log::Info("StartFreeDrive: "); }

void MissionManager::OnStartQuickMission() { engine::Log::Info("StartQuickMission: "); }

// Hides the tutorial's skip button once the trailer is braked. Without a live tutorial panel or
// button nothing happens.
void MissionManager::OnTrailerBraked() {
    if (UITutorialSkip::Instance && UITutorialSkip::Instance->skipButton)
        UITutorialSkip::Instance->skipButton->gameObject().SetActive(false);
}

namespace {

namespace M = MAVO3::Server::Domain::Models;

constexpr const char* kPointCheckRoot = "Point Check - Remove";
constexpr const char* kNavMeshPrefix = "NAVMESH";
constexpr float kPointCheckScale = 0.25f;
constexpr float kRayHeight = 10;

// The first entry of the type wins if there are duplicates. The result points into the list, so it
// must not outlive a change to it.
const CityReference* CityOf(const std::vector<CityReference>& places, M::CityType type) {
    for (const CityReference& place : places)
        if (place.cityType == type) return &place;
    return nullptr;
}

const VillageReference* VillageOf(const std::vector<VillageReference>& places, M::VillageType type) {
    for (const VillageReference& place : places)
        if (place.villageType == type) return &place;
    return nullptr;
}

// Creates one marker per live point under root, named after the place and the point. Points are
// local to their map part, so the position goes through MapPartToWorld, while the rotation is
// taken over as it is. The lists come as pointers to avoid copying them.
void AddMarkers(engine::GameObject& root, const std::string& place, engine::Vector2Int mapPart,
                std::initializer_list<const MissionPoints::Points*> lists) {
    for (const MissionPoints::Points* points : lists)
        for (const auto& point : *points) {
            if (!point) continue;
            engine::GameObject* marker = engine::GameObject::Create(place + " " + point->gameObject().name(), &root);
            marker->Add<engine::Rigidbody>();
            marker->Add<engine::BoxCollider>();
            marker->transform().SetPositionAndRotation(MissionReferanceHelper::MapPartToWorld(point->position(), mapPart),
                                                       point->rotation());
        }
}

}  // namespace

// Works in two passes: first markers are placed at full world scale and shrunk together through
// the root, then a ray from each one decides whether it stays on.
engine::GameObject* MissionManager::PointCheckForNavMesh() {
    engine::GameObject* root = engine::GameObject::Create(kPointCheckRoot);
    // With the root at the origin and at scale one, a marker's world position equals its local
    // one, and the later scaling shrinks positions about the world origin.
    root->transform().setPosition(engine::Vector3::zero());
    root->transform().setLocalScale(engine::Vector3::one());
    for (const CityMissionReference& city : cityMissionReferenceList) {
        const CityReference* part = CityOf(cityReferenceList, city.cityType);
        if (!part) continue;
        // Points get a marker only if their list is named here; the trailer spawn, medium and hard
        // drop lists are not among them.
        AddMarkers(*root, std::string(M::ModelEnum::Name(city.cityType)), part->mapPart,
                   {&city.trailerTriggerDropPointList, &city.trailerDropPointList, &city.tutorialTruckSpawnPointList,
                    &city.tutorialDropPointList, &city.truckSpawnPointList, &city.characterSpawnPointList});
    }
    for (const VillageMissionReference& village : villageMissionReferenceList) {
        const VillageReference* part = VillageOf(villageReferenceList, village.villageType);
        if (!part) continue;
        AddMarkers(*root, std::string(M::ModelEnum::Name(village.villageType)), part->mapPart,
                   {&village.trailerTriggerDropPointList, &village.trailerDropPointList, &village.truckSpawnPointList,
                    &village.tutorialDropPointList, &village.characterSpawnPointList});
    }
    // Must come after the markers are placed, since it is what moves them: a marker at x = -28000
    // ends up at -7000. Scaling earlier would leave them at full world positions.
    root->transform().setLocalScale({kPointCheckScale, kPointCheckScale, kPointCheckScale});

    // A marker's own box (and its neighbours') would meet the ray first, so the markers are looked through: what
    // counts is the first thing below that is not a marker.
    const engine::LayerMask ground = engine::LayerMask::FromNames({"Default", "NavMesh"});
    for (const auto& child : root->children()) {
        engine::GameObject& marker = *child;
        // Cleared for each marker, or one whose ray meets nothing would be judged by the hit of
        // the marker before it.
        rayHit = {};
        // Starting above the marker lets the ray meet a surface that lies level with the point or
        // up to 10 units over it.
        const engine::Vector3 from = marker.transform().position() + engine::Vector3{0, kRayHeight, 0};
        for (const engine::RaycastHit& hit :
             engine::Physics::RayAll(from, engine::Vector3::down(), engine::Mathf::Infinity, ground)) {
            if (!hit.transform || hit.transform->gameObject().IsUnder(*root)) continue;
            rayHit = hit;
            break;
        }
        // A marker stays on both when the ray met nothing and when it met something whose name
        // lacks the prefix.
        if (rayHit.transform && rayHit.transform->gameObject().name().starts_with(kNavMeshPrefix)) marker.SetActive(false);
    }
    return root;
}

void MissionManager::Test() {
    for (VillageMissionReference& village : villageMissionReferenceList)
        village.trailerMediumDropPointList = village.trailerDropPointList;
}

void MissionManager::OnParkModeChanged(Parkmode mode) {
    // Logs the new mode followed by the previous one, so it has to run before tmpparkmode is
    // overwritten.
    engine::Log::Info("PARKMODE Changed" + std::string(Nested::TravelDeliveryPanel::ParkmodeName(mode)) +
                      std::string(Nested::TravelDeliveryPanel::ParkmodeName(tmpparkmode)));
    tmpparkmode = mode;
}

}  // namespace Jov
