/*
 * Logs one line on entering, updating and leaving the state, and does nothing else.
 */
#include "world/ShowroomState.h"

#include "engine/Log.h"

namespace Jov {

void ShowroomState::EnterState() { engine::Log::Info("Enter Showroom State"); }
void ShowroomState::UpdateState() { engine::Log::Info("UpdateState"); }
void ShowroomState::ExitState() { engine::Log::Info("Exit Showroom State"); }

}  // namespace Jov
