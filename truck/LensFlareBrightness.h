#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/rendering/LensFlare.h"
#include "truck/LightsController.h"

namespace Jov {

// Dims one flare of a truck's lamp group by the main camera's distance to the nearest corner of its own truck,
// scaled by the factor of the lamp state the truck's lights last gave it.
class LensFlareBrightness : public engine::Component {
public:
    enum class LensType : int { front = 0, signal = 1, brake = 2, reverse = 3, nightWhite = 4, nightOrange = 5 };

    // A brake flare glares less in the menu's close-ups.
    static constexpr float kMenuBrakeMultiplier = 0.6f;
    // Metres of camera distance per unit of brightness lost.
    static constexpr float kDistanceDivider = 15;
    // A signal flare never passes this, and reads its pulse four times over.
    static constexpr float kSignalCeiling = 0.4f;
    static constexpr float kSignalGain = 4;
    static constexpr float kBrakeLit = 0.5f;
    static constexpr float kTailLit = 0.25f;

    LensType lensType = LensType::front;
    engine::Ref<engine::LensFlare> lensFlare;
    float startBrightness = 0;
    float distance = 0;
    float currentBrightness = 0;
    float menuMultiplier = 1;
    engine::Ref<engine::Transform> currentPivot;
    engine::Ref<LightsController> lightsController;

    // Shared by every flare: each writes its own truck's corners here as it starts, just before it chooses, so
    // each chooses among its own truck's (starts run one after another).
    static inline engine::Ref<engine::Transform> frontPivotRight;
    static inline engine::Ref<engine::Transform> frontPivotLeft;
    static inline engine::Ref<engine::Transform> backPivotRight;
    static inline engine::Ref<engine::Transform> backPivotLeft;

    void OnCreated() override;
    void OnStarted() override;
    void OnFrame() override;

    // The state factor for the state a change leaves (front) or enters (brake, reverse); flares of other types
    // keep theirs. The truck's lights call these on their own flares only, so another truck's change leaves
    // these alone.
    void ChangedFrontLightStatus(LightsController::FrontLightStatus left);
    void ChangedBrakeLightStatus(LightsController::BrakeLightStatus entered);
    void ChangedReverseLightStatus(LightsController::ReverseLightStatus entered);

    ENGINE_COPYABLE(engine::Component, lensType, startBrightness, lightsController);

private:
    void ChoosePivot();
};

}  // namespace Jov
