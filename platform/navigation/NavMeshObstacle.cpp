/*
 * Turns the pose and size of an obstacle into a box that can test world points, and registers the
 * obstacle with the navigation system while it is enabled. Box() reads the pose once; Contains()
 * then takes each point back into the object's space and compares it there with the centre and
 * half sizes.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include <cmath>

#include "engine/Transform.h"
#include "platform/navigation/NavMeshSystem.h"

namespace platform::navigation {

bool NavMeshObstacle::WorldBox::Contains(engine::Vector3 worldPoint) const {
    // Undoes translation, rotation and scale in the reverse of the order Box() applies them to a
    // corner.
    const engine::Vector3 turned = inverseRotation * (worldPoint - position);
    // A flattened axis maps every point onto the box's middle plane, as the object's own inverse does.
    const auto unscale = [](float a, float by) { return by == 0.f ? 0.f : a / by; };
    const engine::Vector3 local{unscale(turned.x, scale.x), unscale(turned.y, scale.y), unscale(turned.z, scale.z)};
    return std::fabs(local.x - center.x) <= half.x && std::fabs(local.y - center.y) <= half.y &&
           std::fabs(local.z - center.z) <= half.z;
}

NavMeshObstacle::WorldBox NavMeshObstacle::Box() const {
    WorldBox box;
    box.position = transform().position();
    const engine::Quaternion rotation = transform().rotation();
    box.inverseRotation = rotation.Inverse();
    box.scale = transform().lossyScale();
    box.center = center;
    // A negative size would otherwise give negative halves, and no point could pass Contains().
    box.half = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    // Bits 0, 1 and 2 of the number pick the side on x, y and z: corner 5 is +x, -y, +z.
    for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 local{center.x + ((corner & 1) ? box.half.x : -box.half.x),
                                    center.y + ((corner & 2) ? box.half.y : -box.half.y),
                                    center.z + ((corner & 4) ? box.half.z : -box.half.z)};
        const engine::Vector3 world = box.position + rotation * engine::Vector3::Scale(box.scale, local);
        box.min = corner == 0 ? world : engine::Vector3::Min(box.min, world);
        box.max = corner == 0 ? world : engine::Vector3::Max(box.max, world);
    }
    return box;
}

void NavMeshObstacle::OnEnabled() { NavMeshSystem::Current().AddObstacle(this); }
void NavMeshObstacle::OnDisabled() { NavMeshSystem::Current().RemoveObstacle(this); }

}  // namespace platform::navigation
