/*
 * Expands the tutorial event list once with JOV_DEFINE_EVENT, inside its namespace.
 */
#include "core/events/groups/UITutorial.h"

namespace Jov::Events::UITutorial {
JOV_EVENTS_UITUTORIAL(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::UITutorial
