#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Transform;
}

namespace Jov {

// The waiting screen's spinner: it turns clockwise on game time, also while the screen is hidden, and stands
// still while the game is paused.
class WaitingPanel final : public JovPanel {
public:
    void OnAfterFrame() override;

    engine::Ref<engine::Transform> CircleTransform;
    // Degrees a second.
    float AnimationSpeed = 360;

    ENGINE_COPYABLE_DECLARED;
};

}  // namespace Jov
