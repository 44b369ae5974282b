#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A value between a minimum and a maximum, optionally whole. Every set keeps the value inside the bounds
// (rounded half to even when whole numbers are asked for), and `changed` runs only when the stored value
// really changes. Changing the bounds or the rounding re-applies them to the current value, notifying.
class Slider : public Component {
public:
    Slider() = default;

    float value() const { return value_; }
    void setValue(float value) { Set(value, true); }
    void SetWithoutNotify(float value) { Set(value, false); }

    float minValue() const { return min_; }
    void setMinValue(float min);
    float maxValue() const { return max_; }
    void setMaxValue(float max);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool whole);

    UIEvent<float> changed;

    ENGINE_COPYABLE(Component, value_, min_, max_, wholeNumbers_, changed);

private:
    // A NaN is ignored.
    void Set(float value, bool notify);

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
};

}  // namespace engine
