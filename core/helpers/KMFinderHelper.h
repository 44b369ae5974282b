#pragma once

#include "engine/math/Vector3.h"
#include "gameplay/FromTargetPosition.h"
#include "platform/navigation/NavMeshPath.h"

namespace Jov::Helper {

// The remaining route distance on the navigation mesh, for the minimap readout.
class KMFinderHelper {
public:
    // The sum of the last query, in whole world units, then in metres.
    static inline int totalDistance = 0;

    // Metres rounded down to whole kilometres: 70 world units count as 4 km. 0 when there is no path.
    static int GetRemainingKm(engine::Vector3 currentPosition, engine::Vector3 targetPosition);
    // Adds each corner-to-corner segment of the path found, truncated to whole units, to totalDistance.
    static void CalculateGameNavMeshPath(const FromTargetPosition& fromTargetPosition, int areaMask,
                                         platform::navigation::NavMeshPath& path);
};

}  // namespace Jov::Helper
