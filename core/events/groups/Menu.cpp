/*
 * Defines the single event that the Menu list holds.
 */
#include "core/events/groups/Menu.h"

namespace Jov::Events::Menu {
JOV_EVENTS_MENU(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::Menu
