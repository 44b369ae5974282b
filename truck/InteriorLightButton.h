#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"

namespace Jov {

// A colour button of the cab light: a click asks for its colour.
class InteriorLightButton : public engine::Component {
public:
    engine::Ref<engine::Button> selectButton;
    engine::Color color = engine::Color::white();

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, selectButton, color);
};

}  // namespace Jov
