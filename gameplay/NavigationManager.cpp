/*
 * Finds a route over the navigation mesh and draws it as a line, steered by bus events.
 * EnteredTruck starts a routine that swaps the route's obstacles, asks for a path in up to three
 * pieces and gathers the corners in lineRendererPathList, from which ShowGameLineRenderer fills
 * the line. The end-point pickers turn the mission points of cities and villages into scaled world
 * positions through Between and Finish. Between also sets posTest, which the drawing reads later,
 * so the drawn shift depends on the last picker that found its points.
 */
#include "gameplay/NavigationManager.h"

#include <algorithm>
#include <string>

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/resources/BuiltIn.h"
#include "gameplay/MissionManager.h"
#include "gameplay/MissionReferanceHelper.h"
#include "models/json/ModelEnum.h"
#include "models/profile/MissionData.h"
#include "platform/navigation/NavMesh.h"
#include "presentation/LineRendererPositionChanger.h"
#include "ui/gameplay/MapScrollAndPinch.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using engine::Vector3;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshPathStatus;

namespace {

// Returns a pointer to the first match inside the list itself, or null. It becomes invalid once
// the list is resized.
template <class List, class Match>
auto FindIn(const List& list, Match match) -> decltype(&*list.begin()) {
    const auto it = std::find_if(list.begin(), list.end(), match);
    return it == list.end() ? nullptr : &*it;
}

// The first live point of a list, in its map part's space.
bool FirstPoint(const std::vector<engine::Ref<engine::Transform>>& points, Vector3& out) {
    // Only the front entry is looked at: if it is dead the call fails, even with live points
    // behind it, and out is left untouched.
    if (points.empty() || !points.front()) return false;
    out = points.front()->position();
    return true;
}

// Null both when there is no mission manager and when it has no entry for the city, so callers
// need a single check.
const CityMissionReference* CityMission(M::CityType city) {
    if (!MissionManager::Instance) return nullptr;
    return FindIn(MissionManager::Instance->cityMissionReferenceList,
                  [city](const CityMissionReference& r) { return r.cityType == city; });
}

const VillageMissionReference* VillageMission(M::VillageType village) {
    if (!MissionManager::Instance) return nullptr;
    return FindIn(MissionManager::Instance->villageMissionReferenceList,
                  [village](const VillageMissionReference& r) { return r.villageType == village; });
}

// Map parts come from the map loading manager, not from the mission manager's own reference lists.
const CityReference* CityPart(M::CityType city) {
    return MapLoadingManager::Instance ? MapLoadingManager::Instance->FindCity(city) : nullptr;
}

const VillageReference* VillagePart(M::VillageType village) {
    return MapLoadingManager::Instance ? MapLoadingManager::Instance->FindVillage(village) : nullptr;
}

void MoveMarker(const engine::Ref<engine::GameObject>& marker, Vector3 at) {
    if (marker) marker->transform().setPosition(at);
}

// The place part of the obstacle templates' names: the route's from place then its target place.
std::string ObstaclePlaces(const M::MissionData& mission) {
    // The order of the cases matters if several fields are set: a target city wins over a target
    // village, and a from city with a target wins over a from village. A village-to-village route
    // matches no case and reaches the last return.
    const auto name = [](auto value) { return std::string(M::ModelEnum::Name(value)); };
    if (mission.FromCity != M::CityType::None && mission.TargetCity != M::CityType::None)
        return name(mission.FromCity) + name(mission.TargetCity);
    if (mission.FromCity != M::CityType::None && mission.TargetVillage != M::VillageType::None)
        return name(mission.FromCity) + name(mission.TargetVillage);
    if (mission.FromVillage != M::VillageType::None && mission.TargetCity != M::CityType::None)
        return name(mission.FromVillage) + name(mission.TargetCity);
    return {};
}

}  // namespace

void NavigationManager::OnCreated() {
    Instance = this;
    lineRendererPathList.clear();
}

void NavigationManager::OnEnabled() {
    // Drops the references only; the obstacle objects themselves are not destroyed here.
    navMeshObstacleList.clear();
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &NavigationManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &NavigationManager::OnSceneLoadCompleted});
    _hooks.Add(Events::UIMenu::SelectFreeDrive, {this, &NavigationManager::OnSelectFreeDrive});
    _hooks.Add(Events::Spawn::GameCharacterSpawnedDesperaced, {this, &NavigationManager::OnCharacterSpawned});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &NavigationManager::OnTruckSpawned});
    _hooks.Add(Events::GamePlay::OnTowFinished, {this, &NavigationManager::OnTowFinished});
    _hooks.Add(Events::GamePlay::TrailerConnected, {this, &NavigationManager::OnTrailerConnected});
    _hooks.Add(Events::GamePlay::TrailerBraked, {this, &NavigationManager::OnTrailerBraked});
    _hooks.Add(Events::GamePlay::TrailerConnectedAI, {this, &NavigationManager::OnTrailerConnectedAI});
    _hooks.Add(Events::UIGamePlay::ParkModeChanged, {this, &NavigationManager::OnParkModeChanged});
}

