#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>

#include "engine/Transform.h"
#include "platform/navigation/NavMeshSystem.h"

namespace platform::navigation {

bool NavMeshObstacle::Contains(engine::Vector3 worldPoint) const {
    const engine::Vector3 local = transform().InverseTransformPoint(worldPoint);
    return std::fabs(local.x - center.x) <= std::fabs(size.x) * 0.5f &&
           std::fabs(local.y - center.y) <= std::fabs(size.y) * 0.5f &&
           std::fabs(local.z - center.z) <= std::fabs(size.z) * 0.5f;
}

void NavMeshObstacle::WorldBounds(engine::Vector3& min, engine::Vector3& max) const {
    const engine::Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local{center.x + ((corner & 1) ? half.x : -half.x),
                                    center.y + ((corner & 2) ? half.y : -half.y),
                                    center.z + ((corner & 4) ? half.z : -half.z)};
        const engine::Vector3 world = transform().TransformPoint(local);
        min = corner == 0 ? world : engine::Vector3::Min(min, world);
        max = corner == 0 ? world : engine::Vector3::Max(max, world);
    }
}

void NavMeshObstacle::OnEnabled() { NavMeshSystem::Current().AddObstacle(this); }
void NavMeshObstacle::OnDisabled() { NavMeshSystem::Current().RemoveObstacle(this); }

}  // namespace platform::navigation
