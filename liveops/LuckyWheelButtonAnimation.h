#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Jov {

// The wheel icon of the main menu's lucky-wheel button: after a pause it spins five turns clockwise over
// `kSpinSeconds`, eased by the curve, the sparkle plays, and it starts again, in game time, for as long as the
// button is switched on.
class LuckyWheelButtonAnimation : public engine::Component {
public:
    static constexpr float kSpinSeconds = 4;
    static constexpr float kTurnDegrees = -1800;

    // The menu button draws the eye whenever it is on screen.
    void OnEnabled() override { StartLuckyWheelAnimation(); }

    void StartLuckyWheelAnimation();

    engine::Ref<engine::Image> luckyWheelImage;
    float restartTime = 3;
    engine::Curve curve;
    engine::Ref<engine::ParticleSystem> particle;

private:
    engine::Routine Loop();

    float _finalAngle = 0;
};

}  // namespace Jov
