#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshLink.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSurface.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshData;
using platform::navigation::NavMeshLink;
using platform::navigation::NavMeshObstacle;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshPathStatus;
using platform::navigation::NavMeshSurface;

constexpr int kRoad = 0;
constexpr int kGrass = 3;
constexpr int kToll = 2;

// A road from 0 to 4 that forks into two equal ways (9 and 10) between 1 and 2 and crosses a single bridge from
// 2 to 3; a grass spur 8; an island 6-7 beyond a gap after 4.
//
//            8
//            |   9
//   0 ------ 1 <   > 2 ==== 3 ------ 4        6 ---- 7
//                10                  |
//                                    5
NavMeshData RoadGraph() {
    NavMeshData data;
    data.nodes = {
        {{0, 0, 0}, kRoad},  {{10, 0, 0}, kRoad}, {{20, 0, 0}, kRoad}, {{30, 0, 0}, kRoad},
        {{40, 0, 0}, kRoad}, {{40, 0, 10}, kRoad}, {{70, 0, 0}, kRoad}, {{80, 0, 0}, kRoad},
        {{10, 0, 10}, kGrass}, {{15, 0, 5}, kToll}, {{15, 0, -5}, kRoad},
    };
    data.edges = {{0, 1}, {1, 9}, {9, 2}, {1, 10}, {10, 2}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {1, 8}};
    return data;
}

class NavMeshTest : public testing_support::EngineTest {
protected:
    NavMeshTest() { EXPECT_TRUE(NavMesh::Test::BuildGraph(RoadGraph())); }

    static std::vector<Vector3> At(std::vector<int> nodes) {
        const NavMeshData graph = RoadGraph();
        std::vector<Vector3> corners;
        for (int node : nodes) corners.push_back(graph.nodes[static_cast<std::size_t>(node)].position);
        return corners;
    }

    NavMeshObstacle* NewObstacle(Vector3 position, Vector3 size) {
        auto* object = NewObject("Obstacle");
        object->transform().setPosition(position);
        auto* obstacle = object->Add<NavMeshObstacle>();
        obstacle->size = size;
        return obstacle;
    }

    NavMeshLink* NewLink(Vector3 start, Vector3 end) {
        auto* in = NewObject("JumpPoint1_in");
        in->transform().setPosition(start);
        auto* out = NewObject("JumpPoint1_out");
        out->transform().setPosition(end);
        auto* link = in->Add<NavMeshLink>();
        link->startTransform = &in->transform();
        link->endTransform = &out->transform();
        return link;
    }
};

TEST_F(NavMeshTest, PathsOverOneSmallGraph) {
    using S = NavMeshPathStatus;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    NavMeshObstacle* bridgeBlock = nullptr;
    NavMeshLink* jump = nullptr;
    struct Case {
        const char* what;
        std::function<void()> before;
        Vector3 from;
        Vector3 to;
        int mask;
        S status;
        std::vector<int> corners;
    };
    const std::vector<Case> cases = {
        // Both forks cost the same: the lower node index wins.
        {"reachable", {}, {0, 0, 1}, {40, 0, 1}, NavMesh::AllAreas, S::Complete, {0, 1, 9, 2, 3, 4}},
        {"one node", {}, {0, 0, 0}, {1, 0, 1}, NavMesh::AllAreas, S::Complete, {0, 0}},
        {"beyond a gap", {}, {0, 0, 1}, {80, 0, 0}, NavMesh::AllAreas, S::Partial, {0, 1, 9, 2, 3, 4}},
        {"target reached but far off the mesh", {}, {0, 0, 1}, {40, 0, 20}, NavMesh::AllAreas, S::Partial,
         {0, 1, 9, 2, 3, 4, 5}},
        {"start more than 5 m off", {}, {0, 0, -6}, {40, 0, 0}, NavMesh::AllAreas, S::Invalid, {}},
        {"start not finite", {}, {nan, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, S::Invalid, {}},
        {"target not finite", {}, {0, 0, 0}, {40, std::numeric_limits<float>::infinity(), 0}, NavMesh::AllAreas,
         S::Invalid, {}},
        {"a mask without the road", {}, {0, 0, 1}, {40, 0, 0}, 1 << kGrass, S::Invalid, {}},
        {"a dear toll area is avoided", [] { NavMesh::SetAreaCost(kToll, 3); }, {0, 0, 1}, {40, 0, 1},
         NavMesh::AllAreas, S::Complete, {0, 1, 10, 2, 3, 4}},
        {"an obstacle over the only bridge", [&] { bridgeBlock = NewObstacle({30, 0, 0}, {4, 4, 4}); }, {0, 0, 1},
         {40, 0, 1}, NavMesh::AllAreas, S::Partial, {0, 1, 10, 2}},
        {"the obstacle disabled", [&] { bridgeBlock->setEnabled(false); }, {0, 0, 1}, {40, 0, 1}, NavMesh::AllAreas,
         S::Complete, {0, 1, 10, 2, 3, 4}},
        {"a one-way link over the gap", [&] { jump = NewLink({41, 0, 0}, {69, 0, 1}); }, {0, 0, 1}, {80, 0, 0},
         NavMesh::AllAreas, S::Complete, {0, 1, 10, 2, 3, 4, 6, 7}},
        {"the link backwards", {}, {80, 0, 0}, {0, 0, 0}, NavMesh::AllAreas, S::Partial, {7, 6}},
        {"the link destroyed", [&] { engine::World::DestroyNow(jump); }, {0, 0, 1}, {80, 0, 0}, NavMesh::AllAreas,
         S::Partial, {0, 1, 10, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) c.before();
        NavMeshPath path;
        path.corners = {{9, 9, 9}};  // a reused path loses what it held
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, c.mask, path), c.status != S::Invalid);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.corners, At(c.corners));
    }
}

