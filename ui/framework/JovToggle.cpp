/*
 * Uses the toggle on its own object when none is set, and shows the highlight between pointer
 * enter and exit, after the listeners have run.
 */
#include "ui/framework/JovToggle.h"

namespace Jov {

void JovToggle::OnCreated() {
    if (!toggle) toggle = gameObject().Get<engine::Toggle>();
    if (pressedImage) pressedImage->SetActive(false);
}

void JovToggle::OnPointerEnter(engine::PointerData&) {
    onMouseEnter.Invoke();
    if (pressedImage) pressedImage->SetActive(true);
}

void JovToggle::OnPointerExit(engine::PointerData&) {
    onMouseExit.Invoke();
    if (pressedImage) pressedImage->SetActive(false);
}

}  // namespace Jov
