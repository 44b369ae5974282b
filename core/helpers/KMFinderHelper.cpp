/*
 * Measures a route by asking the navigation mesh for a path, adding up its segments in world units
 * and converting the sum to metres. Both methods work on the shared static totalDistance, so each
 * new query overwrites the last result.
 */
#include "core/helpers/KMFinderHelper.h"

#include <cstdint>
#include <limits>

#include "platform/navigation/NavMesh.h"

namespace Jov::Helper {

using platform::navigation::NavMesh;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshPathStatus;

namespace {
constexpr std::int64_t kIntMax = std::numeric_limits<int>::max();

// Sums are kept in range: a far-off target reads as the largest distance, never as a wrapped one.
int Saturated(std::int64_t value) { return value > kIntMax ? static_cast<int>(kIntMax) : static_cast<int>(value); }
}  // namespace

int KMFinderHelper::GetRemainingKm(engine::Vector3 currentPosition, engine::Vector3 targetPosition) {
    // The path method adds to this total, so without the reset the previous route would be counted
    // again.
    totalDistance = 0;
    const FromTargetPosition fromTarget{currentPosition, targetPosition};
    NavMeshPath path;
    CalculateGameNavMeshPath(fromTarget, NavMesh::AllAreas, path);
    // Integer division drops the part kilometre before the scaling: 100 units give 400 / 70 = 5,
    // so 5000 metres. The 64-bit product keeps a large total from overflowing.
    totalDistance = Saturated(static_cast<std::int64_t>(totalDistance) * 4 / 70 * 1000);
    return totalDistance;
}

void KMFinderHelper::CalculateGameNavMeshPath(const FromTargetPosition& fromTargetPosition, int areaMask,
                                              NavMeshPath& path) {
    NavMesh::CalculatePath(fromTargetPosition.fromPosition, fromTargetPosition.targetPosition, areaMask, path);
    if (path.status == NavMeshPathStatus::Invalid) return;
    std::int64_t sum = totalDistance;
    // Starting at 1 pairs each corner with the one before it; a path with fewer than two corners
    // adds nothing.
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const float segment = engine::Vector3::Distance(path.corners[i - 1], path.corners[i]);
        // The size is checked first because converting a float too large for the integer type is
        // undefined.
        sum += segment >= static_cast<float>(kIntMax) ? kIntMax : static_cast<std::int64_t>(segment);
        if (sum > kIntMax) sum = kIntMax;
    }
    totalDistance = Saturated(sum);
}

}  // namespace Jov::Helper
