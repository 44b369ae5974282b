#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace platform::navigation {

struct NavMeshArc;

// The cheapest costs from a few far-apart nodes of the graph (its landmarks) to every node. By the triangle
// inequality |cost(L, t) - cost(L, v)| never exceeds the cheapest cost from v to t, so these give the path
// search a lower bound that follows the graph's own ways, where the straight line knows only the crow's flight.
// The bound holds on any part of the graph (carved nodes and masked areas only make ways dearer), but not once
// a way outside it is added, such as a one-way link.
class NavMeshLandmarks {
public:
    static constexpr int kCount = 4;
    using Costs = std::array<float, kCount>;

    // Picks each landmark as the node farthest from those before it (the first: farthest from node 0), and
    // measures every node from each. Nodes no landmark's ways reach seed the next one, so every part of a graph
    // in pieces gets its own landmark while there are any left.
    void Build(const std::vector<std::int32_t>& arcStart, const std::vector<NavMeshArc>& arcs, std::size_t nodeCount);

    const Costs& Of(std::int32_t node) const { return costs_[static_cast<std::size_t>(node)]; }

    // A lower bound of the cheapest cost from the node whose landmark costs are `from` to the one whose costs
    // are `to`; +infinity when a landmark reaches exactly one of them (no way joins them), 0 without landmarks.
    static float LowerBound(const Costs& from, const Costs& to);

private:
    std::vector<Costs> costs_;
};

}  // namespace platform::navigation
