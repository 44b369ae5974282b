#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/PhysicsData.h"

namespace TorvenNet::Client::Component {

class NetworkPlayer;
class NetworkTransformBase;
template <class T>
class NetworkComponent;

// Who owns a shared object (truck, character, removable object) and which entity record describes it.
// On the local player's objects the record is the one sent; on remote copies, the one last received.
class NetworkIdentity : public engine::Component {
public:
    std::int32_t ConnectionID = 0;
    std::string PlayFabId;
    Data::DataTypes::NetworkEntityData EntityData;
    bool IsLocalPlayer = false;
    // The owning player; the record outlives no identity, so it is a plain link.
    ::TorvenNet::Client::Component::NetworkPlayer* NetworkPlayer = nullptr;
    engine::Ref<NetworkTransformBase> NetworkTransform;
    engine::Ref<NetworkComponent<Data::DataTypes::PhysicsData>> NetworkPhysics;

    void OnCreated() override;

    // Keeps the record and queues its transform for the transform component's phase.
    void ApplyTransform(const Data::DataTypes::NetworkEntityData& entityData);
    void ApplyPhysics(const Data::DataTypes::PhysicsData& physicsData);

    ENGINE_COPYABLE(engine::Component, ConnectionID, PlayFabId, IsLocalPlayer);
};

}  // namespace TorvenNet::Client::Component
