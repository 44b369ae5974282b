#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "platform/camerarig/BlendDefinition.h"
#include "platform/camerarig/CameraBlend.h"
#include "platform/camerarig/VirtualCameraBase.h"

namespace platform::camerarig {

// One shot of a blend list: the child shown, how long it stays, and how the list blends into it.
struct BlendListInstruction {
    engine::Ref<VirtualCameraBase> camera;
    float hold = 2;  // game seconds from the moment the child became live
    BlendDefinition blend;
};

void CopyField(BlendListInstruction& to, const BlendListInstruction& from, const engine::CopyMap& map);

// A camera that plays a sequence of its child cameras (the virtual cameras on the objects directly below it). To
// the brain it is one camera, showing its live child. When enabled it starts at the first instruction; each frame
// it moves on once the live instruction's hold has passed, read as it stands then, so a hold rewritten while its
// child is live counts from when that child became live. After the last instruction it stays there, or starts
// over when looped.
class BlendListCamera final : public VirtualCameraBase {
public:
    std::vector<BlendListInstruction> instructions;
    bool loop = false;

    // The cameras directly below this object, in child order.
    std::vector<VirtualCameraBase*> Children() const;
    VirtualCameraBase* LiveChild() const;
    // The live child's instruction, for reading or rewriting its hold; none while the list has none live.
    BlendListInstruction* LiveInstruction();
    bool IsBlending() const { return blend_.has_value() && !blend_->Done(); }

    CameraState State() const override;
    void OnEnabled() override;
    void OnAfterFrame() override;

    ENGINE_COPYABLE(VirtualCameraBase, instructions, loop);

private:
    void GoLive(std::size_t index, bool blend);

    std::optional<std::size_t> live_;
    double liveSince_ = 0;
    std::optional<CameraBlend> blend_;
};

}  // namespace platform::camerarig
