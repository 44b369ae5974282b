#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"

namespace Jov {

// Shows the button's `active` object while it is pressed and its `passive` object otherwise. A disabled
// selector gets no pointer calls, so it stops switching.
class ButtonObjectSelector : public engine::Component, public engine::IPointerHandler {
public:
    void OnPointerDown(engine::PointerData& data) override;
    void OnPointerUp(engine::PointerData& data) override;

    engine::Ref<engine::GameObject> passive;
    engine::Ref<engine::GameObject> active;

    ENGINE_COPYABLE(engine::Component, passive, active);

private:
    void Show(bool pressed);
};

}  // namespace Jov
