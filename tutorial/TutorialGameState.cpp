/*
 * Only writes a log line on entering, updating and leaving the state; it changes no data.
 */
#include "tutorial/TutorialGameState.h"

#include "engine/Log.h"

namespace Jov {

void TutorialGameState::EnterState() { engine::Log::Info("Enter Tutorial State"); }
void TutorialGameState::UpdateState() { engine::Log::Info("UpdateState"); }
void TutorialGameState::ExitState() { engine::Log::Info("Exit Tutorial State"); }

}  // namespace Jov
