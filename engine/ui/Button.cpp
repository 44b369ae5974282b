/*
 * Turns pointer calls into click, down and up events and marks the pointer data used when an event
 * was invoked; clicks and downs ask AcceptsPointer, an up asks only for a held press.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PanelGroup.h"

namespace engine {

bool Button::AcceptsPointer() const {
    return interactable_ && isActiveAndEnabled() && PanelGroup::InteractableAt(gameObject());
}

void Button::Fire() { onClick.Invoke(); }

bool Button::Click() {
    if (!AcceptsPointer()) return false;
    onClick.Invoke();
    return true;
}

bool Button::PointerDown() {
    if (pressed_ || !AcceptsPointer()) return false;
    // Set before the listeners run, so one that calls PointerDown again gets false.
    pressed_ = true;
    onDown.Invoke();
    return true;
}

bool Button::PointerUp() {
    if (!pressed_) return false;
    pressed_ = false;
    onUp.Invoke();
    return true;
}

void Button::OnPointerDown(PointerData& data) {
    if (PointerDown()) data.used = true;
}

void Button::OnPointerUp(PointerData& data) {
    if (PointerUp()) data.used = true;
}

void Button::OnPointerClick(PointerData& data) {
    if (Click()) data.used = true;
}

}  // namespace engine
