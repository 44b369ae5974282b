/*
 * Builds, edits and samples a curve held as a vector of keys in time order. The constructors sort
 * once, and the editing methods preserve that order, which Evaluate and AddKey rely on for their
 * binary searches. The factories express their shapes purely through end keys and tangents.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) : keys_(keys) { Sort(); }

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) { Sort(); }

void Curve::Sort() {
    // Stable, so keys given with equal times keep their given order; the constructors accept such
    // duplicates, while AddKey refuses them.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key with the start value is
    // returned.
    if (timeStart == timeEnd) return Curve{Keyframe{timeStart, valueStart, 0, 0}};
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return Curve{Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}};
}

Curve Curve::Constant(float timeStart, float timeEnd, float value) {
    if (timeStart == timeEnd) return Curve{Keyframe{timeStart, value, 0, 0}};
    return Curve{Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}};
}

Curve Curve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return Curve{Keyframe{timeStart, valueStart, 0, 0}};
    return Curve{Keyframe{timeStart, valueStart, 0, 0}, Keyframe{timeEnd, valueEnd, 0, 0}};
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // NaN fails both range checks below, and upper_bound would then return end, which must not be
    // dereferenced.
    if (std::isnan(time)) return keys_.front().value;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // First key later than time; it has a predecessor because time is past the first key.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k0 = *(next - 1);
    const Keyframe& k1 = *next;
    const float dt = k1.time - k0.time;
    // Infinite tangents must be caught before the polynomial, where they would yield infinities or
    // NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    // dt is above zero even with duplicate times, because next is strictly later than time and k0
    // is not.
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit time, so dt rescales them to the 0..1 span. EaseInOut(0, 0, 2,
    // 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int Curve::AddKey(Keyframe key) {
    const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    // lower_bound finds the first key not earlier than the new one, so only that key can clash.
    if (at != keys_.end() && at->time == key.time) return -1;
    const auto inserted = keys_.insert(at, key);
    return static_cast<int>(inserted - keys_.begin());
}

int Curve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= static_cast<int>(keys_.size())) return -1;
    // Clashes are checked before erasing, so a refused move changes nothing; the key's own time
    // does not count.
    for (int i = 0; i < static_cast<int>(keys_.size()); ++i) {
        if (i != index && keys_[i].time == key.time) return -1;
    }
    keys_.erase(keys_.begin() + index);
    // The index can change: with keys at 0, 1 and 2, moving key 0 to 1.5 returns 1.
    return AddKey(key);
}

void Curve::RemoveKey(int index) {
    if (index < 0 || index >= static_cast<int>(keys_.size())) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace engine
