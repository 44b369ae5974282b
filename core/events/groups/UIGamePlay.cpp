/*
 * Defines the driving-screen events, matching the header's declarations entry for entry.
 */
#include "core/events/groups/UIGamePlay.h"

namespace Jov::Events::UIGamePlay {
JOV_EVENTS_UIGAMEPLAY(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::UIGamePlay
