#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace platform::camerarig {
class BlendListCamera;
class VirtualCameraBase;
}  // namespace platform::camerarig

namespace Jov {

// Paces the menu's cinematic tour by where its dolly carts are rather than by the clock: a shot holds for
// 200 s from the moment it goes live, until its cart passes 2.98, after which its hold drops to 4 s and the
// list moves on. Each new shot sends every cart back to the start of its path. It sits on the tour's blend
// list inside a truck's camera rig and works only in the menu scene.
class CameraBlendsMenu : public engine::Component {
public:
    engine::Ref<platform::camerarig::BlendListCamera> _blendListCamera;
    // The live shot seen at the last step.
    engine::Ref<platform::camerarig::VirtualCameraBase> lastLiveChild;
    std::vector<float> holdList;
    bool _once = false;
    // Turns true 3 s after the list was taken up.
    bool startBool = false;

    void OnPhysicsStep() override;

    static constexpr float kCartEnd = 2.98f;
    static constexpr float kHoldUntilCartEnd = 200;
    static constexpr float kHoldAfterCartEnd = 4;
    static constexpr float kStartSeconds = 3;

    ENGINE_COPYABLE(engine::Component, _blendListCamera, holdList);

private:
    engine::Routine StartBoolC();
};

}  // namespace Jov
