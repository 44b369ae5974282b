/*
 * Switches its game object off at start if a game manager exists and is in online mode.
 */
#include "multiplayer/DisableComponentOnOnline.h"

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"

namespace TorvenNet_::Helper {

void DisableComponentOnOnline::OnStarted() {
    if (const Jov::GameManager* game = Jov::GameManager::Instance.get(); game && game->onlineMode)
        gameObject().SetActive(false);
}

}  // namespace TorvenNet_::Helper
