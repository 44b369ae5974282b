#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "net/client/component/NetworkComponent.h"
#include "net/data/message/AnimatorData.h"

namespace engine {
class Animator;
}

namespace TorvenNet_::Components {

// Shares the parameters that drive a character's animations. On the local character it sends the full set
// (every parameter but the triggers, in the animator's order) at initialisation and then every SendInterval;
// the record inequality counts every newly built set as changed, so a copy built late still gets the whole
// state within one interval. A trigger goes on its own through SetTrigger. On a remote copy ApplyData sets
// what arrives, by type, on the copy's animator; a parameter the copy's animator lacks is skipped.
class NetworkAnimatorCustom : public TorvenNet::Client::Component::NetworkComponent<TorvenNet::Data::Message::AnimatorData> {
public:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    // A target of none means the component's own object.
    void Initialize(engine::Transform* targetTransform) override;
    // Sends a one-shot trigger while connected, from the local character only.
    void SetTrigger(const std::string& triggerName);
    // A record of the player whose character this copy is.
    void ApplyData(const TorvenNet::Data::Message::AnimatorData& data);

    ENGINE_COPYABLE(engine::Component, BandwidthSaving, SendInterval, SyncUpdateType);

private:
    // The local player's current parameter set, triggers left out.
    TorvenNet::Data::Message::AnimatorData Capture() const;
    bool Has(const std::string& name) const;

    engine::Ref<engine::Animator> _animator;
    TorvenNet::Data::Message::AnimatorData _data;
    float _lastTime = 0;
    Jov::EventHooks _hooks;
};

}  // namespace TorvenNet_::Components
