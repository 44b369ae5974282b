/*
 * Readies a transform component for the local or the remote side.
 */
#include "net/client/component/NetworkTransformBase.h"

#include "engine/GameObject.h"

namespace TorvenNet::Client::Component {

void NetworkTransformBase::Initialize(engine::Transform* targetTransform) {
    DataQueue.clear();
    Identity = gameObject().Get<NetworkIdentity>();
    if (!Identity) return;
    if (!targetTransform) targetTransform = &transform();
    // Ownership must be settled before this call, since it decides which setup runs.
    if (Identity->IsLocalPlayer)
        LocalPlayerInitialize(targetTransform);
    else
        RemotePlayerInitialize(targetTransform);
}

}  // namespace TorvenNet::Client::Component
