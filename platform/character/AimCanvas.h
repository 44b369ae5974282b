#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/Camera.h"

namespace platform::character {

// The aiming overlay. When first active it looks up its scope camera (the first camera below it, unless one is
// set) and then the camera it aims with: the main camera, or the one the main-camera hook gives.
class AimCanvas : public engine::Component {
public:
    engine::Ref<engine::Camera> scopeCamera;

    engine::Camera* mainCamera() const { return mainCamera_.get(); }

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, scopeCamera);

private:
    engine::Ref<engine::Camera> mainCamera_;
};

}  // namespace platform::character