void NavigationManager::OnDisabled() { _hooks.RemoveAll(); }

// ---- bus handlers ----

void NavigationManager::OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>) {
    // A routine left waiting would otherwise resume during the load and work on the scene being
    // replaced.
    StopMenuRoutines();
    StopRoute();
}

void NavigationManager::OnSceneLoadCompleted(JovSceneType type) {
    // Other scene types leave the last menu or game value standing. The drawing does not use this
    // field but asks the scene manager.
    if (type == JovSceneType::MenuScene || type == JovSceneType::GameScene) currentSceneType = type;
}

void NavigationManager::OnSelectFreeDrive(M::MissionData&) {
    // The event's record is ignored. Without mission data, and with the type set to FreeDrive, the
    // route routine places no obstacles and EnteredTruck leaves its end points unprojected.
    currentMissionData = nullptr;
    missionType = M::MissionType::FreeDrive;
}

void NavigationManager::OnTruckSpawned(TruckPool& pool) {
    truckPool = pool;
    StartRoutine(ContinueMissionRoutine());
}

engine::Routine NavigationManager::ContinueMissionRoutine() {
    co_await engine::Wait::GameSeconds(kContinueMissionDelay);
    continueMissionBool = true;
}

void NavigationManager::OnTowFinished() {
    // With a trailer on, the current route is kept; EnteredTruck makes the same check for its
    // other callers.
    if (!trailerConnected) EnteredTruck();
}

void NavigationManager::OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode) {
    // Both the drawn line and its source list are emptied. Corners are appended to that list and
    // the line is redrawn from the whole of it, so old points left there would come back with the
    // next draw.
    if (lineRenderer) lineRenderer->setPositionCount(0);
    lineRendererPathList.clear();
}

void NavigationManager::StopMenuRoutines() {
    if (menuRoutine) StopRoutine(menuRoutine);
    for (const engine::RoutineHandle& routine : menuRoutineList)
        if (routine) StopRoutine(routine);
    menuRoutineList.clear();
}

void NavigationManager::StopRoute() {
    if (_route) StopRoutine(_route);
    // An emptied handle makes a second stop do nothing.
    _route = {};
}

// ---- the route ----

void NavigationManager::EnteredTruck() {
    if (trailerConnected) return;
    if (lineRenderer) lineRenderer->setPositionCount(0);
    FromTargetPosition ends;
    // Outside a free drive the ends are scaled and projected onto the mesh, and the map markers
    // move with them.
    if (missionType != M::MissionType::FreeDrive) ends = Finish(ends);
    lineRendererPathList.clear();
    if (lineRenderer) {
        lineRenderer->setPositionCount(0);
        lineRenderer->setStartWidth(kLineWidth);
        lineRenderer->setEndWidth(kLineWidth);
    }
    // The old routine must end before a new one starts, or both would append corners to the same
    // list.
    StopRoute();
    _route = StartRoutine(CalculateGameNavMeshPath(ends, NavMesh::AllAreas, NavMeshPath{}));
}

// Needs currentMissionData to be set; the route routine checks that before calling.
void NavigationManager::PlaceObstacles() {
    const std::string places = ObstaclePlaces(*currentMissionData);
    for (int n = 0; n < kMaxObstacles; ++n) {
        const auto obstacle = engine::BuiltIn::Load("NavigationObstacle/" + places + "_" + std::to_string(n));
        // Numbering has to start at 0 and have no gaps: with templates 0, 1 and 3 the loop stops
        // at 2 and places two obstacles.
        if (!obstacle) break;
        if (engine::GameObject* placed = engine::BuiltIn::Instantiate(obstacle)) navMeshObstacleList.emplace_back(placed);
    }
}

