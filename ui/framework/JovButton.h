#pragma once

#include "core/events/Event.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/IPointerHandler.h"

namespace Jov {

// Hands a button's press, release and click to three events of its own, for controls held down rather than
// clicked (pedals, arrows, the wiper). The screen that owns the button adds its handlers; the events belong
// to this button alone, not to the bus.
class JovButton : public engine::Component, public engine::IPointerHandler {
public:
    void OnCreated() override { Button = gameObject().Get<engine::Button>(); }

    void OnPointerDown(engine::PointerData&) override { OnPointerDownEvent.Call(); }
    void OnPointerUp(engine::PointerData&) override { OnPointerUpEvent.Call(); }
    void OnPointerClick(engine::PointerData&) override { OnPointerClickEvent.Call(); }

    engine::Ref<engine::Button> Button;
    Event<> OnPointerUpEvent{"OnPointerUpEvent"};
    Event<> OnPointerDownEvent{"OnPointerDownEvent"};
    Event<> OnPointerClickEvent{"OnPointerClickEvent"};

    // The copy finds its own button; its events start without handlers, which the copy's screen adds.
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
