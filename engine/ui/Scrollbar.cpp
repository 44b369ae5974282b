/*
 * Filters a new scrollbar value before storing it, and notifies last, so listeners already read
 * the new value.
 */
#include "engine/ui/Scrollbar.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void Scrollbar::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float v = Mathf::Clamp01(value);
    // Compared after clamping: 1.5 on a bar already at 1 notifies nobody.
    if (v == value_) return;
    value_ = v;
    if (notify) changed.Invoke(value_);
}

void Scrollbar::setSize(float size) {
    if (!std::isnan(size)) size_ = Mathf::Clamp01(size);
}

}  // namespace engine
