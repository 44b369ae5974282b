#pragma once

#include "engine/Ref.h"
#include "platform/camerarig/BlendDefinition.h"
#include "platform/camerarig/CameraState.h"

namespace platform::camerarig {

class VirtualCameraBase;

// A hand-over in progress: from the state shown when it began (held still) to a camera's live state, over game
// time counted from the frame it began.
class CameraBlend {
public:
    CameraBlend(CameraState fromState, VirtualCameraBase* from, VirtualCameraBase& to, BlendDefinition definition);

    // The camera shown before, when there was one and it still exists.
    VirtualCameraBase* from() const { return from_.get(); }
    VirtualCameraBase* to() const { return to_.get(); }
    float duration() const { return definition_.time; }
    float elapsed() const;
    bool Done() const;
    // The state now: the eased fraction of the way from the held state to the target's.
    CameraState State() const;

private:
    CameraState fromState_;
    engine::Ref<VirtualCameraBase> from_;
    engine::Ref<VirtualCameraBase> to_;
    BlendDefinition definition_;
    double startGameTime_;
};

}  // namespace platform::camerarig
