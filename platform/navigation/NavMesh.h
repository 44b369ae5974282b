#pragma once

#include <functional>
#include <utility>

#include "engine/math/Vector3.h"
#include "platform/navigation/NavMeshPath.h"

namespace platform::navigation {

// Path queries on the navigation mesh. Until a mesh is baked in (a path finder installed) every query finds
// no path.
class NavMesh {
public:
    static constexpr int AllAreas = -1;

    using PathFinder = std::function<void(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path)>;

    // Fills `path`; true when some path (complete or partial) was found.
    static bool CalculatePath(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path) {
        path.ClearCorners();
        path.status = NavMeshPathStatus::Invalid;
        if (Finder()) Finder()(from, to, areaMask, path);
        if (path.status == NavMeshPathStatus::Invalid) path.ClearCorners();
        return path.status != NavMeshPathStatus::Invalid;
    }

    struct Test {
        // Answers every query from now on; none restores "no path".
        static void SetPathFinder(PathFinder finder) { Finder() = std::move(finder); }
    };

private:
    static PathFinder& Finder() {
        static PathFinder finder;
        return finder;
    }
};

}  // namespace platform::navigation
