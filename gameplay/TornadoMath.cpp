/*
 * Does the geometry for the particle clouds, with y as height, circles in the x-z plane and angles
 * in degrees. NearestPiece picks a skeleton segment and AxisPoint turns it into a centre;
 * CheckRadius, GetAngle and GetParticlePos then carry a particle round that centre.
 */
#include "gameplay/TornadoMath.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/math/Mathf.h"

namespace Jov {

using engine::Mathf;
using engine::Vector3;

float TornadoMath::CalculateProgress(Vector3 from, Vector3 to, Vector3 current) {
    const Vector3 along = to - from;
    const float lengthSquared = Vector3::Dot(along, along);
    if (lengthSquared <= 0) return 0;
    // Projects the point onto the segment: from (0, 0, 0) to (0, 10, 0), the point (3, 5, 0) gives
    // 50 / 100 = 0.5, its sideways offset having no effect.
    return Vector3::Dot(along, current - from) / lengthSquared;
}

Vector3 TornadoMath::CheckRadius(Vector3 particlePos, Vector3 centerPos, float wantedRadius) {
    const float dx = particlePos.x - centerPos.x;
    const float dz = particlePos.z - centerPos.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    // An offset of (3, 4) with wantedRadius 10 has distance 5 and becomes (6, 8). A particle
    // exactly on the centre has no direction to be pushed in and stays there.
    if (wantedRadius > distance && distance > 0)
        return Vector3{centerPos.x + dx / distance * wantedRadius, 0, centerPos.z + dz / distance * wantedRadius};
    return Vector3{particlePos.x, 0, particlePos.z};
}

float TornadoMath::GetAngle(float x, float y) {
    float degrees = std::atan2(y, x) * Mathf::Rad2Deg;
    if (degrees < 0) degrees += 360;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must wrap to 0.
    return degrees >= 360 ? 0.0f : degrees;
}

Vector3 TornadoMath::GetParticlePos(Vector3 centerPos, float angle, float radius, float rotationSpeed) {
    const float a = (angle + rotationSpeed * static_cast<float>(engine::Time::frameDelta())) * Mathf::Deg2Rad;
    return Vector3{centerPos.x + radius * std::cos(a), 0, centerPos.z + radius * std::sin(a)};
}

Vector3 TornadoMath::GetParticleVel(float angle, float radius, float rotationSpeed) {
    const float a = (angle + rotationSpeed * static_cast<float>(engine::Time::frameDelta())) * Mathf::Deg2Rad;
    return Vector3{std::cos(a) - radius * std::sin(a), 0, std::sin(a) + radius * std::cos(a)};
}

std::vector<Vector3> TornadoMath::PiecePositions(const std::vector<engine::Ref<engine::Transform>>& pieces) {
    std::vector<Vector3> positions;
    positions.reserve(pieces.size());
    // A missing piece still takes a slot, so indexes match the skeleton's own list.
    for (const auto& piece : pieces) positions.push_back(piece ? piece->position() : Vector3::zero());
    return positions;
}

int TornadoMath::NearestPiece(const std::vector<Vector3>& pieces, float height) {
    if (pieces.empty()) return -1;
    int nearest = 0;
    for (std::size_t i = 1; i < pieces.size(); ++i)
        if (std::fabs(pieces[i].y - height) < std::fabs(pieces[nearest].y - height)) nearest = static_cast<int>(i);
    // Makes the index the lower end of a segment: with pieces at 0, 10 and 20, heights 14 and 16
    // both give index 1. Below the bottom piece it would be -1, which the clamp lifts to 0.
    if (height < pieces[nearest].y) --nearest;
    return std::clamp(nearest, 0, static_cast<int>(pieces.size()) - 1);
}

Vector3 TornadoMath::AxisPoint(const std::vector<Vector3>& pieces, int index, Vector3 point) {
    const auto i = static_cast<std::size_t>(index);
    // The index must lie within the list, as NearestPiece gives for a list that is not empty.
    if (i + 1 >= pieces.size()) return pieces.at(i);
    const float t = CalculateProgress(pieces[i], pieces[i + 1], point);
    // Progress is not limited to 0 to 1, so a point beyond the segment's ends gets a centre on its
    // extended line.
    return pieces[i] + (pieces[i + 1] - pieces[i]) * t;
}

}  // namespace Jov
