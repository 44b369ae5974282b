#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// A bridge between the shared colour picker and the button of a category that takes its colour. For now it
// holds the button it feeds, which the customisation hub makes it forget when a category opens; the colour
// flow comes with the colour categories.
class ColorPickerPanel : public engine::Component {
public:
    void ResetTarget() { targetButton = nullptr; }

    engine::Ref<engine::Component> targetButton;

    ENGINE_COPYABLE(engine::Component, targetButton);
};

}  // namespace Jov
