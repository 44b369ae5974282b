#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"
#include "platform/camerarig/Path.h"
#include "platform/camerarig/VirtualCameraBase.h"

namespace platform::camerarig {

// How a virtual camera places itself.
enum class CameraBody {
    None,          // where its own object stands
    Transposer,    // at the follow target, shifted by the follow offset in the target's own space
    TrackedDolly,  // at a position along a path
};

// A single virtual camera: placed by its body, turned towards its look-at target (else as its own object is
// turned), then shifted by its camera offset.
class VirtualCamera final : public VirtualCameraBase {
public:
    CameraBody body = CameraBody::Transposer;
    engine::Vector3 followOffset{0, 0, -10};
    // The tracked dolly's path and where on it the camera stands.
    engine::Ref<Path> path;
    PositionUnits pathPositionUnits = PositionUnits::PathUnits;
    float pathPosition = 0;

    CameraState State() const override;

    ENGINE_COPYABLE(VirtualCameraBase, body, followOffset, path, pathPositionUnits, pathPosition);
};

}  // namespace platform::camerarig
