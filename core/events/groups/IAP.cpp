/*
 * Produces the purchase group's event definitions by expanding its header list.
 */
#include "core/events/groups/IAP.h"

namespace Jov::Events::IAP {
JOV_EVENTS_IAP(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::IAP
