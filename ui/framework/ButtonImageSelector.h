#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace Jov {

// The picture switch of a HUD or dashboard button: one of its images is shown, the others hidden. Other
// components read `currentStatus` as the button's state (1 meaning on for the HUD's toggles).
class ButtonImageSelector : public engine::Component {
public:
    // The next image, wrapping round to the first after the last.
    void ChangeStatus();

    std::vector<engine::Ref<engine::Image>> img;
    int currentStatus = 0;

    ENGINE_COPYABLE(engine::Component, img, currentStatus);
};

}  // namespace Jov
