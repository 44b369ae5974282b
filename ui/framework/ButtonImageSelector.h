#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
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

// The picture switch on a control's object; none for a missing control or one without a switch, and the steps
// below then do nothing.
template <class Control>
ButtonImageSelector* PicturesOf(const engine::Ref<Control>& control) {
    return control ? control->gameObject().template Get<ButtonImageSelector>() : nullptr;
}

template <class Control>
void AdvancePicture(const engine::Ref<Control>& control) {
    if (ButtonImageSelector* pictures = PicturesOf(control)) pictures->ChangeStatus();
}

// Status 1: the lit picture of a HUD toggle or an indicator.
template <class Control>
bool ShowsSecondPicture(const engine::Ref<Control>& control) {
    const ButtonImageSelector* pictures = PicturesOf(control);
    return pictures && pictures->currentStatus == 1;
}

// A two-picture switch back to its first picture when it shows the second.
template <class Control>
void PictureBackToFirst(const engine::Ref<Control>& control) {
    if (ShowsSecondPicture(control)) AdvancePicture(control);
}

}  // namespace Jov
