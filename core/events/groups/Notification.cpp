/*
 * Defines the device-token events from the list their declarations use.
 */
#include "core/events/groups/Notification.h"

namespace Jov::Events::Notification {
JOV_EVENTS_NOTIFICATION(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Notification
