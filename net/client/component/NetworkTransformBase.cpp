#include "net/client/component/NetworkTransformBase.h"

#include "engine/GameObject.h"

namespace TorvenNet::Client::Component {

void NetworkTransformBase::Initialize(engine::Transform* targetTransform) {
    DataQueue.clear();
    Identity = gameObject().Get<NetworkIdentity>();
    if (!Identity) return;
    if (!targetTransform) targetTransform = &transform();
    if (Identity->IsLocalPlayer)
        LocalPlayerInitialize(targetTransform);
    else
        RemotePlayerInitialize(targetTransform);
}

void NetworkTransformBase::RunPhase(UpdateType phase) {
    if (SyncUpdateType != phase || !Identity || !IsInitialized || !TargetTransform) return;
    const bool local = Identity->IsLocalPlayer;
    switch (phase) {
        case UpdateType::EveryFrame:
            local ? LocalPlayerUpdate() : RemotePlayerUpdate();
            break;
        case UpdateType::PhysicsStep:
            local ? LocalPlayerFixedUpdate() : RemotePlayerFixedUpdate();
            break;
        case UpdateType::AfterFrame:
            local ? LocalPlayerLateUpdate() : RemotePlayerLateUpdate();
            break;
    }
}

}  // namespace TorvenNet::Client::Component
