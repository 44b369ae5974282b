#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. `changed` runs only when the state really changes. In a group, turning a toggle on turns
// the group's others off first (they report their `changed(false)`, then this one its `changed(true)`), and
// the last toggle on cannot be turned off unless the group allows it.
//
// A pointer click flips it, by the same rules, when it accepts the pointer: the toggle interactable, every
// enclosing panel group interactable, the component enabled and its object active.
class Toggle : public Component, public IPointerHandler {
public:
    Toggle() = default;

    bool on() const { return on_; }
    void setOn(bool on) { Set(on, true); }
    // The same rules, but no listener of this toggle or of the others it turns off runs.
    void SetWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Joins the group (none: leaves the current one). Joining while on turns the group's others off.
    void setGroup(ToggleGroup* group);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }
    bool AcceptsPointer() const;
    void OnPointerClick(PointerData& data) override;

    void OnDestroyed() override;

    // The copy joins the copy of the group, or the same group when that is outside the copied tree; joining
    // while on turns that group's others off, so a group never has two toggles on.
    ENGINE_COPYABLE_DECLARED;

    UIEvent<bool> changed;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool on_ = false;
    bool interactable_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
