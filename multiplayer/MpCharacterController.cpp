/*
 * Listens to the transform component on its own object and turns the gap between two applied
 * positions into the animator's walking input. OnEnabled looks that component up and adds the
 * handler; OnDisabled removes it through the same kept reference. Without a transform component
 * neither does anything.
 */
#include "multiplayer/MpCharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"

namespace TorvenNet_::Components {

using TorvenNet::Data::DataTypes::TransformData;

const int MpCharacterController::Speed = engine::Animator::HashName("Speed");

void MpCharacterController::OnEnabled() {
    NetworkTransform = gameObject().Get<TorvenNet::Client::Component::NetworkTransform>();
    if (auto* networkTransform = NetworkTransform.get())
        networkTransform->DataApplied += {this, &MpCharacterController::OnDataApplied};
}

void MpCharacterController::OnDisabled() {
    if (auto* networkTransform = NetworkTransform.get())
        networkTransform->DataApplied -= {this, &MpCharacterController::OnDataApplied};
}

void MpCharacterController::OnDataApplied(TransformData oldData, TransformData newData) {
    // The copy's first state follows the empty record the spawner made: that is no step.
    if (oldData == TransformData()) return;
    engine::Animator* animator = Animator.get();
    if (!animator) {
        engine::Log::Error("Animator can not be null!");
        return;
    }
    if (oldData.Position == newData.Position) return;
    // From (1, 0, 2) to (1.25, 0, 1.5) this gives 0.25 + 0 + 0.5 = 0.75; a jump of 3 along one
    // axis is clamped to 1.
    const float moved = std::fabs(newData.Position.X - oldData.Position.X) +
                        std::fabs(newData.Position.Y - oldData.Position.Y) +
                        std::fabs(newData.Position.Z - oldData.Position.Z);
    animator->SetFloat(Speed, std::clamp(moved, 0.f, 1.f));
}

}  // namespace TorvenNet_::Components
