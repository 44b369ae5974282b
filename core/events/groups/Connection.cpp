/*
 * Defines the connection events, using the types listed in the header.
 */
#include "core/events/groups/Connection.h"

namespace Jov::Events::Connection {
JOV_EVENTS_CONNECTION(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Connection
