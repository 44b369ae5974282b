/*
 * Links an identity to its object's replication components and queues received states for them.
 */
#include "net/client/component/NetworkIdentity.h"

#include "engine/GameObject.h"
#include "net/client/component/NetworkComponent.h"
#include "net/client/component/NetworkTransformBase.h"

namespace TorvenNet::Client::Component {

void NetworkIdentity::OnCreated() {
    NetworkTransform = gameObject().Get<NetworkTransformBase>();
    NetworkPhysics = gameObject().Get<NetworkComponent<Data::DataTypes::PhysicsData>>();
}

void NetworkIdentity::ApplyTransform(const Data::DataTypes::NetworkEntityData& entityData) {
    // Kept even with no transform component linked: a remote copy's initialisation clears its
    // queue and starts from this record, so the state is not lost.
    EntityData = entityData;
    if (auto* component = NetworkTransform.get()) component->DataQueue.push_back(entityData.TransformData);
}

void NetworkIdentity::ApplyPhysics(const Data::DataTypes::PhysicsData& physicsData) {
    if (auto* component = NetworkPhysics.get()) component->DataQueue.push_back(physicsData);
}

}  // namespace TorvenNet::Client::Component
