#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Jov {

// The banner naming the penalty the driver just earned: a crash, a red light or speeding. Each violation shows
// its own text and leaves those shown before it; HidePanel or SetActiveAllTexts(false) clears them.
class PenaltyPanel : public engine::Component {
public:
    enum class PenaltyType { Crash = 0, RedLight = 1, Speed = 2 };

    void OnEnabled() override;
    void OnDisabled() override;
    // The texts take their localised wording once the scene has wired them.
    void OnStarted() override;

    // The banner's own group transparent, and every text hidden.
    void HidePanel();
    void HideAllImage();
    void SetActiveAllTexts(bool active);

    PenaltyType penaltyType = PenaltyType::Crash;
    engine::Ref<engine::Text> penatyPrice;
    engine::Ref<engine::Image> penatyImage;
    engine::Ref<engine::Image> CrashImage;
    engine::Ref<engine::Image> RedLightImage;
    engine::Ref<engine::Image> SleeplessImage;
    engine::Ref<engine::Image> SpeedImage;
    engine::Ref<engine::Text> _penaltyCrushText;
    engine::Ref<engine::Text> _penaltySleeplessText;
    engine::Ref<engine::Text> _violationRedLightText;
    engine::Ref<engine::Text> _violationSpeedText;
    engine::Ref<engine::Text> _penaltyHungerText;
    engine::Ref<engine::Text> _penaltyToiletText;

    ENGINE_COPYABLE_DECLARED;

private:
    void OnAccidentViolation();
    void OnRedLightViolation();
    void OnHighSpeedViolation();
    void Show(PenaltyType type, const engine::Ref<engine::Text>& text);
    EventHooks _hooks;
};

}  // namespace Jov
