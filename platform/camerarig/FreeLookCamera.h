#pragma once

#include <array>

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "platform/camerarig/AxisState.h"
#include "platform/camerarig/VirtualCameraBase.h"

namespace platform::camerarig {

// One ring around the follow target: how high above it and how far out.
struct Orbit {
    float height = 0;
    float radius = 1;
};

// What the camera looks at while on one of its orbits; unset, the camera's own look-at target.
struct FreeLookRig {
    engine::Ref<engine::Transform> lookAt;
};

void CopyField(FreeLookRig& to, const FreeLookRig& from, const engine::CopyMap& map);

// How the horizontal axis is measured: from the target's heading, so the camera turns with it, or from the world's
// north, so it does not.
enum class BindingMode { LockToTarget, WorldSpace };

// A camera on three orbits around its follow target (top, middle, bottom). The vertical axis (0 bottom, 0.5
// middle, 1 top) picks the height and radius between neighbouring orbits, the horizontal one (degrees) the angle
// around the target; both move with their input every frame. It looks at what the rigs of the two orbits it lies
// between look at.
class FreeLookCamera final : public VirtualCameraBase {
public:
    AxisState xAxis;
    AxisState yAxis{0.5f, 0, 2, 0, 1, false};
    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3}, {0.4f, 1.3f}}};
    std::array<FreeLookRig, 3> rigs;
    BindingMode bindingMode = BindingMode::LockToTarget;

    CameraState State() const override;
    void OnFrame() override;

    ENGINE_COPYABLE(VirtualCameraBase, xAxis, yAxis, orbits, rigs, bindingMode);

private:
    engine::Vector3 RigLookPoint(std::size_t rig, const engine::Transform& target) const;
};

}  // namespace platform::camerarig