// The arguments are taken by value because the routine outlives the call: after the first wait the
// caller's locals are gone, while the routine keeps its own copies.
engine::Routine NavigationManager::CalculateGameNavMeshPath(FromTargetPosition fromTarget, int areaMask,
                                                            NavMeshPath path) {
    NavMeshPath second;
    NavMeshPath third;
    for (const engine::Ref<engine::GameObject>& obstacle : navMeshObstacleList)
        if (obstacle) engine::World::Destroy(obstacle.get());
    navMeshObstacleList.clear();
    co_await engine::Wait::Until([this] { return navMeshObstacleList.empty(); });
    if (missionType != M::MissionType::None && missionType != M::MissionType::FreeDrive && currentMissionData)
        PlaceObstacles();
    // The pause gives the obstacles just placed time to affect the mesh before a path is asked
    // for.
    co_await engine::Wait::GameSeconds(kObstacleSettleSeconds);

    NavMesh::CalculatePath(fromTarget.fromPosition, fromTarget.targetPosition, areaMask, path);
    // Points at the piece calculated last, whose status decides whether the route reached the
    // target.
    const NavMeshPath* last = &path;
    // A partial piece without corners gives no place to go on from; it stays the last one.
    if (path.status == NavMeshPathStatus::Partial && !path.corners.empty()) {
        NavMesh::CalculatePath(path.corners.back() + kPieceShift, fromTarget.targetPosition, areaMask, second);
        last = &second;
        if (second.status == NavMeshPathStatus::Partial && !second.corners.empty()) {
            // The third piece is the last attempt; if it is still partial, nothing is drawn.
            NavMesh::CalculatePath(second.corners.back() + kPieceShift, fromTarget.targetPosition, areaMask, third);
            last = &third;
        }
    }
    // The route counts as whole when its last piece is complete: partial then complete is drawn
    // from two pieces, and the unused third has no corners to add.
    if (last->status == NavMeshPathStatus::Complete) AddGameRendererNavigation(path, second, third, true);
    // Set whether or not a route was drawn, so the flag alone does not prove there is a line.
    if (MapScrollAndPinch::Instance) MapScrollAndPinch::Instance->foundNavigation = true;
}

void NavigationManager::AddGameRendererNavigation(const NavMeshPath& first, const NavMeshPath& second,
                                                  const NavMeshPath& third, bool show) {
    // The paths are already calculated, so the obstacles have done their work and can go.
    for (const engine::Ref<engine::GameObject>& obstacle : navMeshObstacleList)
        if (obstacle) engine::World::Destroy(obstacle.get());
    navMeshObstacleList.clear();
    for (const NavMeshPath* piece : {&first, &second, &third}) {
        const std::vector<Vector3>& corners = piece->corners;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Lengths are summed within a piece, so the step from one piece to the next is not
            // counted. Corners at x = 0, 3 and 7 add 3 + 4 = 7.
            if (i > 0) totalDistance += Vector3::Distance(corners[i - 1], corners[i]);
            // Where one piece ends another starts, and a route may pass one corner again later: only the
            // repeat right after a point is dropped.
            if (!lineRendererPathList.empty() && lineRendererPathList.back() == corners[i]) continue;
            lineRendererPathList.push_back(corners[i]);
        }
    }
    if (show) ShowGameLineRenderer();
}

// Rebuilds the line from the whole corner list, shifted by map parts, and announces each point.
// The corner list itself stays unshifted, so drawing again does not shift it twice.
void NavigationManager::ShowGameLineRenderer() {
    if (!lineRenderer) return;
    // Row and column of the from city's map part. They stay 0 outside the game scene, where
    // posTest alone then makes the shift.
    float r = 0;
    float c = 0;
    const bool inGame = JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::GameScene;
    if (inGame) {
        if (const CityReference* part = CityPart(fromCityMiniMap.cityType)) {
            r = static_cast<float>(part->mapPart.x);
            c = static_cast<float>(part->mapPart.y);
        } else {
            engine::Log::Warning("No map part for the route's city " + std::string(M::ModelEnum::Name(fromCityMiniMap.cityType)) +
                                 ": the route is drawn unshifted");
        }
    }
    const float s = mapMultiplierScale;
    lineRenderer->setPositionCount(0);
    for (const Vector3& point : lineRendererPathList) {
        // The column goes with x and the row with z, matching the swapped order in posTest. For a
        // from city at part (3, 4), Between stores {6, 2}: c - 6 = -2 moves x up by two parts and
        // r - 2 = 1 moves z down by one, both times s. Any other from city gives the same shift,
        // as long as posTest was set from that same part.
        const float x = point.x + s * (c - posTest.x) * -kMapPartSize;
        const float z = point.z + s * (r - posTest.y) * -kMapPartSize;
        const int index = lineRenderer->positionCount();
        // The count grows first, because SetPosition needs an index that already exists.
        lineRenderer->setPositionCount(index + 1);
        lineRenderer->SetPosition(index, {x, kLineHeight, z});
        // Listeners get the corner's own height, while the drawn line lies flat at kLineHeight.
        Events::GamePlay::LineRendererPath.Call(Vector3{x, point.y, z});
    }
    // Comes last, when the line holds its full set of points.
    if (auto* onMap = lineRenderer->gameObject().Get<LineRendererPositionChanger>()) onMap->PositionChangeGameplay(nullptr);
}

