/*
 * Treats the waypoints as a chain of straight segments and answers where a position lies on it and
 * which way it runs there. Both queries bring the position into range and turn it into path units,
 * whose whole part names the segment and whose fraction is the way along it. Lengths are measured
 * anew on each call, so moved waypoints count at once.
 */
#include "platform/camerarig/Path.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/math/Mathf.h"

namespace platform::camerarig {

using engine::Vector3;

engine::Vector3 Path::WaypointWorld(std::size_t index) const { return transform().TransformPoint(waypoints.at(index)); }

std::size_t Path::SegmentCount() const {
    if (waypoints.size() < 2) return 0;
    // A loop adds the segment from the last waypoint back to the first: four waypoints give 4
    // segments, or 3 when open.
    return looped ? waypoints.size() : waypoints.size() - 1;
}

float Path::MaxPosition(PositionUnits units) const {
    const std::size_t segments = SegmentCount();
    if (units == PositionUnits::PathUnits) return static_cast<float>(segments);
    float length = 0;
    for (std::size_t i = 0; i < segments; ++i)
        length += Vector3::Distance(WaypointWorld(i), WaypointWorld((i + 1) % waypoints.size()));
    return length;
}

float Path::Standardize(float position, PositionUnits units) const {
    const float end = MaxPosition(units);
    if (end <= 0) return 0;
    if (looped) return engine::Mathf::Repeat(position, end);
    return engine::Mathf::Clamp(position, 0.f, end);
}

float Path::ToPathUnits(float position, PositionUnits units) const {
    position = Standardize(position, units);
    if (units == PositionUnits::PathUnits) return position;
    const std::size_t segments = SegmentCount();
    for (std::size_t i = 0; i < segments; ++i) {
        const float length = Vector3::Distance(WaypointWorld(i), WaypointWorld((i + 1) % waypoints.size()));
        // With segment lengths 3 and 5, position 4 uses up the first, leaves 1 and gives 1 + 1/5 =
        // 1.2. A segment of length 0 yields its start instead of dividing by zero.
        if (position <= length) return static_cast<float>(i) + (length > 0 ? position / length : 0);
        position -= length;
    }
    return static_cast<float>(segments);
}

engine::Vector3 Path::EvaluatePosition(float position, PositionUnits units) const {
    if (waypoints.empty()) return transform().position();
    if (waypoints.size() == 1) return WaypointWorld(0);
    const float at = ToPathUnits(position, units);
    // At the end of an open path the position equals the segment count; held to the last segment,
    // t becomes 1 and gives the last waypoint.
    const std::size_t segment = std::min(static_cast<std::size_t>(at), SegmentCount() - 1);
    const float t = at - static_cast<float>(segment);
    return Vector3::Lerp(WaypointWorld(segment), WaypointWorld((segment + 1) % waypoints.size()), t);
}

engine::Vector3 Path::EvaluateTangent(float position, PositionUnits units) const {
    if (SegmentCount() == 0) return transform().forward();
    const float at = ToPathUnits(position, units);
    const std::size_t segment = std::min(static_cast<std::size_t>(at), SegmentCount() - 1);
    const Vector3 direction = WaypointWorld((segment + 1) % waypoints.size()) - WaypointWorld(segment);
    // Coinciding waypoints have no direction between them, so the object's own forward stands in.
    return direction.SqrMagnitude() > 0 ? direction.Normalized() : transform().forward();
}

}  // namespace platform::camerarig
