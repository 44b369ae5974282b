#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace platform::uieffects {

// Shows where a world target lies as seen through a camera: at its screen position while it is on screen, else
// at the screen's edge (kept `margin` pixels inside) with an arrow towards it. Nothing is drawn; the HUD calls
// UpdateIndicator() each frame and the results are kept.
class TargetIndicator final : public engine::Component {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> camera;
    float margin = 50;  // pixels

    // Without a target or a camera the last results stay as they are: the HUD calls this every frame, and a
    // target that has not been given yet is no fault.
    void UpdateIndicator();

    bool onScreen() const { return onScreen_; }
    // Screen pixels from the bottom-left corner.
    engine::Vector2 screenPosition() const { return screenPosition_; }
    // Degrees anticlockwise from the right, the way from the screen's centre towards the target. A target
    // behind the camera shows mirrored through the centre, so its way is turned round: the way to turn.
    float arrowAngle() const { return arrowAngle_; }

    ENGINE_COPYABLE(engine::Component, target, camera, margin);

private:
    bool onScreen_ = false;
    engine::Vector2 screenPosition_;
    float arrowAngle_ = 0;
};

}  // namespace platform::uieffects