// Drops a point onto the navigation mesh. The ray starts 10 units higher, so a point slightly
// under the surface is still caught, and hits on other objects are passed over. If no mesh is hit
// the point comes back unchanged and nothing is logged.
Vector3 NavigationManager::pointFixRaycast(Vector3 pos) const {
    const auto hits = engine::Physics::RayAll(pos + Vector3{0, 10, 0}, Vector3::down(), engine::Mathf::Infinity,
                                              engine::LayerMask::FromNames({"Default", "NavMesh"}));
    for (const engine::RaycastHit& hit : hits)
        if (hit.transform && hit.transform->gameObject().name().starts_with("NAVMESH")) return hit.point;
    return pos;
}

// ---- end-point pickers ----

FromTargetPosition NavigationManager::Finish(FromTargetPosition ends) {
    // Scaling comes before the ray because the mesh is searched at map scale: at 0.25, x = -28000
    // is looked up at -7000. The height is scaled too.
    ends.fromPosition = pointFixRaycast(ends.fromPosition * mapMultiplierScale);
    ends.targetPosition = pointFixRaycast(ends.targetPosition * mapMultiplierScale);
    MoveMarker(from, ends.fromPosition);
    MoveMarker(target, ends.targetPosition);
    return ends;
}

// Joins the first point of each list with its map part. If a list, a part or a live first point is
// missing at either end, both ends stay as constructed and posTest keeps its earlier value, but
// Finish still runs and moves the markers.
FromTargetPosition NavigationManager::Between(const Points* fromPoints, const engine::Vector2Int* fromPart,
                                              const Points* targetPoints, const engine::Vector2Int* targetPart) {
    FromTargetPosition ends;
    Vector3 a;
    Vector3 b;
    if (fromPoints && fromPart && targetPoints && targetPart && FirstPoint(*fromPoints, a) &&
        FirstPoint(*targetPoints, b)) {
        ends.fromPosition = MissionReferanceHelper::MapPartToWorld(a, *fromPart);
        ends.targetPosition = MissionReferanceHelper::MapPartToWorld(b, *targetPart);
        // Column first, then row, unlike mapPart, where x is the row. Part (3, 4) gives {6, 2}.
        posTest = {static_cast<float>(fromPart->y + 2), static_cast<float>(fromPart->x - 1)};
    }
    return Finish(ends);
}

namespace {

// A member list of a mission reference that may be missing, and a place's map part that may be missing.
template <class Reference, class Owner>
const NavigationManager::Points* ListOf(const Reference* reference, NavigationManager::Points Owner::* list) {
    return reference ? &(reference->*list) : nullptr;
}

template <class Place>
const engine::Vector2Int* PartOf(const Place* place) {
    return place ? &place->mapPart : nullptr;
}

}  // namespace

// Starts at the from city's tutorial truck point and ends at the target village's character point.
FromTargetPosition NavigationManager::GetQuickMissionFromTruckTargetDropPosition() {
    return Between(ListOf(CityMission(fromCityMiniMap.cityType), &CityMissionReference::tutorialTruckSpawnPointList),
                   PartOf(CityPart(fromCityMiniMap.cityType)),
                   ListOf(VillageMission(targetVillageMiniMap.villageType), &VillageMissionReference::characterSpawnPointList),
                   PartOf(VillagePart(targetVillageMiniMap.villageType)));
}

// City to city, from the truck spawn point to the character spawn point.
FromTargetPosition NavigationManager::GetCareerFromTruckTargetDropPosition() {
    return Between(ListOf(CityMission(fromCityMiniMap.cityType), &CityMissionReference::truckSpawnPointList),
                   PartOf(CityPart(fromCityMiniMap.cityType)),
                   ListOf(CityMission(targetCityMiniMap.cityType), &CityMissionReference::characterSpawnPointList),
                   PartOf(CityPart(targetCityMiniMap.cityType)));
}

// City to city, from the trailer spawn point to the trailer drop point.
FromTargetPosition NavigationManager::GetFromTrailerTargetDropPositionMenu() {
    return Between(ListOf(CityMission(fromCityMiniMap.cityType), &CityMissionReference::trailerSpawnPointList),
                   PartOf(CityPart(fromCityMiniMap.cityType)),
                   ListOf(CityMission(targetCityMiniMap.cityType), &CityMissionReference::trailerDropPointList),
                   PartOf(CityPart(targetCityMiniMap.cityType)));
}

// Gives the city's first truck spawn point at map scale, without the projection onto the mesh that
// Finish does. A local point at 0 in part (1, 1) at a scale of 0.25 gives x = -14000 and z =
// 10500. A missing mission entry, map part or live first point gives a default vector.
Vector3 NavigationManager::GetTargetCityPosition(CityType city) const {
    const CityMissionReference* mission = CityMission(city);
    const CityReference* part = CityPart(city);
    Vector3 local;
    if (!mission || !part || !FirstPoint(mission->truckSpawnPointList, local)) return {};
    return MissionReferanceHelper::MapPartToWorld(local, part->mapPart) * mapMultiplierScale;
}

}  // namespace Jov
