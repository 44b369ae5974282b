/*
 * Steps through the instructions by index and game time. OnAfterFrame decides when to move on,
 * GoLive records the new index and its start time, and State answers with the running blend, or
 * else the live child's own state. The instruction list is public and may shrink while an index is
 * live, so lookups check the index against the current size, and a list whose index has fallen off
 * the end starts again at 0.
 */
#include "platform/camerarig/BlendListCamera.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace platform::camerarig {

void CopyField(BlendListInstruction& to, const BlendListInstruction& from, const engine::CopyMap& map) {
    engine::CopyField(to.camera, from.camera, map);
    to.hold = from.hold;
    to.blend = from.blend;
}

std::vector<VirtualCameraBase*> BlendListCamera::Children() const {
    std::vector<VirtualCameraBase*> children;
    for (const auto& child : gameObject().children())
        if (auto* camera = child->Get<VirtualCameraBase>()) children.push_back(camera);
    return children;
}

VirtualCameraBase* BlendListCamera::LiveChild() const {
    return live_ && *live_ < instructions.size() ? instructions[*live_].camera.get() : nullptr;
}

BlendListInstruction* BlendListCamera::LiveInstruction() {
    return live_ && *live_ < instructions.size() ? &instructions[*live_] : nullptr;
}

void BlendListCamera::OnEnabled() {
    VirtualCameraBase::OnEnabled();
    live_.reset();
    blend_.reset();
    if (!instructions.empty()) GoLive(0, false);
}

void BlendListCamera::GoLive(std::size_t index, bool blend) {
    // Must run before live_ changes, since State() and LiveChild() still describe the outgoing
    // picture here. In mid-blend that picture is the mixed one, so the view doesn't jump.
    if (blend && instructions[index].camera && !instructions[index].blend.IsCut())
        blend_.emplace(State(), LiveChild(), *instructions[index].camera, instructions[index].blend);
    else
        blend_.reset();
    live_ = index;
    liveSince_ = engine::Time::gameTime();
}

void BlendListCamera::OnAfterFrame() {
    if (blend_ && blend_->Done()) blend_.reset();
    const BlendListInstruction* current = LiveInstruction();
    if (!current) {
        if (!instructions.empty()) GoLive(0, false);  // instructions given after the list was enabled
        return;
    }
    // The hold includes the blend into the shot: with a hold of 2 and a blend of 0.5, the child is
    // fully shown for about 1.5 seconds.
    if (engine::Time::gameTime() - liveSince_ < current->hold) return;
    const std::size_t next = *live_ + 1;
    if (next < instructions.size())
        GoLive(next, true);
    else if (loop && instructions.size() > 1)
        GoLive(0, true);
}

CameraState BlendListCamera::State() const {
    if (blend_) return blend_->State();
    if (const VirtualCameraBase* child = LiveChild()) return child->State();
    return Aimed(transform().position(), transform().rotation());
}

}  // namespace platform::camerarig
