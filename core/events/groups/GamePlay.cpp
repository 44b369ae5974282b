/*
 * Defines the gameplay events; constinit makes them ready before dynamic initialisation.
 */
#include "core/events/groups/GamePlay.h"

namespace Jov::Events::GamePlay {
JOV_EVENTS_GAMEPLAY(JOV_DEFINE_EVENT)
}  // namespace Jov::Events::GamePlay
