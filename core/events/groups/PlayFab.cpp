/*
 * Defines the backend events; new list entries need no edit here.
 */
#include "core/events/groups/PlayFab.h"

namespace Jov::Events::PlayFab {
JOV_EVENTS_PLAYFAB(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::PlayFab
