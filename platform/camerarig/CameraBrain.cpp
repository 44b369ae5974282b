/*
 * Once a frame this picks one virtual camera, starts or drops a blend when the pick changes, and
 * writes the resulting pose and lens onto its own object. A blend's starting state is read back
 * from that object, so a switch in mid-blend carries on from the picture reached so far.
 */
#include "platform/camerarig/CameraBrain.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"
#include "platform/camerarig/VirtualCameraBase.h"

namespace platform::camerarig {

VirtualCameraBase* CameraBrain::PickLive() {
    VirtualCameraBase* live = nullptr;
    for (VirtualCameraBase* camera : engine::World::FindAll<VirtualCameraBase>()) {
        if (!camera->isActiveAndEnabled() || camera->ParentBlendList()) continue;
        // Of two cameras with priority 10 and stamps 3 and 7, the second wins.
        if (!live || camera->priority > live->priority ||
            (camera->priority == live->priority && camera->enabledStamp() > live->enabledStamp()))
            live = camera;
    }
    return live;
}

CameraState CameraBrain::Shown() const {
    CameraState shown{transform().position(), transform().rotation(), {}};
    // Without a Camera on the object, the lens keeps its default values.
    if (const engine::Camera* camera = gameObject().Get<engine::Camera>())
        shown.lens = {camera->fieldOfView, camera->nearClipPlane, camera->farClipPlane};
    return shown;
}

void CameraBrain::Show(const CameraState& state) {
    transform().SetPositionAndRotation(state.position, state.rotation);
    if (engine::Camera* camera = gameObject().Get<engine::Camera>()) {
        camera->fieldOfView = state.lens.fieldOfView;
        camera->nearClipPlane = state.lens.nearClipPlane;
        camera->farClipPlane = state.lens.farClipPlane;
    }
}

void CameraBrain::OnAfterFrame() {
    VirtualCameraBase* live = PickLive();
    // A camera destroyed since the last step still counts as shown: its last picture is what blends away.
    if (live != active_.get() || (live && !showing_)) {
        if (live && showing_ && !defaultBlend.IsCut())
            blend_.emplace(Shown(), active_.get(), *live, defaultBlend);
        else
            blend_.reset();
        active_ = live;
    }
    if (blend_ && blend_->Done()) blend_.reset();
    // Set only after the choice above, which needs the value from the last step: while it is
    // false, a new camera cuts in at once.
    showing_ = live != nullptr;
    if (!live) return;
    Show(blend_ ? blend_->State() : live->State());
}

}  // namespace platform::camerarig
