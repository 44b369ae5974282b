#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A pressable widget. Its listeners run on a click, a press (down) and its release (up).
//
// A pointer only reaches a button that accepts it: the button interactable, every enclosing panel group
// interactable, the component enabled and its object active. Fire() is the exception: it is the code's own
// click and runs the click listeners whatever that says.
//
// Downs and ups come in pairs: an up runs only to end a press the button took, and it runs even if the button
// stopped accepting the pointer meanwhile (locked, hidden or deactivated), so a held button is always released.
class Button : public Component, public IPointerHandler {
public:
    Button() = default;

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool AcceptsPointer() const;
    bool pressed() const { return pressed_; }

    // Runs the click listeners, interactable or not.
    void Fire();
    // A pointer click: runs the click listeners if the button accepts the pointer. True if they ran.
    bool Click();
    // A press: runs the down listeners if the button accepts the pointer and is not already pressed.
    bool PointerDown();
    // The press's release: runs the up listeners if a press is held.
    bool PointerUp();

    // The pointer calls: each marks the event used when the button took it.
    void OnPointerDown(PointerData& data) override;
    void OnPointerUp(PointerData& data) override;
    void OnPointerClick(PointerData& data) override;

    UIEvent<> onClick;
    UIEvent<> onDown;
    UIEvent<> onUp;

    // A copy is not pressed: the press belongs to the pointer that made it.
    ENGINE_COPYABLE(Component, interactable_, onClick, onDown, onUp);

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
