#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class PanelGroup;
class Text;
}  // namespace engine

namespace Jov {

class EnvironmentManagerGame;

// The fuel-loading screen of the driver on foot. On a fuel-load event it takes the driving screen's place,
// each press of its load button puts ten more into the tank, and a fuel-load-break event brings the driving
// screen back. Both swaps wait half a second of real time first, so they also run while the game is paused.
class CharacterRootPanel : public JovPanel {
public:
    // The seconds of real time each swap waits, and of each of its two fades.
    static constexpr float kSwapWait = 0.5f;
    static constexpr float kSwapFade = 0.2f;
    // What one press of the load button adds, and the tank it is measured against.
    static constexpr float kLoadStep = 10;
    static constexpr float kTankSize = 100;

    void OnEnabled() override;
    void OnDisabled() override;
    // The fuel-load group starts hidden.
    void OnStarted() override;

    // The load button: ten more, and the bar, amount and price texts follow.
    void FuelLoading();

    engine::Ref<EnvironmentManagerGame> _environmentManager;
    engine::Ref<engine::PanelGroup> fuelLoadPanel;
    engine::Ref<engine::PanelGroup> characterMovePanel;
    engine::Ref<engine::PanelGroup> gamePlayPanel;
    engine::Ref<engine::Button> loadButton;
    engine::Ref<engine::Button> breakButton;
    engine::Ref<engine::Image> fuelBar;
    engine::Ref<engine::Text> fuelValueTxt;
    engine::Ref<engine::Text> priceTxt;
    // The amount loaded; the scene gives its starting value.
    float priceval = 0;
    // Shown by the scene, not filled here.
    engine::Ref<engine::Text> playerRestPriceTxt;
    engine::Ref<engine::Image> hungryBar;

    ENGINE_COPYABLE_DECLARED;

private:
    void FuelLoad();
    void FuelLoadBreak();
    void FuelBreak() {}
    // The screen as a new loading starts: the price so far, an empty bar, no amount.
    void ResetDisplay();
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
