/*
 * Changes a toggle's state and its group membership. Clicks and both public setters go through
 * Set, which asks the group whether the change is allowed, stores it, has the group turn the
 * others off and reports last.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
    if (on == on_) return;
    ToggleGroup* g = group();
    if (!on && g && !g->allowSwitchOff() && !g->AnyOtherOn(*this)) return;
    // Stored before any listener runs, so one that sets this toggle to the same value returns at
    // once instead of looping.
    on_ = on;
    if (on && g) g->TurnOthersOff(*this, notify);
    if (notify) changed.Invoke(on_);
}

bool Toggle::AcceptsPointer() const {
    return interactable_ && isActiveAndEnabled() && PanelGroup::InteractableAt(gameObject());
}

void Toggle::OnPointerClick(PointerData& data) {
    if (!AcceptsPointer()) return;
    setOn(!on_);
    data.used = true;
}

void Toggle::setGroup(ToggleGroup* group) {
    ToggleGroup* current = this->group();
    if (group == current) return;
    if (current) current->Leave(*this);
    group_ = Ref<ToggleGroup>(group);
    if (!group) return;
    group->Join(*this);
    if (on_) group->TurnOthersOff(*this, true);
}

Component* Toggle::AddCopyTo(GameObject& target) const { return target.Add<Toggle>(); }

void Toggle::CopyFieldsTo(Component& copy, const CopyMap& map) const {
    auto& to = static_cast<Toggle&>(copy);
    // Must come before setGroup, which turns the group's other toggles off only if this one is
    // already on.
    to.on_ = on_;
    to.interactable_ = interactable_;
    CopyField(to.changed, changed, map);
    to.setGroup(map.Remap(group()));
}

void Toggle::OnDestroyed() {
    if (ToggleGroup* g = group()) g->Leave(*this);
}

}  // namespace engine
