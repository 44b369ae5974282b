/*
 * Measures the cheapest cost from a few spread-out nodes to every node, then turns the stored
 * costs of two nodes into a lower bound on the cost between them. Build runs one search to find
 * the first landmark and one more for each landmark; LowerBound works from the stored numbers
 * alone. The bound relies on arcs costing the same both ways, and the costs must be measured again
 * when the arcs change.
 */
#include "platform/navigation/NavMeshLandmarks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

#include "platform/navigation/NavMeshGraph.h"

namespace platform::navigation {

namespace {

constexpr float kUnreached = std::numeric_limits<float>::infinity();

// Plain Dijkstra from one node over every node and way.
void MeasureFrom(std::int32_t source, const std::vector<std::int32_t>& arcStart, const std::vector<NavMeshArc>& arcs,
                 std::vector<float>& cost) {
    std::fill(cost.begin(), cost.end(), kUnreached);
    using Entry = std::pair<float, std::int32_t>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    cost[static_cast<std::size_t>(source)] = 0;
    open.push({0.f, source});
    while (!open.empty()) {
        const auto [known, node] = open.top();
        open.pop();
        // A node is queued again each time its cost improves, and the older entries stay behind.
        // If it was queued at 9 and then at 5, it is expanded at 5 and the 9 is skipped here.
        if (known > cost[static_cast<std::size_t>(node)]) continue;
        for (std::int32_t a = arcStart[static_cast<std::size_t>(node)]; a < arcStart[static_cast<std::size_t>(node) + 1]; ++a) {
            const NavMeshArc& arc = arcs[static_cast<std::size_t>(a)];
            const float next = known + arc.cost;
            if (next < cost[static_cast<std::size_t>(arc.target)]) {
                cost[static_cast<std::size_t>(arc.target)] = next;
                open.push({next, arc.target});
            }
        }
    }
}

}  // namespace

void NavMeshLandmarks::Build(const std::vector<std::int32_t>& arcStart, const std::vector<NavMeshArc>& arcs,
                             std::size_t nodeCount) {
    costs_.assign(nodeCount, Costs{});
    if (nodeCount == 0) return;
    std::vector<float> cost(nodeCount);
    // How far each node is from the nearest landmark chosen so far; the next landmark is the farthest node.
    std::vector<float> nearest(nodeCount, kUnreached);
    // This search only serves to find the first landmark; the loop below overwrites its costs.
    MeasureFrom(0, arcStart, arcs, cost);
    const auto farthest = [&](const std::vector<float>& from) {
        // An unreached node is the farthest of all; ties go to the lower index.
        std::size_t best = 0;
        for (std::size_t i = 1; i < nodeCount; ++i)
            if (from[i] > from[best]) best = i;
        return static_cast<std::int32_t>(best);
    };
    std::int32_t landmark = farthest(cost);
    for (int k = 0; k < kCount; ++k) {
        MeasureFrom(landmark, arcStart, arcs, cost);
        for (std::size_t i = 0; i < nodeCount; ++i) {
            costs_[i][static_cast<std::size_t>(k)] = cost[i];
            nearest[i] = std::min(nearest[i], cost[i]);
        }
        // On a line with nodes at costs 0, 4 and 10, the landmarks are nodes 2, 0 and 1, then 0
        // again: all distances are 0 by then and the tie goes to the lowest index. A repeat leaves
        // the bound unchanged.
        landmark = farthest(nearest);
    }
}

float NavMeshLandmarks::LowerBound(const Costs& from, const Costs& to) {
    float bound = 0;
    for (int k = 0; k < kCount; ++k) {
        const float a = from[static_cast<std::size_t>(k)], b = to[static_cast<std::size_t>(k)];
        if (std::isinf(a) != std::isinf(b)) return kUnreached;
        // With both infinite the difference would be NaN, and this landmark says nothing about the
        // pair. Otherwise the largest difference wins: costs 10 and 4 from one landmark, 3 and 8
        // from another, give 6.
        if (!std::isinf(a)) bound = std::max(bound, std::fabs(a - b));
    }
    return bound;
}

}  // namespace platform::navigation
