/*
 * Defines the menu events; a renamed list entry changes here too.
 */
#include "core/events/groups/UIMenu.h"

namespace Jov::Events::UIMenu {
JOV_EVENTS_UIMENU(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::UIMenu
