/*
 * Swaps two objects on press and release through Show, which passes over whichever of them is not
 * set.
 */
#include "ui/framework/ButtonObjectSelector.h"

namespace Jov {

void ButtonObjectSelector::OnPointerDown(engine::PointerData&) { Show(true); }

void ButtonObjectSelector::OnPointerUp(engine::PointerData&) { Show(false); }

void ButtonObjectSelector::Show(bool pressed) {
    if (passive) passive->SetActive(!pressed);
    if (active) active->SetActive(pressed);
}

}  // namespace Jov
