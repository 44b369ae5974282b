#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Jov {

// On a UI element: slides it sideways as the device turns about its vertical axis, by whole units a frame.
class Parallax : public engine::Component {
public:
    float shifmodofier = 1;
    // The element's rectangle, taken when started.
    engine::Ref<engine::RectTransform> _rectTransform;

    // Takes the rectangle and switches the gyroscope on.
    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, shifmodofier);
};

}  // namespace Jov
