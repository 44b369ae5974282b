#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector3.h"

namespace platform::camerarig {

// How a position along a path is counted: in waypoints (1 is the second waypoint, 1.5 halfway to the third) or
// in metres from the first waypoint.
enum class PositionUnits { PathUnits, Distance };

// A track for dolly carts and dolly cameras: straight segments between waypoints given in the object's own space,
// read in world space. A looped path runs on from its last waypoint back to its first.
class Path final : public engine::Component {
public:
    std::vector<engine::Vector3> waypoints;
    bool looped = false;

    engine::Vector3 WaypointWorld(std::size_t index) const;
    // The position of the path's end: the last waypoint, or the first again when looped.
    float MaxPosition(PositionUnits units) const;
    // A position brought onto the path: clamped to 0..MaxPosition, or wrapped round when looped.
    float Standardize(float position, PositionUnits units) const;
    // The world point at that position; the object's own position when the path has no waypoints.
    engine::Vector3 EvaluatePosition(float position, PositionUnits units) const;
    // The world direction of the segment at that position (forward when there is none).
    engine::Vector3 EvaluateTangent(float position, PositionUnits units) const;

    ENGINE_COPYABLE(Component, waypoints, looped);

private:
    std::size_t SegmentCount() const;
    // The position in waypoints, standardized.
    float ToPathUnits(float position, PositionUnits units) const;
};

}  // namespace platform::camerarig
