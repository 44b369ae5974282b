#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "net/client/component/NetworkTransform.h"

namespace engine {
class Animator;
}

namespace TorvenNet_::Components {

// Makes a remote character walk: each applied state sets the animator's "Speed" to how far the character
// moved since the state before, summed over the three axes and clamped to 1. That is a distance per state,
// not a speed per second, so the animator's thresholds must be tuned to it.
class MpCharacterController : public engine::Component {
public:
    // The engine's hash of "Speed".
    static const int Speed;

    engine::Ref<engine::Animator> Animator;
    engine::Ref<TorvenNet::Client::Component::NetworkTransform> NetworkTransform;

    void SetAnimator(engine::Animator* animator) { Animator = animator; }
    void OnDataApplied(TorvenNet::Data::DataTypes::TransformData oldData, TorvenNet::Data::DataTypes::TransformData newData);

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, Animator);
};

}  // namespace TorvenNet_::Components
