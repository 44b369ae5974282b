#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshLandmarks.h"
#include "platform/navigation/NavMeshNodeGrid.h"

namespace platform::navigation {

// One way out of a node: where it leads and what it costs.
struct NavMeshArc {
    std::int32_t target;
    float cost;
};

using NavMeshAreaCosts = std::array<float, NavMeshData::kAreaCount>;

// The navigation graph built for path queries: the nodes of every piece of content data one after the other
// (the first piece's nodes first), their ways as adjacency arrays, and a grid for nearest-node look-ups. An
// edge costs its length × the mean of its two nodes' area costs. Landmark costs are measured with these
// costs when the graph is built.
class NavMeshGraph {
public:
    // The pieces must have passed NavMeshData::Validate.
    void Build(const std::vector<const NavMeshData*>& pieces, const NavMeshAreaCosts& areaCosts);

    int NodeCount() const { return static_cast<int>(positions_.size()); }
    const std::vector<engine::Vector3>& positions() const { return positions_; }
    const std::vector<std::uint8_t>& areas() const { return areas_; }
    // The ways out of node i are arcs()[arcStart()[i] .. arcStart()[i + 1]).
    const std::vector<std::int32_t>& arcStart() const { return arcStart_; }
    const std::vector<NavMeshArc>& arcs() const { return arcs_; }
    const NavMeshNodeGrid& grid() const { return grid_; }
    const NavMeshLandmarks& landmarks() const { return landmarks_; }

    // What a way from a to b costs by the rule above.
    float Cost(int a, int b) const;

private:
    std::vector<engine::Vector3> positions_;
    std::vector<std::uint8_t> areas_;
    std::vector<std::int32_t> arcStart_;
    std::vector<NavMeshArc> arcs_;
    NavMeshAreaCosts areaCosts_{};
    NavMeshNodeGrid grid_;
    NavMeshLandmarks landmarks_;
};

}  // namespace platform::navigation
