/*
 * Prepares the physics component: it links itself to the object's identity, then finds the rigid
 * body and, on a remote copy, records its velocities.
 */
#include "net/client/component/NetworkPhysics.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "net/data/DataExtensions.h"

namespace TorvenNet::Client::Component {

ENGINE_COPYABLE_DEFINE(NetworkPhysics, engine::Component, BandwidthSaving, SendInterval, SyncUpdateType,
                       VelocityThreshold, AngularVelocityThreshold, VelocityLerpSpeed, AngularVelocityLerpSpeed);

void NetworkPhysics::OnCreated() {
    // A link already set is kept, so a second physics component does not replace the first.
    if (auto* identity = gameObject().Get<NetworkIdentity>(); identity && !identity->NetworkPhysics)
        identity->NetworkPhysics = this;
}

void NetworkPhysics::Initialize(engine::Transform* targetTransform) {
    DataQueue.clear();
    Identity = gameObject().Get<NetworkIdentity>();
    // The queue is already empty here, but the flag below is not set.
    if (!Identity) return;
    engine::GameObject& target = targetTransform ? targetTransform->gameObject() : gameObject();
    TargetRigidbody = target.Get<engine::Rigidbody>();
    if (!Identity->IsLocalPlayer) {
        // A target without a rigid body still ends up initialised; the stored velocities keep
        // their earlier values.
        if (const engine::Rigidbody* body = TargetRigidbody.get()) {
            _currentVelocity = Data::DataExtensions::ToSVector3(body->velocity());
            _currentAngularVelocity = Data::DataExtensions::ToSVector3(body->angularVelocity());
        }
    }
    IsInitialized = true;
}

}  // namespace TorvenNet::Client::Component
