#pragma once

#include "core/events/Event.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
}  // namespace engine

namespace Jov {

// The offer of a stop (a sleep at a rest area, a toilet break): its button starts the stop.
class StopPopUpPanel : public engine::Component {
public:
    explicit StopPopUpPanel(Event<>& start) : _start(start) {}

    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::Button> sleepButton;

private:
    void Sleep() { _start.Call(); }

    Event<>& _start;
    ControlHooks _controls;
};

}  // namespace Jov
