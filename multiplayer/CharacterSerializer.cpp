/*
 * Looks up the walking controller when a character starts, unless it belongs to a remote player.
 */
#include "multiplayer/CharacterSerializer.h"

#include "engine/GameObject.h"
#include "net/client/component/NetworkIdentity.h"

namespace TorvenNet_::Management::Spawning {

void CharacterSerializer::OnStarted() {
    const auto* identity = gameObject().Get<TorvenNet::Client::Component::NetworkIdentity>();
    // Without an identity the character counts as local and goes on.
    if (identity && !identity->IsLocalPlayer) return;
    characterController = gameObject().Get<Jov::CharacterItem::Controller>();
}

}  // namespace TorvenNet_::Management::Spawning
