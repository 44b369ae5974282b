/*
 * Defines the first-scene events by applying JOV_DEFINE_EVENT to the list.
 */
#include "core/events/groups/UIInitialize.h"

namespace Jov::Events::UIInitialize {
JOV_EVENTS_UIINITIALIZE(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::UIInitialize
