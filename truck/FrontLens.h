#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/LensFlare.h"

namespace Jov {

// Dims one headlight flare by the main camera's distance, scaled by the main beam's factor of the truck's
// lights; a brighter glare in the menu's close-ups.
class FrontLens : public engine::Component {
public:
    static constexpr float kMenuMultiplier = 3;
    static constexpr float kDistanceScale = -70;

    engine::Ref<engine::LensFlare> lensFlare;
    float startBrightness = 0;
    float distance = 0;
    float currentBrightness = 0;
    // Shared by every front flare; the scene or template places them.
    static inline engine::Ref<engine::Transform> pivotRight;
    static inline engine::Ref<engine::Transform> pivotLeft;
    engine::Ref<engine::Transform> currentPivot;
    float menuMultiplier = 1;
    float distanceDivider = 30;
    float distanceMultiply = 3;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, distanceDivider, distanceMultiply);

private:
    void ChoosePivot();
};

}  // namespace Jov
