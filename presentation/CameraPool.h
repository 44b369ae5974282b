#pragma once

#include <string>

#include "engine/Ref.h"
#include "presentation/CameraProperties.h"
#include "presentation/JovCameraType.h"
#include "presentation/JovCameraTypeGame.h"

namespace engine {
class Transform;
}

namespace Jov {

// The camera rig copied for one truck (by item id) in the current scene, with the camera type and the
// driving mode it shows. The record refers to the rig and never owns it: the rig dies with its scene.
struct CameraPool {
    std::string ItemId;
    JovCameraType jovCameraType = JovCameraType::Free;
    JovCameraTypeGame jovCameraTypeGame = JovCameraTypeGame::TPS;
    engine::Ref<CameraProperties> cameraProperties;
    // The cinematic cameras when they ride a path (tracked-dolly body), else none.
    engine::Ref<platform::camerarig::VirtualCamera> trackedTruckDolly;
    engine::Ref<platform::camerarig::VirtualCamera> trackedTrailerDolly;

    CameraPool() = default;
    CameraPool(std::string itemId, engine::Ref<CameraProperties> properties);

    // The rig's object on or off; nothing once the rig is gone.
    void SetActive(bool active) const;
    // The rig's object to the point's position and rotation.
    void SetPoint(const engine::Transform& point) const;
    void Reset();
};

}  // namespace Jov
