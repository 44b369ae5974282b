#pragma once

#include <optional>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"
#include "gameplay/CityMiniMapReference.h"
#include "gameplay/FromTargetPosition.h"
#include "gameplay/VillageMiniMapReference.h"
#include "models/Nullable.h"
#include "models/profile/MissionType.h"
#include "models/world/CityType.h"
#include "platform/navigation/NavMeshPath.h"
#include "ui/menu/TravelDeliveryParkmode.h"
#include "world/CharacterPool.h"
#include "world/JovSceneType.h"
#include "world/TruckPool.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace MAVO3::Server::Domain::Models {
struct MissionData;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Navigation routes. It turns the two ends of a drive into a route over the navigation mesh, in at most three
// pieces (each later piece starting a little past where the previous one gave up), and draws the route into the
// one line the map and minimap show, publishing every drawn point on the bus. At most one route routine runs:
// a new route start or a scene load stops the one under way, so two never fill one list or destroy each other's
// obstacles. Joining drops only consecutive repeats, so a route through one corner twice keeps that corner.
// `Instance` reads as none once the manager is gone.
class NavigationManager : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;
    using NavMeshPath = platform::navigation::NavMeshPath;
    using Points = std::vector<engine::Ref<engine::Transform>>;

    static inline engine::Ref<NavigationManager> Instance;
    // The side of one map part, in world units.
    static constexpr float kMapPartSize = 14000;
    // Each further piece of a route starts this far past the last corner of the piece before.
    static constexpr engine::Vector3 kPieceShift{0.1f, 0, 0.1f};
    // Routes are drawn this wide, at this height.
    static constexpr float kLineWidth = 20;
    static constexpr float kLineHeight = 1;
    // Obstacle templates are "NavigationObstacle/<places>_<n>", n from 0 up to this many.
    static constexpr int kMaxObstacles = 30;
    // The wait after placing obstacles, so that the mesh sees them (game seconds).
    static constexpr double kObstacleSettleSeconds = 0.1;
    // A truck spawn lets a mission be continued after this long (game seconds).
    static constexpr double kContinueMissionDelay = 5;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // Initialised only once it has its line.
    void Init() { _isInitialized = static_cast<bool>(lineRenderer); }
    bool IsInitialized() const { return _isInitialized; }
    void OnJoinedRoom() {}

    // Starts a route between the ends, unless a trailer is attached.
    void EnteredTruck();
    // The first navigation-mesh hit straight below the point, or the point itself.
    engine::Vector3 pointFixRaycast(engine::Vector3 pos) const;
    engine::Routine CalculateGameNavMeshPath(FromTargetPosition fromTarget, int areaMask, NavMeshPath path);
    // Joins the pieces' corners into `lineRendererPathList` and draws them when `show` is set.
    void AddGameRendererNavigation(const NavMeshPath& first, const NavMeshPath& second, const NavMeshPath& third,
                                   bool show);
    void ShowGameLineRenderer();
    void StopMenuRoutines();

    // ---- end-point pickers ----
    FromTargetPosition GetQuickMissionFromTruckTargetDropPosition();
    FromTargetPosition GetCareerFromTruckTargetDropPosition();
    FromTargetPosition GetFromTrailerTargetDropPositionMenu();
    FromTargetPosition GetSpecialFromTruckTargetDropPosition() { return Finish({}); }
    FromTargetPosition GetFromTrailerTargetDropPosition() { return Finish({}); }
    FromTargetPosition GetQuickMissionFromTruckTargetTrailerPosition() { return Finish({}); }
    FromTargetPosition GetCareerFromTruckTargetTrailerPosition() { return Finish({}); }
    FromTargetPosition GetFromTrailerTargetTutorialDropPosition() { return Finish({}); }
    FromTargetPosition GetFromPLayerTrailerTargetDropPosition() { return Finish({}); }
    // The city's first truck spawn point on the map; the origin when the city has no mission points or no map part.
    engine::Vector3 GetTargetCityPosition(CityType city) const;
    engine::Vector3 GetTargetTruckPosition(engine::Vector3) const { return {}; }

    // ---- scene values and state ----
    float mapMultiplierScale = 0.25f;
    engine::Ref<engine::LineRenderer> lineRenderer;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::MissionData> currentMissionData;
    std::vector<engine::Ref<engine::GameObject>> navMeshObstacleList;
    JovSceneType currentSceneType = JovSceneType::Initialize;
    MAVO3::Server::Domain::Models::MissionType missionType = MAVO3::Server::Domain::Models::MissionType::None;
    CityMiniMapReference fromCityMiniMap, targetCityMiniMap;
    VillageMiniMapReference fromVillageMiniMap, targetVillageMiniMap;
    std::vector<engine::Vector3> lineRendererPathList;
    bool trailerConnected = false;
    std::optional<CharacterPool> characterPool;
    std::optional<TruckPool> truckPool;
    std::vector<engine::RoutineHandle> menuRoutineList;
    engine::RoutineHandle menuRoutine;
    bool continueMissionBool = false;
    engine::Vector2 posTest;
    float totalDistance = 0;
    engine::Ref<engine::GameObject> from;
    engine::Ref<engine::GameObject> target;

private:
    // Scales both ends onto the map, snaps them, and puts the markers there.
    FromTargetPosition Finish(FromTargetPosition ends);
    // The ends at the first points of the two lists, in world space, when both lists and both map parts are
    // there (else at the origin), finished; the from place's map part then shifts the line.
    FromTargetPosition Between(const Points* fromPoints, const engine::Vector2Int* fromPart, const Points* targetPoints,
                               const engine::Vector2Int* targetPart);
    void PlaceObstacles();
    void StopRoute();
    engine::Routine ContinueMissionRoutine();

    void OnSceneLoadStarted(JovSceneType, engine::LoadHandle<engine::SceneInstance>);
    void OnSceneLoadCompleted(JovSceneType type);
    void OnSelectFreeDrive(MAVO3::Server::Domain::Models::MissionData&);
    void OnCharacterSpawned(CharacterPool& pool) { characterPool = pool; }
    void OnTruckSpawned(TruckPool& pool);
    void OnTowFinished();
    void OnTrailerConnected() { trailerConnected = true; }
    void OnTrailerBraked() { trailerConnected = false; }
    void OnTrailerConnectedAI(int) {}
    void OnParkModeChanged(Nested::TravelDeliveryPanel::Parkmode);

    bool _isInitialized = false;
    engine::RoutineHandle _route;
    EventHooks _hooks;
};

}  // namespace Jov
