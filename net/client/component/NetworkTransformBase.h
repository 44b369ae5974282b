#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "net/client/component/NetworkComponent.h"
#include "net/client/core/EventHandler.h"
#include "net/data/types/TransformData.h"

namespace TorvenNet::Client::Component {

// The transform replication's frame: it picks the local or the remote side at every phase call and runs
// that side's work of the phase. The work itself is the derived component's.
class NetworkTransformBase : public NetworkComponent<Data::DataTypes::TransformData> {
public:
    enum class Space { World = 0, Local = 1 };

    engine::Ref<engine::Transform> TargetTransform;
    float PositionThreshold = 0.1f;
    float RotationThreshold = 1.f;
    float PositionLerpSpeed = 10.f;
    float RotationLerpSpeed = 10.f;
    Space TransformSpace = Space::World;
    // Raised on a remote copy with (previous state, new state) each time a received state becomes the target.
    Core::EventHandler<Data::DataTypes::TransformData, Data::DataTypes::TransformData> DataApplied;

    // Drops what was received before; an object without an identity stays inert.
    void Initialize(engine::Transform* targetTransform) override;

    void OnFrame() override { RunPhase(UpdateType::EveryFrame); }
    void OnPhysicsStep() override { RunPhase(UpdateType::PhysicsStep); }
    void OnAfterFrame() override { RunPhase(UpdateType::AfterFrame); }

    virtual void LocalPlayerInitialize(engine::Transform* targetTransform) = 0;
    virtual void RemotePlayerInitialize(engine::Transform* targetTransform) = 0;
    virtual void LocalPlayerUpdate() = 0;
    virtual void LocalPlayerFixedUpdate() = 0;
    virtual void LocalPlayerLateUpdate() = 0;
    virtual void RemotePlayerUpdate() = 0;
    virtual void RemotePlayerFixedUpdate() = 0;
    virtual void RemotePlayerLateUpdate() = 0;
    virtual void ApplyTransform() = 0;
    virtual void SendTransform() = 0;

private:
    // The spawner links the identity before the side is known and before Initialize names the target; until
    // both are there a phase would run the wrong side's work on an object nobody has placed yet. Inline: every
    // copy of every other player runs it in every phase.
    void RunPhase(UpdateType phase) {
        if (SyncUpdateType != phase || !IsInitialized || !TargetTransform) return;
        const NetworkIdentity* identity = Identity.get();
        if (!identity) return;
        const bool local = identity->IsLocalPlayer;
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
};

}  // namespace TorvenNet::Client::Component
