#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The out-of-fuel panel: pay for fuel, or watch a rewarded video for it. Paying only hides the panel, at most
// once in any two seconds of game time.
class OutOfGasPanel : public engine::Component {
public:
    // Game seconds during which a second pay press is ignored.
    static constexpr float kPayGuardSeconds = 2;

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> watchButton;
    engine::Ref<engine::Button> payButton;
    // The price, written by the scene.
    engine::Ref<engine::Text> payText;
    int _zeroFuelPenaly = 0;
    bool _isPayButtonClicked = false;

    ENGINE_COPYABLE_DECLARED;

private:
    void HideGroup();
    void OnFuelEvent() {}
    void Pay();
    void Watch();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
