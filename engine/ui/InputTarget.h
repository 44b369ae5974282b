#pragma once

#include "engine/Component.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {

class CopyMap;

// A drawn UI element the pointer can hit (pictures): while it is on, enabled, on an active object with a rect
// transform, and every enclosing panel group blocks input, the event system finds it under the pointer. The hit
// then goes to the nearest handler at or above its object.
class InputTarget : public Component {
public:
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) {
        if (raycastTarget_ == target) return;
        raycastTarget_ = target;
        UiLayoutStamp::Touch();
    }

    void OnEnabled() override { UiLayoutStamp::Touch(); }
    void OnDisabled() override { UiLayoutStamp::Touch(); }

    void CopyFieldsTo(Component& copy, const CopyMap& map) const override;

protected:
    InputTarget() = default;

private:
    bool raycastTarget_ = true;
};

}  // namespace engine
