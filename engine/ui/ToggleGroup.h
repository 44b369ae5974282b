#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one is on, and (unless switching off is allowed) once one is on, one
// stays on. Toggles join with Toggle::setGroup.
class ToggleGroup final : public Component {
public:
    ToggleGroup() = default;

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void setAllowSwitchOff(bool allow) { allowSwitchOff_ = allow; }
    bool AnyTogglesOn() const;

    // The members are not copied: each copied toggle joins the copy of its group (or the group itself, when
    // that is outside the copied tree), so a copied group holds the copied toggles only.
    ENGINE_COPYABLE(Component, allowSwitchOff_);

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    bool AnyOtherOn(const Toggle& toggle) const;
    void TurnOthersOff(const Toggle& keep, bool notify);

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
