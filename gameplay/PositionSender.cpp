/*
 * Hands its own transform to the character manager when it starts.
 */
#include "gameplay/PositionSender.h"

#include "gameplay/CharacterManager.h"

namespace Jov {

void PositionSender::OnStarted() {
    if (CharacterManager::Instance) CharacterManager::Instance->GotoPosition(&transform());
}

}  // namespace Jov