TEST_F(NavMeshTest, ObstaclesCarveTheNodesInsideTheirBoxWhereverTheyStand) {
    auto* block = NewObstacle({30, 0, 0}, {4, 4, 4});
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{3});
    // A box 30 long and 2 wide across the road, then turned a quarter round to lie along 2-3-4; then moved.
    block->size = {2, 2, 30};
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{3});
    block->transform().setEulerAngles({0, 90, 0});
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), (std::vector<int>{2, 3, 4}));
    block->transform().setPosition({70, 0, 0});
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), (std::vector<int>{6, 7}));
    block->gameObject().SetActive(false);
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{});
}

TEST_F(NavMeshTest, NearestPointTakesOnlyUsableNodesInReach) {
    NewObstacle({40, 0, 10}, {2, 2, 2});  // carves 5
    struct Case {
        Vector3 point;
        float maxDistance;
        int mask;
        std::optional<Vector3> nearest;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {{1, 0, 1}, 5, NavMesh::AllAreas, Vector3{0, 0, 0}},
        {{0, 0, -6}, 5, NavMesh::AllAreas, std::nullopt},
        {{0, 0, -6}, 6, NavMesh::AllAreas, Vector3{0, 0, 0}},
        {{5, 0, 0}, 10, NavMesh::AllAreas, Vector3{0, 0, 0}},  // equally far from 0 and 1
        {{10, 0, 9}, 5, 1 << kRoad, std::nullopt},
        {{40, 0, 11}, 5, NavMesh::AllAreas, std::nullopt},  // 5 is carved
        {{40, 0, 11}, inf, NavMesh::AllAreas, Vector3{40, 0, 0}},
        {{1e7f, 0, -1e7f}, inf, NavMesh::AllAreas, Vector3{80, 0, 0}},
        {{-1e7f, 0, 3}, 1e7f - 100, NavMesh::AllAreas, std::nullopt},
        {{std::nanf(""), 0, 0}, inf, NavMesh::AllAreas, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NavMesh::NearestPoint(c.point, c.maxDistance, c.mask), c.nearest)
            << c.point.x << " " << c.point.z << " within " << c.maxDistance;
}

TEST_F(NavMeshTest, TheMeshIsTheLoadedScenesOfOneRun) {
    RestartRuntime();
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));

    NavMeshSurface* surface = nullptr;
    LoadScene("Roads", [&](engine::Scene& scene) {
        surface = scene.CreateRoot("Road NavMesh")->Add<NavMeshSurface>();
        surface->SetData(RoadGraph());
    });
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // Bad data is refused with its reason, and the surface keeps the graph it had.
    NavMeshData broken = RoadGraph();
    broken.edges.push_back({3, 42});
    EXPECT_FALSE(surface->SetData(broken));
    EXPECT_TRUE(log().Contains("edge 10 names a node that does not exist"));
    NavMeshData offWorld = RoadGraph();
    offWorld.nodes[2].position.y = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(surface->SetData(offWorld));
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    engine::World::DestroyNow(&surface->gameObject());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
}

}  // namespace
