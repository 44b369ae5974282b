#pragma once

#include <map>

#include "core/events/EventArgs.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Image;
}

namespace Jov {

// The upgrade screen's feedback: each successful upgrade sends an arrow up over the upgraded row and makes the
// performance bars it improves shine.
class UpgradePanelAnimation : public engine::Component {
public:
    static constexpr float kArrowRise = 300;
    static constexpr float kStepSeconds = 1;

    void OnEnabled() override;
    void OnDisabled() override;

    void OnTrucksUpgraded(Events::Args::UpgradeType upgradeType);
    // Fades the arrow in while it rises, fades it out at the top and brings it back to where it started.
    void PlayUpgradeAnimation(engine::Image* image);

    engine::Ref<engine::Image> engineUpArrowEffect;
    engine::Ref<engine::Image> turboUpArrowEffect;
    engine::Ref<engine::Image> tireUpArrowEffect;
    engine::Ref<engine::Image> gearboxUpArrowEffect;
    engine::Ref<engine::Image> suspensionUpArrowEffect;
    engine::Ref<engine::Image> fuelTankUpArrowEffect;
    engine::Ref<engine::Image> speedBar;
    engine::Ref<engine::Image> handlingBar;
    engine::Ref<engine::Image> offroadBar;

    ENGINE_COPYABLE_DECLARED;

private:
    // Where each arrow rests, taken the first time it rises: an upgrade within the last one's three seconds
    // starts from mid-rise, and must still bring the arrow back to its place.
    std::map<const engine::Transform*, engine::Vector3> _restingPositions;
    EventHooks _hooks;
};

}  // namespace Jov
