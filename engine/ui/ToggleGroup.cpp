/*
 * Keeps the member list and answers or enforces exclusivity for Toggle, which decides when to call
 * it.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->on(); });
}

void ToggleGroup::Join(Toggle& toggle) {
    // Members destroyed without leaving show up as empty references; they are dropped here so the
    // list does not grow.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::Leave(const Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [&toggle](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->on(); });
}

void ToggleGroup::TurnOthersOff(const Toggle& keep, bool notify) {
    // A listener may move toggles in or out of the group: walk a copy.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& ref : members) {
        Toggle* t = ref.get();
        // Tested at each step, since a listener run earlier in this loop may have destroyed a
        // member or turned it off.
        if (!t || t == &keep || !t->on_) continue;
        t->on_ = false;
        if (notify) t->changed.Invoke(false);
    }
}

}  // namespace engine
