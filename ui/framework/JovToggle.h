#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIEvent.h"

namespace Jov {

// Hover for a toggle: the scene's enter and exit listeners, and a highlight shown while the pointer is over it.
class JovToggle : public engine::Component, public engine::IPointerHandler {
public:
    // The listener list of a choice made on or off.
    using ToggleEvent = engine::UIEvent<bool>;

    void OnCreated() override;
    void OnPointerEnter(engine::PointerData& data) override;
    void OnPointerExit(engine::PointerData& data) override;

    engine::Ref<engine::Toggle> toggle;
    engine::UIEvent<> onMouseEnter;
    engine::UIEvent<> onMouseExit;
    engine::Ref<engine::GameObject> pressedImage;

    ENGINE_COPYABLE(engine::Component, toggle, onMouseEnter, onMouseExit, pressedImage);
};

}  // namespace Jov
