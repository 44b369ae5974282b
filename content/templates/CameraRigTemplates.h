#pragma once

namespace content {

// The camera rig every truck template carries: the garage's free-look orbit, the menu's cinematic tour and
// the tutorial's, each shot riding a dolly cart along its own path around the truck, the driving cameras and
// the close-ups of the customisation screens.
inline constexpr const char* kTruckCameraRigPath = "CameraRigs/TruckCameraRig";

// The rig above and the showroom's interior camera "ShowroomInteriorCamera".
void RegisterCameraRigTemplates();

}  // namespace content
