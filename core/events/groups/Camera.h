#pragma once

#include "core/events/EventGroup.h"

// Camera: game camera created, culling mask, menu blend.
// 4 events in order, each with its argument types.
#define JOV_EVENTS_CAMERA(EVENT) \
    EVENT(GameCameraSpawned, Args::Transform*) \
    EVENT(CameraCullingMaskChange, bool) \
    EVENT(BlendMenuStartFade) \
    EVENT(BlendMenuFade)

namespace Jov::Events::Camera {
JOV_EVENTS_CAMERA(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::Camera
