/*
 * Follows a route from the event that starts it to the line drawn on the map, and covers the
 * places that feed or read it: the pickers for both ends, the snapping onto the road, the arrow
 * and the shared navigation service. A start waits briefly for obstacles, asks for up to three
 * path pieces, joins their corners, shifts them onto the city's map part and publishes each point.
 * The fixture replaces the path finder with a table of pieces looked up by start point and records
 * both the queries and the published points. Most tests fill that table first and only then start
 * a route.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/PhysicsLayers.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "core/managers/ServiceLocator.h"
#include "gameplay/MissionManager.h"
#include "gameplay/NavArrow.h"
#include "gameplay/NavigationItem.h"
#include "gameplay/NavigationManager.h"
#include "gameplay/NavigationService.h"
#include "models/profile/MissionData.h"
#include "platform/navigation/NavMesh.h"
#include "presentation/MinimapCameraController.h"
#include "support/EngineTest.h"
#include "ui/gameplay/MapScrollAndPinch.h"
#include "world/JovSceneManager.h"
#include "world/MapLoadingManager.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::Vector3;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshPathStatus;

// One piece of a route as the test's navigation mesh answers a query that starts at `from`.
struct Piece {
    Vector3 from;
    NavMeshPathStatus status;
    std::vector<Vector3> corners;
};

// The navigation in the game scene, its route city Berlin in map part (row 2, column 3), the line on an object
// of its own, the map camera's scroller and the minimap camera's controller beside it; the navigation mesh
// answers each query from the pieces the test gives, by where the query starts.
class NavigationRouteTest : public testing_support::EngineTest {
protected:
    NavigationRouteTest() {
        GameObject* managers = NewObject("Managers");
        scenes = managers->Add<Jov::JovSceneManager>();
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        world = managers->Add<Jov::MapLoadingManager>();
        world->cityReferenceList = {{M::CityType::Berlin, {2, 3}}};
        navigation = managers->Add<Jov::NavigationManager>();
        navigation->lineRenderer = NewObject("RouteLine")->Add<engine::LineRenderer>();
        navigation->fromCityMiniMap.cityType = M::CityType::Berlin;
        // The line is shifted by 3500 for every column and row between the city's map part and
        // this value, so (1, 1) leaves Berlin's route two columns and one row away.
        navigation->posTest = {1, 1};

        mapCamera = NewObject("MapCamera")->Add<engine::Camera>();
        mapCamera->transform().setPosition({0, 100, 0});
        scroller = NewObject("MapWorld")->Add<Jov::MapScrollAndPinch>();
        // The scroller and the minimap controller share one camera, so the fly-over's movement and
        // the controller's switching off can both be read from it.
        scroller->cameraWorld = mapCamera;
        scroller->firstOpening = false;
        minimap = mapCamera->gameObject().Add<Jov::MinimapCameraController>();
        minimap->c = mapCamera;

        GameObject* recorder = NewObject("Recorder");
        hooks.AddLinked(recorder, Jov::Events::GamePlay::LineRendererPath, [this](Vector3 p) { published.push_back(p); });
        // Start points are compared exactly, so a piece must be written with the same sum the
        // manager uses, such as b + kShift. A start that is not in the table gets an invalid path
        // without corners, yet it is still recorded as a query.
        NavMesh::Test::SetPathFinder([this](Vector3 from, Vector3, int, NavMeshPath& path) {
            queries.push_back(from);
            for (const Piece& piece : pieces)
                if (piece.from == from) {
                    path.status = piece.status;
                    path.corners = piece.corners;
                    return;
                }
            path.status = NavMeshPathStatus::Invalid;
            path.corners.clear();
        });
        Step();
    }
    // Both the path finder and the event link capture the fixture, so they have to go before it
    // does.
    ~NavigationRouteTest() override {
        NavMesh::Test::SetPathFinder({});
        hooks.RemoveAll();
    }

    std::vector<Vector3> Line() const { return navigation->lineRenderer->GetPositions(); }
    // A route start as the tow's end raises it, and the route routine's obstacle wait.
    void StartRoute() {
        Jov::Events::GamePlay::OnTowFinished.Call();
        StepSeconds(0.2);
    }
    // The route's world corners as drawn: shifted by the map part and lifted to height 1.
    static Vector3 Drawn(Vector3 p) { return {p.x - 3500 * (3 - 1), 1, p.z - 3500 * (2 - 1)}; }

    Jov::JovSceneManager* scenes = nullptr;
    Jov::MapLoadingManager* world = nullptr;
    Jov::NavigationManager* navigation = nullptr;
    engine::Camera* mapCamera = nullptr;
    Jov::MapScrollAndPinch* scroller = nullptr;
    Jov::MinimapCameraController* minimap = nullptr;
    Jov::EventHooks hooks;
    std::vector<Piece> pieces;
    std::vector<Vector3> queries;
    std::vector<Vector3> published;
};

// Taken from the manager, so the expected starts follow if the distance between two pieces is
// changed.
const Vector3 kShift = Jov::NavigationManager::kPieceShift;

TEST_F(NavigationRouteTest, ATargetReachedInThreePiecesIsDrawnFromAllThreeShiftedOntoTheMapPart) {
    // The heights differ on purpose: the line flattens them all to 1, while the events must still
    // carry 3, 4 and 5.
    const Vector3 a{0, 0, 0}, b{10, 3, 0}, c{20, 4, 0}, d{30, 5, 5};
    pieces = {{a, NavMeshPathStatus::Partial, {a, b}},
              {b + kShift, NavMeshPathStatus::Partial, {b + kShift, c}},
              {c + kShift, NavMeshPathStatus::Complete, {c + kShift, d}}};
    // Called before the route starts, so that the fly-over is already waiting when the route is
    // found and takes it at once.
    scroller->BetweenTargetsZoom();  // the fly-over waits for a route

    StartRoute();
    EXPECT_EQ(queries, (std::vector{a, b + kShift, c + kShift})) << "each piece starts past the last one's end";
    // Both the end of one piece and the shifted start of the next stay in the line, since they are
    // different points: two corners from each of the three pieces make six.
    const std::vector<Vector3> corners{a, b, b + kShift, c, c + kShift, d};
    std::vector<Vector3> drawn;
    for (const Vector3& p : corners) drawn.push_back(Drawn(p));
    EXPECT_EQ(Line(), drawn);
    ASSERT_EQ(published.size(), corners.size()) << "one event per point, in order";
    for (std::size_t i = 0; i < corners.size(); ++i) {
        EXPECT_EQ(published[i], (Vector3{drawn[i].x, corners[i].y, drawn[i].z})) << "the event keeps the point's height";
    }
    EXPECT_FLOAT_EQ(navigation->lineRenderer->startWidth(), 20);

    // The fly-over has taken the found route and the minimap camera holds on for 2 s of game time, then, standing
    // still with the minimap hidden, goes off.
    EXPECT_FALSE(scroller->foundNavigation);
    const Vector3 before = mapCamera->transform().position();
    // Together with whatever is left of the 0.2 s in StartRoute this stays short of the 2 s hold;
    // the further 0.5 s below goes past it.
    StepSeconds(1.6);
    EXPECT_NE(mapCamera->transform().position(), before);
    EXPECT_TRUE(minimap->boolLineRendererPathCompleted);
    EXPECT_TRUE(mapCamera->enabled());
    StepSeconds(0.5);
    EXPECT_FALSE(minimap->boolLineRendererPathCompleted);
    EXPECT_FALSE(mapCamera->enabled());
}

TEST_F(NavigationRouteTest, ARouteStartsOnlyWithoutATrailerAndFromTheFirstCompletePiece) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    pieces = {{a, NavMeshPathStatus::Complete, {a, b}}};
    Jov::Events::GamePlay::TrailerConnected.Call();
    StartRoute();
    EXPECT_TRUE(queries.empty()) << "a trailer is attached";
    // Braking the trailer ends the attached state set above, so the same start that was refused
    // now goes through.
    Jov::Events::GamePlay::TrailerBraked.Call();
    StartRoute();
    EXPECT_EQ(queries, std::vector{a}) << "a complete first piece needs no other";
    EXPECT_EQ(Line(), (std::vector{Drawn(a), Drawn(b)}));
}

TEST_F(NavigationRouteTest, ALastPieceStillPartialDrawsNothingButTheRouteCountsAsFound) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0}, c{20, 0, 0}, d{30, 0, 0};
    // All three pieces are partial, so the target is still not reached when the limit on pieces is
    // met. A line drawn from them would stop short of the target.
    pieces = {{a, NavMeshPathStatus::Partial, {a, b}},
              {b + kShift, NavMeshPathStatus::Partial, {b + kShift, c}},
              {c + kShift, NavMeshPathStatus::Partial, {c + kShift, d}}};
    StartRoute();
    EXPECT_EQ(queries.size(), 3u) << "no fourth piece";
    EXPECT_TRUE(Line().empty());
    EXPECT_TRUE(published.empty());
    // The flag stays set here because no fly-over was waiting to take the route, unlike in the
    // three-piece test.
    EXPECT_TRUE(scroller->foundNavigation);
}

TEST_F(NavigationRouteTest, JoiningDropsOnlyARepeatRightAfterItsPoint) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0}, c{10, 0, 10};
    NavMeshPath loop;
    loop.status = NavMeshPathStatus::Complete;
    // The double b stands for two pieces meeting at one point. Only that neighbour is dropped;
    // removing every repeat would also lose the way back from c. The remaining four legs of 10 add
    // up to the distance of 40.
    loop.corners = {a, b, b, c, b, a};
    navigation->AddGameRendererNavigation(loop, {}, {}, false);
    EXPECT_EQ(navigation->lineRendererPathList, (std::vector{a, b, c, b, a}))
        << "a corner the route passes twice stays at both places";
    EXPECT_FLOAT_EQ(navigation->totalDistance, 40);
}

TEST_F(NavigationRouteTest, ANewRouteOrASceneLoadStopsTheRoutineUnderWayAndItsObstacles) {
    const Vector3 a{0, 0, 0}, b{10, 0, 0};
    pieces = {{a, NavMeshPathStatus::Complete, {a, b}}};
    // Obstacle templates are named after the from city, the target city and a number starting at
    // 0. Two per pair allow a check that all of a route's obstacles are placed and later removed.
    for (const char* places : {"BerlinParis", "RomeLyon"})
        for (int n = 0; n < 2; ++n) {
            const std::string name = std::string(places) + "_" + std::to_string(n);
            engine::BuiltIn::RegisterTemplate("NavigationObstacle/" + name, [name] { return GameObject::Create(name); });
        }
    // Only a mission between places (a kind no menu offers yet) places obstacles.
    navigation->missionType = static_cast<M::MissionType>(2);
    const auto mission = [](M::CityType from, M::CityType to) {
        auto data = std::make_shared<M::MissionData>();
        data->FromCity = from;
        data->TargetCity = to;
        return data;
    };
    navigation->currentMissionData = mission(M::CityType::Berlin, M::CityType::Paris);
    navigation->EnteredTruck();
    // Two frames are enough to place the obstacles but shorter than the wait before the path
    // query, so the second start below interrupts a routine that has not yet computed anything.
    Step(2);
    EXPECT_NE(engine::World::FindNamed("BerlinParis_1"), nullptr);
    navigation->currentMissionData = mission(M::CityType::Rome, M::CityType::Lyon);
    navigation->EnteredTruck();
    Step(2);
    EXPECT_EQ(engine::World::FindNamed("BerlinParis_0"), nullptr) << "the first route's obstacles are gone";
    EXPECT_NE(engine::World::FindNamed("RomeLyon_0"), nullptr);
    EXPECT_NE(engine::World::FindNamed("RomeLyon_1"), nullptr);
    EXPECT_EQ(navigation->navMeshObstacleList.size(), 2u);
    StepSeconds(0.2);
    // Both routines would start their query at the same point, so a first routine left running
    // would show up as a second entry here.
    EXPECT_EQ(queries.size(), 1u) << "one routine computed the route";
    EXPECT_EQ(Line().size(), 2u);
    EXPECT_TRUE(navigation->navMeshObstacleList.empty()) << "joining removes the obstacles";

    queries.clear();
    navigation->EnteredTruck();
    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::MenuScene, {});
    // Longer than the obstacle wait, so a routine that survived the scene load would have made its
    // query by now.
    StepSeconds(0.3);
    EXPECT_TRUE(queries.empty()) << "a scene load stops the route routine";
}

TEST_F(NavigationRouteTest, WithoutAMapPartForTheCityTheRouteIsDrawnUnshiftedAndInTheMenuToo) {
    const Vector3 a{0, 0, 0}, b{10, 2, 0};
    pieces = {{a, NavMeshPathStatus::Complete, {a, b}}};
    // Only Berlin has a map part in the list. For Rome row and column count as 0, and against
    // posTest (1, 1) the shift is -3500 * (0 - 1) = +3500 on both axes.
    navigation->fromCityMiniMap.cityType = M::CityType::Rome;
    StartRoute();
    const std::vector<Vector3> level{{a.x + 3500, 1, a.z + 3500}, {b.x + 3500, 1, b.z + 3500}};
    EXPECT_EQ(Line(), level) << "row and column 0 against posTest (1, 1)";
    EXPECT_TRUE(log().Contains("No map part for the route's city Rome"));

    // With posTest at (0, 0) as well nothing is left to shift, so the corners keep their own x and
    // z.
    navigation->posTest = {0, 0};
    scenes->currentSceneType = Jov::JovSceneType::MenuScene;
    StartRoute();
    EXPECT_EQ(Line(), (std::vector<Vector3>{{a.x, 1, a.z}, {b.x, 1, b.z}}));
}

TEST_F(NavigationRouteTest, SnappingTakesTheFirstNavigationMeshHitBelowThePoint) {
    content::RegisterPhysicsLayers();
    const auto slab = [this](const char* name, float y) {
        GameObject* object = NewObject(name);
        object->transform().setPosition({0, y, 0});
        object->Add<engine::BoxCollider>()->size = {10, 1, 10};
    };
    // The slabs are one unit high: the bridge spans y 3.5 to 4.5 and the road -0.5 to 0.5. The
    // point at y 3 lies between them, and the 0.5 expected is the road's top.
    slab("Bridge", 4);
    slab("NAVMESH_Road", 0);
    Step();
    EXPECT_EQ(navigation->pointFixRaycast({0, 3, 0}), (Vector3{0, 0.5f, 0})) << "past the bridge onto the road";
    EXPECT_EQ(navigation->pointFixRaycast({100, 3, 0}), (Vector3{100, 3, 0})) << "nothing below: the point itself";

    // The pickers that have no places yet give both ends there, and put the markers there too.
    navigation->target = NewObject("TargetMarker");
    const Jov::FromTargetPosition ends = navigation->GetFromPLayerTrailerTargetDropPosition();
    EXPECT_EQ(ends.fromPosition, (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(ends.targetPosition, (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(navigation->target->transform().position(), ends.targetPosition);
}

TEST_F(NavigationRouteTest, ACareerPickerTakesBothCitiesPointsOntoTheMapAndShiftsTheLineByTheFromCity) {
    world->cityReferenceList = {{M::CityType::Berlin, {2, 3}}, {M::CityType::Paris, {1, 1}}};
    auto* missions = NewObject("Missions")->Add<Jov::MissionManager>();
    const auto point = [this](Vector3 at) -> engine::Ref<engine::Transform> {
        GameObject* object = NewObject("Point");
        object->transform().setPosition(at);
        return &object->transform();
    };
    Jov::CityMissionReference berlin;
    berlin.cityType = M::CityType::Berlin;
    berlin.truckSpawnPointList = {point({100, 0, 200})};
    Jov::CityMissionReference paris;
    // Paris is left without a character point at first. The target end needs one, and a lack on
    // that side must also keep the from end at the origin even though Berlin's truck point is
    // there.
    paris.cityType = M::CityType::Paris;
    missions->cityMissionReferenceList = {berlin, paris};
    navigation->targetCityMiniMap.cityType = M::CityType::Paris;

    Jov::FromTargetPosition ends = navigation->GetCareerFromTruckTargetDropPosition();
    EXPECT_EQ(ends.targetPosition, Vector3{}) << "Paris has no character point: both ends stay at the origin";
    EXPECT_EQ(ends.fromPosition, Vector3{});

    // Set through the manager's list, because that list holds copies and a change to the local
    // paris would not reach it.
    missions->cityMissionReferenceList[1].characterSpawnPointList = {point({0, 0, 0})};
    ends = navigation->GetCareerFromTruckTargetDropPosition();
    // Berlin's part (2, 3) begins at (-28000, 28000) and Paris's part (1, 1) at (-56000, 42000).
    // The map is at a quarter of that scale, so the truck point (100, 200) comes out at (-6975,
    // 7050).
    EXPECT_EQ(ends.fromPosition, (Vector3{(100 - 28000) * 0.25f, 0, (200 + 28000) * 0.25f}));
    EXPECT_EQ(ends.targetPosition, (Vector3{-56000 * 0.25f, 0, 42000 * 0.25f}));
    // This overwrites the value set by the fixture, so a route drawn after a career pick is
    // shifted by other amounts than in the tests above.
    EXPECT_EQ(navigation->posTest, (engine::Vector2{5, 1})) << "from the from city's column + 2 and row - 1";
    EXPECT_EQ(navigation->GetTargetCityPosition(M::CityType::Berlin), ends.fromPosition);
    EXPECT_EQ(navigation->GetTargetCityPosition(M::CityType::Rome), Vector3{});
}

TEST_F(NavigationRouteTest, TheArrowHoversOverTheTruckFacingTheTargetAndTheServiceCopiesALine) {
    GameObject* truck = NewObject("Truck");
    truck->transform().setPosition({5, 0, 5});
    GameObject* goal = NewObject("Goal");
    // The goal has the truck's x and the height at which the arrow is expected, so the direction
    // from arrow to goal is exactly (0, 0, 1), with no tilt.
    goal->transform().setPosition({5, 2, 50});
    auto* arrow = NewObject("Arrow")->Add<Jov::NavArrow>();
    arrow->carTransform = &truck->transform();
    arrow->target = &goal->transform();

    auto* item = NewObject("Item")->Add<Jov::NavigationItem>();
    item->_lineRenderer = navigation->lineRenderer;
    // The points go in before the frame runs, since the item passes the line on to the service
    // during that frame.
    navigation->lineRenderer->SetPositions({{1, 2, 3}, {4, 5, 6}});
    Step();
    EXPECT_EQ(arrow->transform().position(), (Vector3{5, 2, 5}));
    EXPECT_EQ(arrow->transform().forward(), (Vector3{0, 0, 1}));
    const std::vector<Vector3> copied = Jov::ServiceLocator<Jov::NavigationService>::GetOrCreate().Points;
    EXPECT_EQ(copied, (std::vector<Vector3>{{1, 2, 3}, {4, 5, 6}}));
}

TEST_F(NavigationRouteTest, TheInstanceReadsAsNoneOnceTheManagerIsGone) {
    EXPECT_EQ(Jov::NavigationManager::Instance.get(), navigation);
    engine::World::Destroy(&navigation->gameObject());
    // The instance is checked one frame after the destroy call. The fixture's teardown does not
    // touch the manager, so it may be gone by then.
    Step();
    EXPECT_FALSE(Jov::NavigationManager::Instance);
}

}  // namespace
