#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace testing_support {

// A finger's press and release on the centre of the control, through the hit test: true when the control's
// own object took the click. A control placed under another one, on a hidden or locked screen, switched off or
// without a rect transform, fails.
bool Tap(const engine::Component* control);

template <class T>
bool Tap(const engine::Ref<T>& control) {
    return Tap(static_cast<const engine::Component*>(control.get()));
}

}  // namespace testing_support
