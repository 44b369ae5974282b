/*
 * Turns the scene-loading list into definitions, one per listed event.
 */
#include "core/events/groups/JovScene.h"

namespace Jov::Events::JovScene {
JOV_EVENTS_JOVSCENE(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::JovScene
