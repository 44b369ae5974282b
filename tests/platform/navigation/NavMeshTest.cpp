/*
 * Checks path finding, nearest-point queries, obstacle carving and links on a navigation graph of
 * nodes and edges. Most tests use a small hand-drawn road graph whose answers can be worked out by
 * eye, while one compares a large random graph with a separate search written in the test.
 * Obstacles and links are engine objects, and their changes must show in the next query without a
 * rebuild. The last test gets its graph from a surface in a loaded scene instead of from the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <random>
#include <tuple>
#include <utility>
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

// Area numbers. A query mask has one bit per area, so 1 << kGrass admits grass alone.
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
    // The graph is in place before each test body. A failure is only recorded here, as ASSERT
    // cannot be used in a constructor.
    NavMeshTest() { EXPECT_TRUE(NavMesh::Test::BuildGraph(RoadGraph())); }

    // Turns node indices into the positions a path should have as corners. For example, {0, 1}
    // gives (0, 0, 0) and (10, 0, 0), and an empty list gives no corners, as for an invalid path.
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

    // Joins two separate objects, and the link component sits on the one at the start. The ends
    // need not lie exactly on nodes.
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
    // The cases run in order over one graph, and whatever a before step changes stays changed. The
    // toll cost of 3 holds to the end, so later paths go by node 10 instead of 9, and the obstacle
    // and the link are made in one case and altered in another. Moving or removing a case can
    // therefore change the answers of those after it.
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
    // Some answers worked out: a path within one node still has two corners, hence {0, 0}. From
    // node 0, the target at x = 80 cannot be reached; node 4 is 40 away from it and node 5 about
    // 41.2, so the path ends at 4. The target (40, 0, 20) is 10 from node 5, its nearest, so the
    // path gets there but stays Partial. The link runs from near node 4 to near node 6, and only
    // that way.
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
        // The call returns false only for Invalid; a partial path counts as found.
        EXPECT_EQ(NavMesh::CalculatePath(c.from, c.to, c.mask, path), c.status != S::Invalid);
        EXPECT_EQ(path.status, c.status);
        EXPECT_EQ(path.corners, At(c.corners));
    }
}

TEST_F(NavMeshTest, ObstaclesCarveTheNodesInsideTheirBoxWhereverTheyStand) {
    auto* block = NewObstacle({30, 0, 0}, {4, 4, 4});
    // The box spans 28 to 32 in x, so it holds node 3 at x = 30 and none of its neighbours at 20
    // and 40.
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{3});
    // A box 30 long and 2 wide across the road, then turned a quarter round to lie along 2-3-4; then moved.
    block->size = {2, 2, 30};
    // With its long side along z, the box covers x from 29 to 31. The fork nodes lie at x = 15 and
    // node 5 at x = 40, so still only node 3 is inside.
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{3});
    block->transform().setEulerAngles({0, 90, 0});
    // After the turn the box covers x from 15 to 45 and z from -1 to 1. That takes in nodes 2, 3
    // and 4, but not 9 and 10 at z = 5 and -5, nor node 5 at z = 10.
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), (std::vector<int>{2, 3, 4}));
    block->transform().setPosition({70, 0, 0});
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), (std::vector<int>{6, 7}));
    // Standing still over a graph built again, one node longer at the front: it carves the new graph's nodes.
    NavMeshData longer = RoadGraph();
    longer.nodes.insert(longer.nodes.begin(), {{-50, 0, 0}, kRoad});
    // The new front node moves each old node up by one, so both ends of each edge must follow. The
    // carved nodes 6 and 7 become 7 and 8 although the obstacle has not moved.
    for (auto& edge : longer.edges) ++edge.a, ++edge.b;
    ASSERT_TRUE(NavMesh::Test::BuildGraph(longer));
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), (std::vector<int>{7, 8}));
    block->gameObject().SetActive(false);
    EXPECT_EQ(NavMesh::Test::CarvedNodes(), std::vector<int>{});
}

// A jittered grid with dear areas, missing ways and a second grid apart from it: every path is as cheap as a
// textbook Dijkstra finds, around carved nodes too, and a target no way reaches ends the path at the reached node
// nearest to it, by its cheapest way.
TEST_F(NavMeshTest, PathsAreTheCheapestOverALargerGraph) {
    constexpr int kSide = 24;
    // The fixed seed repeats the same graph from run to run. The standard leaves the
    // distributions' algorithms open, so another library may give another graph; the checks
    // therefore compare with a computed answer and not with stored numbers.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> jitter(-3, 3);
    NavMeshData data;
    // Nodes are 10 apart and move by at most 3 on each axis, so neighbours in a row stay at least
    // 4 apart and no two nodes share a position. The lookup by position further down depends on
    // this. The second grid starts 1000 away and no edge joins the two.
    for (int piece = 0; piece < 2; ++piece)
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x)
                data.nodes.push_back({{x * 10.f + jitter(random) + piece * 1000.f, 0, z * 10.f + jitter(random)},
                                      static_cast<int>(random() % 4)});
    for (int piece = 0; piece < 2; ++piece)
        for (int z = 0; z < kSide; ++z)
            for (int x = 0; x < kSide; ++x) {
                // Must follow the order in which the nodes were pushed: piece, then z, then x. For
                // piece 1, z = 2, x = 3 this is 576 + 48 + 3 = 627.
                const int node = piece * kSide * kSide + z * kSide + x;
                if (x + 1 < kSide && random() % 5 != 0) data.edges.push_back({node, node + 1});
                if (z + 1 < kSide && random() % 5 != 0) data.edges.push_back({node, node + kSide});
                if (x + 1 < kSide && z + 1 < kSide && random() % 3 == 0) data.edges.push_back({node, node + kSide + 1});
            }
    ASSERT_TRUE(NavMesh::Test::BuildGraph(data));
    const std::vector<float> areaCost = {1, 2.5f, 4, 1.3f};
    // Area 0 is left at its default, which the reference search takes to be 1.
    for (int area = 1; area < 4; ++area) NavMesh::SetAreaCost(area, areaCost[static_cast<std::size_t>(area)]);
    // The box covers 105 to 135 on x and z. Rows and columns 11 to 13 stay inside it whatever
    // their jitter, while 10 and 14 stay outside, so nine nodes are carved.
    NewObstacle({120, 0, 120}, {30, 10, 30});
    const std::vector<int> carvedList = NavMesh::Test::CarvedNodes();
    ASSERT_FALSE(carvedList.empty());
    const std::vector<bool> carved = [&] {
        std::vector<bool> flags(data.nodes.size());
        for (int node : carvedList) flags[static_cast<std::size_t>(node)] = true;
        return flags;
    }();

    // An edge costs its length times the mean of the costs of its two end areas. An edge of length
    // 10 between areas 0 and 2 costs 10 * (1 + 4) / 2 = 25.
    const auto cost = [&](int a, int b) {
        const auto& na = data.nodes[static_cast<std::size_t>(a)];
        const auto& nb = data.nodes[static_cast<std::size_t>(b)];
        return double(Vector3::Distance(na.position, nb.position)) *
               (areaCost[static_cast<std::size_t>(na.area)] + areaCost[static_cast<std::size_t>(nb.area)]) / 2;
    };
    std::vector<std::vector<int>> ways(data.nodes.size());
    for (const auto& edge : data.edges) {
        ways[static_cast<std::size_t>(edge.a)].push_back(edge.b);
        ways[static_cast<std::size_t>(edge.b)].push_back(edge.a);
    }
    const auto cheapestFrom = [&](int start) {
        std::vector<double> known(data.nodes.size(), std::numeric_limits<double>::infinity());
        using Entry = std::pair<double, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        known[static_cast<std::size_t>(start)] = 0;
        open.push({0, start});
        while (!open.empty()) {
            const auto [d, u] = open.top();
            open.pop();
            // A node is pushed again whenever a cheaper way to it turns up, so older entries
            // remain in the queue. They are recognised by a distance above the known one and
            // skipped.
            if (d > known[static_cast<std::size_t>(u)]) continue;
            for (int v : ways[static_cast<std::size_t>(u)])
                if (!carved[static_cast<std::size_t>(v)] && d + cost(u, v) < known[static_cast<std::size_t>(v)]) {
                    known[static_cast<std::size_t>(v)] = d + cost(u, v);
                    open.push({known[static_cast<std::size_t>(v)], v});
                }
        }
        return known;
    };
    // Leads from a corner back to its node by exact float values. It works only while path corners
    // are unchanged copies of node positions; at() throws for any other point.
    std::map<std::tuple<float, float, float>, int> nodeAt;
    for (std::size_t i = 0; i < data.nodes.size(); ++i) {
        const Vector3 p = data.nodes[i].position;
        nodeAt[{p.x, p.y, p.z}] = static_cast<int>(i);
    }
    const auto pathCost = [&](const NavMeshPath& path) {
        double total = 0;
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            const Vector3 a = path.corners[i - 1], b = path.corners[i];
            // A path within one node repeats its corner, which adds no cost.
            if (a == b) continue;
            const int na = nodeAt.at({a.x, a.y, a.z}), nb = nodeAt.at({b.x, b.y, b.z});
            EXPECT_FALSE(carved[static_cast<std::size_t>(nb)]);
            total += cost(na, nb);
        }
        return total;
    };

    std::uniform_int_distribution<int> firstPiece(0, kSide * kSide - 1);
    for (int query = 0; query < 40; ++query) {
        const int start = firstPiece(random);
        // Every eighth query aims at the second grid, which no edge reaches, so the partial answer
        // is tested as well. Queries that start or end on a carved node are skipped, since the
        // reference search starts from the exact node.
        const int target = query % 8 == 7 ? kSide * kSide + firstPiece(random) : firstPiece(random);
        if (carved[static_cast<std::size_t>(start)] || carved[static_cast<std::size_t>(target)]) continue;
        SCOPED_TRACE(testing::Message() << start << " to " << target);
        const Vector3 from = data.nodes[static_cast<std::size_t>(start)].position;
        const Vector3 to = data.nodes[static_cast<std::size_t>(target)].position;
        const std::vector<double> known = cheapestFrom(start);
        NavMeshPath path;
        ASSERT_TRUE(NavMesh::CalculatePath(from, to, NavMesh::AllAreas, path));
        ASSERT_FALSE(path.corners.empty());
        const Vector3 end = path.corners.back();
        const int reached = nodeAt.at({end.x, end.y, end.z});
        // An infinite cost marks a node the reference search never reached, and so decides which
        // status is right.
        if (std::isfinite(known[static_cast<std::size_t>(target)])) {
            EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
            EXPECT_EQ(reached, target);
        } else {
            EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
            int nearest = -1;
            for (std::size_t i = 0; i < data.nodes.size(); ++i)
                if (std::isfinite(known[i]) &&
                    (nearest < 0 || Vector3::Distance(data.nodes[i].position, to) <
                                        Vector3::Distance(data.nodes[static_cast<std::size_t>(nearest)].position, to)))
                    nearest = static_cast<int>(i);
            EXPECT_EQ(reached, nearest);
        }
        // Equally cheap paths may take different nodes, so the costs are compared and not the
        // corners. The tolerance grows with the cost: a path of 500 may be off by 0.501.
        EXPECT_NEAR(pathCost(path), known[static_cast<std::size_t>(reached)], 1e-3 * (1 + known[static_cast<std::size_t>(reached)]));
    }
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
    // The reach is inclusive: from (0, 0, -6), node 0 is found within 6 but not within 5. From
    // (10, 0, 9) the grass node is 1 away, but the mask admits only road, whose nearest node is 9
    // away and out of reach. An infinite reach is allowed, while a point that is not a number
    // finds nothing.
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
    // Drops the graph built by the fixture, so the first query has no mesh to search.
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
    // The road graph has edges 0 to 9 and nodes 0 to 10. The added edge is therefore number 10,
    // the one the log names, and its end 42 does not exist.
    broken.edges.push_back({3, 42});
    EXPECT_FALSE(surface->SetData(broken));
    EXPECT_TRUE(log().Contains("edge 10 names a node that does not exist"));
    NavMeshData offWorld = RoadGraph();
    offWorld.nodes[2].position.y = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(surface->SetData(offWorld));
    EXPECT_TRUE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);

    // The surface's graph goes with its object, so paths can no longer be found.
    engine::World::DestroyNow(&surface->gameObject());
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
}

}  // namespace
