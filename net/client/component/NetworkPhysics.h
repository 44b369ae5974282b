#pragma once

#include "engine/Ref.h"
#include "net/client/component/NetworkComponent.h"
#include "net/client/core/EventHandler.h"
#include "net/data/types/PhysicsData.h"
#include "net/data/types/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace TorvenNet::Client::Component {

// The physics member of the replication family: it captures a rigid body, and on a remote copy that body's
// velocities, at initialisation. No message brings velocities to a client, so it neither sends nor applies
// anything; its thresholds, speeds and hub are there for the templates that carry it.
class NetworkPhysics : public NetworkComponent<Data::DataTypes::PhysicsData> {
public:
    engine::Ref<engine::Rigidbody> TargetRigidbody;
    float VelocityThreshold = 0.01f;
    float AngularVelocityThreshold = 0.1f;
    float VelocityLerpSpeed = 10.f;
    float AngularVelocityLerpSpeed = 10.f;
    Core::EventHandler<Data::DataTypes::PhysicsData, Data::DataTypes::PhysicsData> DataApplied;

    // Links itself to an identity already on the object, whichever of the two was added first.
    void OnCreated() override;
    // Drops what was received before. A target of none means the component's own object.
    void Initialize(engine::Transform* targetTransform) override;

    ENGINE_COPYABLE_DECLARED;

private:
    Data::DataTypes::Vector3 _currentVelocity;
    Data::DataTypes::Vector3 _currentAngularVelocity;
};

}  // namespace TorvenNet::Client::Component
