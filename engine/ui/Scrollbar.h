#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll position 0..1 (clamped; NaN ignored) with the handle's share of the track, `size` 0..1. `changed`
// runs only when the value really changes.
class Scrollbar : public Component {
public:
    Scrollbar() = default;

    float value() const { return value_; }
    void setValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float size() const { return size_; }
    void setSize(float size);

    UIEvent<float> changed;

    ENGINE_COPYABLE(Component, value_, size_, changed);

private:
    void Set(float value, bool notify);

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace engine
