#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector3.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavMeshSystem.h"

namespace platform::navigation {

// Path queries on the navigation mesh of the current run (NavMeshSystem). Without a run, or before any graph is
// loaded, every query finds no path.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    using PathFinder = NavMeshSystem::PathFinder;

    // Fills `path`; true when some path (complete or partial) was found. The start is the nearest usable node
    // (not carved by an enabled obstacle, its area in the mask) within 5 m of `from`; without one the path is
    // Invalid. The target node is the nearest usable node to `to`. The path is Complete when it reaches the
    // target node and `to` lies within 5 m of it, else Partial, up to the reached node nearest to `to`. Its
    // corners are the node positions along it, start first. A point that is not finite gives Invalid.
    static bool CalculatePath(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path);
    // The nearest usable node within maxDistance of the point, if any.
    static std::optional<engine::Vector3> NearestPoint(engine::Vector3 point, float maxDistance, int areaMask);

    static bool SetAreaCost(int area, float cost);
    static float GetAreaCost(int area);

    struct Test {
        // Answers every query of this run from now on; none restores the mesh.
        static void SetPathFinder(PathFinder finder);
        // A graph built in code, in place of an earlier one, before the surfaces' nodes. False (with an error
        // logged, the earlier graph kept) for data that does not validate.
        static bool BuildGraph(NavMeshData data);
        // The node indices the enabled obstacles carve now, ascending.
        static std::vector<int> CarvedNodes();
    };
};

}  // namespace platform::navigation
