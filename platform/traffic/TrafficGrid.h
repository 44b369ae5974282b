#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/traffic/TrafficWaypoint.h"

namespace platform::traffic {

// A cell of the ground plane (x and z).
struct TrafficCell {
    int x = 0;
    int z = 0;
    friend bool operator==(TrafficCell, TrafficCell) = default;
};

// The waypoints bucketed by square cells of the ground plane, so a search near a point reads only the cells
// around it and never the whole network.
class TrafficGrid {
public:
    static constexpr float kCellSize = 100;

    void Build(const std::vector<TrafficWaypoint>& waypoints);
    static TrafficCell CellOf(engine::Vector3 position);

    // The waypoint indices of the cells whose Chebyshev distance from `centre` is exactly `ring`.
    void ForEachInRing(TrafficCell centre, int ring, const std::function<void(int waypoint)>& visit) const;

private:
    static std::int64_t Key(TrafficCell cell);
    std::unordered_map<std::int64_t, std::vector<int>> cells_;
};

}  // namespace platform::traffic
