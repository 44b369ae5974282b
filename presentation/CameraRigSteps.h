#pragma once

#include <memory>

namespace engine {
class Transform;
}

namespace platform::camerarig {
class BlendListCamera;
class VirtualCameraBase;
}  // namespace platform::camerarig

namespace Jov {

struct TruckPool;

// The small steps the camera manager's sources share when they switch and aim the cameras of a rig.
namespace camera_rig {

// The name the manager's own activations are logged under.
inline constexpr const char* kManagerName = "CameraManager";

// Nothing for a camera the rig does not have.
void SetCameraEnabled(platform::camerarig::VirtualCameraBase* camera, bool enabled);
// The dolly carts a blend list's shots ride: the follow targets of its children.
void SetCartsActive(const platform::camerarig::BlendListCamera* list, bool active);
void Bind(platform::camerarig::VirtualCameraBase* camera, engine::Transform* follow, engine::Transform* lookAt);
// The shared record of the spawner when the event carries it, else a copy of what was announced.
std::shared_ptr<TruckPool> SharedTruck(TruckPool& tp);

}  // namespace camera_rig
}  // namespace Jov
