/*
 * A static front that forwards to the navigation system of the current run. The two point queries
 * first check that a runtime exists and report nothing found without one; the area cost and test
 * calls go straight through with no such check.
 */
#include "platform/navigation/NavMesh.h"

#include "engine/Runtime.h"

namespace platform::navigation {

bool NavMesh::CalculatePath(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path) {
    if (!engine::Runtime::Exists()) {
        // A path object may be reused between queries, so corners from an earlier one are cleared
        // before reporting failure.
        path.ClearCorners();
        path.status = NavMeshPathStatus::Invalid;
        return false;
    }
    return NavMeshSystem::Current().FindPath(from, to, areaMask, path);
}

std::optional<engine::Vector3> NavMesh::NearestPoint(engine::Vector3 point, float maxDistance, int areaMask) {
    if (!engine::Runtime::Exists()) return std::nullopt;
    return NavMeshSystem::Current().NearestPoint(point, maxDistance, areaMask);
}

bool NavMesh::SetAreaCost(int area, float cost) { return NavMeshSystem::Current().SetAreaCost(area, cost); }
float NavMesh::GetAreaCost(int area) { return NavMeshSystem::Current().GetAreaCost(area); }

void NavMesh::Test::SetPathFinder(PathFinder finder) { NavMeshSystem::Current().SetPathFinder(std::move(finder)); }
bool NavMesh::Test::BuildGraph(NavMeshData data) { return NavMeshSystem::Current().SetCodeGraph(std::move(data)); }
std::vector<int> NavMesh::Test::CarvedNodes() { return NavMeshSystem::Current().CarvedNodes(); }

}  // namespace platform::navigation
