/*
 * Defines the shared screen events from the one list they have.
 */
#include "core/events/groups/UICommon.h"

namespace Jov::Events::UICommon {
JOV_EVENTS_UICOMMON(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::UICommon
