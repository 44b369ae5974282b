/*
 * Defines the error-screen events, neither of which carries an argument.
 */
#include "core/events/groups/Error.h"

namespace Jov::Events::Error {
JOV_EVENTS_ERROR(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Error
