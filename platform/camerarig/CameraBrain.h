#pragma once

#include <limits>
#include <optional>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/camerarig/BlendDefinition.h"
#include "platform/camerarig/CameraBlend.h"
#include "platform/camerarig/CameraState.h"

namespace platform::camerarig {

class VirtualCameraBase;

// Drives the camera on its object (the main camera) from the virtual cameras. After every other after-frame call
// it picks the live camera: the enabled one on an active object with the highest priority, of equals the one
// enabled last; children of blend lists only show through their list. A new live camera is blended to from what
// the main camera shows now, with the default blend (a cut for style cut or time 0, and when no virtual camera
// was shown at the last step); the result goes onto the object's pose and its camera's lens. While the brain is disabled it leaves
// the main camera to whatever else drives it.
class CameraBrain final : public engine::Component {
public:
    static constexpr int ExecutionOrder = std::numeric_limits<int>::max();

    BlendDefinition defaultBlend;

    VirtualCameraBase* ActiveVirtualCamera() const { return active_.get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // The blend in progress, or none.
    const CameraBlend* ActiveBlend() const { return blend_ ? &*blend_ : nullptr; }

    void OnAfterFrame() override;

    ENGINE_COPYABLE(Component, defaultBlend);

    // For tests and developer builds; game code never calls these.
    class Test {
    public:
        // The blend stops where it is headed: from the next step the live camera is shown as it is.
        static void EndBlend(CameraBrain& brain) { brain.blend_.reset(); }
    };

private:
    static VirtualCameraBase* PickLive();
    // What the main camera shows now: its object's pose and its camera's lens.
    CameraState Shown() const;
    void Show(const CameraState& state);

    engine::Ref<VirtualCameraBase> active_;
    bool showing_ = false;  // a virtual camera was put on the main camera at the last step
    std::optional<CameraBlend> blend_;
};

}  // namespace platform::camerarig
