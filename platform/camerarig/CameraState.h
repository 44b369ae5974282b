#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace platform::camerarig {

// What a virtual camera asks of the real one besides its pose.
struct Lens {
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    static Lens Lerp(const Lens& a, const Lens& b, float t);
};

// Where a camera stands, where it looks and through which lens.
struct CameraState {
    engine::Vector3 position;
    engine::Quaternion rotation;
    Lens lens;

    // Position and lens move in a straight line, the rotation along the shortest arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace platform::camerarig
