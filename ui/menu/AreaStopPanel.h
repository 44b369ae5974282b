#pragma once

#include "core/events/Event.h"
#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Jov {

// A stop of the driver at a rest area or a toilet: the truck is held while an energy bar fills over 20 s of
// game time; a full bar saves the game profile, tells the backend client and lets the driver leave. Leaving
// ends the stop at any moment: a bar still filling stops where it is, and nothing is saved or told for it.
// A start while a stop runs is ignored. The gameplay UI manager fades the panel in and out on the same events.
class AreaStopPanel : public JovPanel {
public:
    // What tells one kind of stop from the other.
    struct Kind {
        Event<>& started;
        Event<>& exited;
        // The label of the game-profile save at the end of the bar.
        const char* saveLabel;
        Event<>& completed;
    };

    static constexpr float kFillSeconds = 20;

    explicit AreaStopPanel(const Kind& kind) : _kind(kind) {}

    void OnEnabled() override;
    void OnDisabled() override;

    bool StopRunning() const { return _stopRunning; }

    engine::Ref<engine::Button> restExitButton;
    // Filled from 0 to 1 over the stop.
    engine::Ref<engine::Image> energyBarImage;

private:
    void StartStop();
    void EndStop();
    void BarFilled();
    void Exit();
    void SetExitUsable(bool usable);

    const Kind& _kind;
    engine::Tween _fillTween;
    bool _stopRunning = false;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
