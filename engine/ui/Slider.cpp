#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    // Bounds given the wrong way round still bound the value.
    const float low = Mathf::Min(min_, max_);
    const float high = Mathf::Max(min_, max_);
    float v = Mathf::Clamp(value, low, high);
    // Clamped again: bounds that are not whole may have no whole number between them.
    if (wholeNumbers_) v = Mathf::Clamp(Mathf::RoundHalfEven(v), low, high);
    if (v == value_) return;
    value_ = v;
    if (notify) changed.Invoke(value_);
}

void Slider::setMinValue(float min) {
    if (std::isnan(min) || min == min_) return;
    min_ = min;
    Set(value_, true);
}

void Slider::setMaxValue(float max) {
    if (std::isnan(max) || max == max_) return;
    max_ = max;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    Set(value_, true);
}

}  // namespace engine
