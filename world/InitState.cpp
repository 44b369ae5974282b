/*
 * Writes a log line for each state callback and does no other work.
 */
#include "world/InitState.h"

#include "engine/Log.h"

namespace Jov {

void InitState::EnterState() { engine::Log::Info("Enter Init State"); }
void InitState::UpdateState() { engine::Log::Info("UpdateState"); }
void InitState::ExitState() { engine::Log::Info("Exit Init State"); }

}  // namespace Jov
