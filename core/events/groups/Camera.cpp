/*
 * Defines the camera events; other sources only see their extern declarations.
 */
#include "core/events/groups/Camera.h"

namespace Jov::Events::Camera {
JOV_EVENTS_CAMERA(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Camera
