/*
 * Reads an animator's parameters into records for the client's event hub and writes received
 * records back onto an animator. Initialize must find the animator and identity first, since the
 * physics step does nothing until then. The local player's side goes through Capture and Raise,
 * while ApplyData accepts records by connection id. Triggers take their own way, from the
 * multiplayer event to SetTrigger, while the component is enabled.
 */
#include "multiplayer/NetworkAnimatorCustom.h"

#include <memory>

#include "core/events/groups/Multiplayer.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "multiplayer/NetworkManager.h"
#include "net/client/ClientEventHandler.h"
#include "engine/Log.h"

namespace TorvenNet_::Components {

namespace Types = TorvenNet::Data::DataTypes;
using TorvenNet::Client::ClientEventHandler;
using TorvenNet::Data::Message::AnimatorData;
using TorvenNet_::Management::General::NetworkManager;

namespace {

// The hub gets its own copy, so a later change of _data cannot alter a record already handed over.
void Raise(const AnimatorData& data) { ClientEventHandler::OnSendAnimatorData.Call(std::make_shared<AnimatorData>(data)); }

// Gives -1 when there is no manager or no local record to read the room from.
int LocalRoomId() {
    return NetworkManager::Exists() && NetworkManager::Instance()->LocalClientData
               ? NetworkManager::Instance()->LocalClientData->RoomId
               : -1;
}

}  // namespace

void NetworkAnimatorCustom::OnEnabled() {
    _hooks.Add(Jov::Events::Multiplayer::AnimatorSetTriggerEvent, {this, &NetworkAnimatorCustom::SetTrigger});
}

void NetworkAnimatorCustom::OnDisabled() { _hooks.RemoveAll(); }

void NetworkAnimatorCustom::Initialize(engine::Transform* targetTransform) {
    engine::GameObject& target = targetTransform ? targetTransform->gameObject() : gameObject();
    _animator = target.Get<engine::Animator>();
    // The identity is read from the component's own object even when the animator sits on another
    // target.
    Identity = gameObject().Get<TorvenNet::Client::Component::NetworkIdentity>();
    if (!_animator) return;
    IsInitialized = true;
    if (!Identity || !Identity->IsLocalPlayer) return;
    _data = Capture();
    Raise(_data);
}

// Needs both the identity and the animator; Initialize and OnPhysicsStep check them before
// calling.
AnimatorData NetworkAnimatorCustom::Capture() const {
    AnimatorData data;
    data.ConnectionId = Identity->ConnectionID;
    data.RoomId = LocalRoomId();
    const engine::Animator& animator = *_animator;
    for (const engine::AnimatorParameterInfo& parameter : animator.parameters()) {
        if (parameter.type == engine::AnimatorParameterType::Trigger) continue;
        // All three readings are stored whatever the type; ApplyData later uses the one the type
        // names.
        data.Parameter.AddParameter(parameter.name, static_cast<Types::AnimatorParameterType>(parameter.type),
                                    animator.GetBool(parameter.name), animator.GetFloat(parameter.name),
                                    animator.GetInteger(parameter.name));
    }
    return data;
}

void NetworkAnimatorCustom::OnPhysicsStep() {
    if (!IsInitialized) return;
    if (!Identity) {
        engine::Log::Warning("NetworkIdentity is null. So there is no way to send data.");
        return;
    }
    if (!Identity->IsLocalPlayer || !_animator) return;
    const double now = engine::Time::gameTime();
    // With an interval of 0.5 and a last time of 2.0, a step at 2.5 is still too early and one at
    // 2.52 passes. The time is stored before the comparison below, so an unchanged set also waits
    // a full interval.
    if (!(now > static_cast<double>(_lastTime) + SendInterval)) return;
    _lastTime = static_cast<float>(now);
    AnimatorData data = Capture();
    if (data == _data) return;
    _data = std::move(data);
    Raise(_data);
}

void NetworkAnimatorCustom::SetTrigger(const std::string& triggerName) {
    if (!NetworkManager::Exists() || !NetworkManager::Instance()->IsConnected) return;
    if (!Identity || !Identity->IsLocalPlayer) return;
    AnimatorData data;
    data.ConnectionId = Identity->ConnectionID;
    data.RoomId = LocalRoomId();
    // The record holds this one entry, whose values are fillers: ApplyData reads only the name of
    // a trigger.
    data.Parameter.AddParameter(triggerName, Types::AnimatorParameterType::Trigger, false, 0, 0);
    Raise(data);
}

bool NetworkAnimatorCustom::Has(const std::string& name) const {
    for (const engine::AnimatorParameterInfo& parameter : _animator->parameters())
        if (parameter.name == name) return true;
    return false;
}

// A record for another connection id is dropped here, so a caller may offer one to several copies.
void NetworkAnimatorCustom::ApplyData(const AnimatorData& data) {
    engine::Animator* animator = _animator.get();
    if (!animator || !Identity || data.ConnectionId != Identity->ConnectionID) return;
    for (const Types::NetworkAnimatorParameter& entry : data.Parameter.Parameters) {
        // A peer's animator may name what this copy's lacks; the rest of its record still applies.
        if (!Has(entry.name())) continue;
        switch (entry.type()) {
            case Types::AnimatorParameterType::Float: animator->SetFloat(entry.name(), entry.defaultFloat()); break;
            case Types::AnimatorParameterType::Int: animator->SetInteger(entry.name(), entry.defaultInt()); break;
            case Types::AnimatorParameterType::Bool: animator->SetBool(entry.name(), entry.defaultBool()); break;
            case Types::AnimatorParameterType::Trigger: animator->SetTrigger(entry.name()); break;
            default: break;
        }
    }
}

}  // namespace TorvenNet_::Components
