/*
 * Buckets waypoint indices by ground cell and visits them ring by ring outwards from a centre.
 * Build must run again whenever the waypoint list changes, because the cells hold indices into it.
 */
#include "platform/traffic/TrafficGrid.h"

#include <cmath>

namespace platform::traffic {

void TrafficGrid::Build(const std::vector<TrafficWaypoint>& waypoints) {
    cells_.clear();
    for (int i = 0; i < static_cast<int>(waypoints.size()); ++i)
        cells_[Key(CellOf(waypoints[static_cast<std::size_t>(i)].position))].push_back(i);
}

// Floor keeps cells even across zero: x = -50 gives cell -1, where a plain cast would give 0 and
// merge it with x = 50.
TrafficCell TrafficGrid::CellOf(engine::Vector3 position) {
    return {static_cast<int>(std::floor(position.x / kCellSize)), static_cast<int>(std::floor(position.z / kCellSize))};
}

// Going through uint32 stops a negative z from spreading its sign bits over x: cell {1, -1}
// becomes 0x00000001FFFFFFFF.
std::int64_t TrafficGrid::Key(TrafficCell cell) {
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(cell.x)) << 32 | static_cast<std::uint32_t>(cell.z);
}

void TrafficGrid::ForEachInRing(TrafficCell centre, int ring, const std::function<void(int)>& visit) const {
    const auto visitCell = [&](int x, int z) {
        const auto found = cells_.find(Key({x, z}));
        if (found == cells_.end()) return;
        for (int waypoint : found->second) visit(waypoint);
    };
    // At ring 0 both rows below would be the same cell, and its waypoints would be visited twice.
    if (ring == 0) {
        visitCell(centre.x, centre.z);
        return;
    }
    // The top and bottom rows whole, then the two side columns between them.
    for (int x = centre.x - ring; x <= centre.x + ring; ++x) {
        visitCell(x, centre.z - ring);
        visitCell(x, centre.z + ring);
    }
    // The corners belong to the rows, so the columns leave them out: ring 1 visits 6 cells in rows
    // and 2 here, 8 in all.
    for (int z = centre.z - ring + 1; z <= centre.z + ring - 1; ++z) {
        visitCell(centre.x - ring, z);
        visitCell(centre.x + ring, z);
    }
}

}  // namespace platform::traffic
