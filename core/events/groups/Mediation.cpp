/*
 * Defines the ad callback events from the list in their header.
 */
#include "core/events/groups/Mediation.h"

namespace Jov::Events::Mediation {
JOV_EVENTS_MEDIATION(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Mediation
