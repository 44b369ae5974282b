/*
 * Defines the account events, each given its own identifier as its name.
 */
#include "core/events/groups/Account.h"

namespace Jov::Events::Account {
JOV_EVENTS_ACCOUNT(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Account
