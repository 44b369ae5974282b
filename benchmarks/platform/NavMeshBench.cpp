// A path across a grid graph the size of the content world, corner to corner, next to a plain Dijkstra with a
// binary heap over the same adjacency arrays; and the same path with 30 obstacles carving nodes on the way.
#include <benchmark/benchmark.h>

#include <functional>
#include <limits>
#include <queue>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace {

using engine::Vector3;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshData;
using platform::navigation::NavMeshGraph;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshSystem;

constexpr int kSide = 500;  // 250,000 nodes
constexpr float kSpacing = 10;
constexpr Vector3 kFrom{0, 0, 0};
constexpr Vector3 kTo{(kSide - 1) * kSpacing, 0, (kSide - 1) * kSpacing};

NavMeshData Grid() {
    NavMeshData data;
    data.nodes.reserve(kSide * kSide);
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) data.nodes.push_back({{x * kSpacing, 0, z * kSpacing}, 0});
    for (int z = 0; z < kSide; ++z)
        for (int x = 0; x < kSide; ++x) {
            const int node = z * kSide + x;
            if (x + 1 < kSide) data.edges.push_back({node, node + 1});
            if (z + 1 < kSide) data.edges.push_back({node, node + kSide});
        }
    return data;
}

struct GridRun {
    GridRun() {
        engine::Log::SetConsoleOutput(false);
        NavMesh::Test::BuildGraph(Grid());
        NavMeshPath warm;
        NavMesh::CalculatePath(kFrom, kTo, NavMesh::AllAreas, warm);  // builds the graph and sizes the scratch
    }
    engine::Runtime runtime;
};

void NavMeshFindPath(benchmark::State& state, int obstacles) {
    GridRun run;
    // Blocks of about 3 × 3 nodes spread over the grid's inside, none on the corners the path joins.
    for (int i = 0; i < obstacles; ++i) {
        auto* object = engine::GameObject::Create("Obstacle");
        const float x = static_cast<float>((i * 7919) % 460 + 20) * kSpacing;
        const float z = static_cast<float>((i * 104729) % 460 + 20) * kSpacing;
        object->transform().setPosition({x, 0, z});
        object->Add<platform::navigation::NavMeshObstacle>()->size = {25, 10, 25};
    }
    NavMeshPath path;
    for (auto _ : state) {
        NavMesh::CalculatePath(kFrom, kTo, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    if (path.status != platform::navigation::NavMeshPathStatus::Complete) state.SkipWithError("no complete path");
}

void BM_NavMeshFindPath(benchmark::State& state) { NavMeshFindPath(state, 0); }
BENCHMARK(BM_NavMeshFindPath)->Unit(benchmark::kMillisecond);

void BM_NavMeshFindPathCarving30(benchmark::State& state) { NavMeshFindPath(state, 30); }
BENCHMARK(BM_NavMeshFindPathCarving30)->Unit(benchmark::kMillisecond);

// The baseline: textbook Dijkstra, a fresh distance and parent array per query, std::priority_queue, stopping
// when the target is settled, then the corners.
void BM_DijkstraBinaryHeap(benchmark::State& state) {
    GridRun run;
    const NavMeshGraph& graph = NavMeshSystem::Current().Graph();
    const auto& arcStart = graph.arcStart();
    const auto& arcs = graph.arcs();
    const int n = graph.NodeCount();
    const int source = 0, target = n - 1;
    std::vector<Vector3> corners;
    for (auto _ : state) {
        std::vector<float> dist(static_cast<std::size_t>(n), std::numeric_limits<float>::infinity());
        std::vector<int> parent(static_cast<std::size_t>(n), -1);
        using Entry = std::pair<float, int>;
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        dist[0] = 0;
        open.push({0.f, source});
        while (!open.empty()) {
            const auto [d, u] = open.top();
            open.pop();
            if (d > dist[static_cast<std::size_t>(u)]) continue;
            if (u == target) break;
            for (int a = arcStart[static_cast<std::size_t>(u)]; a < arcStart[static_cast<std::size_t>(u) + 1]; ++a) {
                const auto& arc = arcs[static_cast<std::size_t>(a)];
                const float next = d + arc.cost;
                if (next < dist[static_cast<std::size_t>(arc.target)]) {
                    dist[static_cast<std::size_t>(arc.target)] = next;
                    parent[static_cast<std::size_t>(arc.target)] = u;
                    open.push({next, arc.target});
                }
            }
        }
        corners.clear();
        for (int v = target; v >= 0; v = parent[static_cast<std::size_t>(v)])
            corners.push_back(graph.positions()[static_cast<std::size_t>(v)]);
        benchmark::DoNotOptimize(corners.data());
    }
}
BENCHMARK(BM_DijkstraBinaryHeap)->Unit(benchmark::kMillisecond);

}  // namespace
