#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "net/client/component/NetworkIdentity.h"
#include "net/client/component/UpdateType.h"
#include "net/client/core/RingQueue.h"

namespace engine {
class Transform;
}

namespace TorvenNet::Client::Component {

// The base of the replication components: each moves one kind of wire record `T` between the local
// player's object and its remote copies, in the phase its SyncUpdateType chooses.
template <class T>
class NetworkComponent : public engine::Component {
public:
    engine::Ref<NetworkIdentity> Identity;
    bool BandwidthSaving = false;
    bool IsInitialized = false;
    float SendInterval = 0;
    Core::RingQueue<T> DataQueue;
    UpdateType SyncUpdateType = UpdateType::PhysicsStep;

    virtual void Initialize(engine::Transform* targetTransform) = 0;
};

}  // namespace TorvenNet::Client::Component
