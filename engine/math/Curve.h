#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

// One key of a Curve: the value at a time and the slopes (value per unit time) arriving and leaving.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// An animation curve: keys sorted by time, cubic Hermite between neighbouring keys (the left key's outTangent, the
// right key's inTangent; an infinite tangent on either side holds the left value until the right key), clamped
// outside the keys (first value before the first key, last value after the last). An empty curve evaluates to 0;
// a single key gives its value everywhere.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    // Straight line from (t0, v0) to (t1, v1), both tangents the line's slope.
    static Curve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat value from timeStart to timeEnd.
    static Curve Constant(float timeStart, float timeEnd, float value);
    // S-shaped from (t0, v0) to (t1, v1) with flat tangents at both ends.
    static Curve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;

    // Inserts key in time order; returns its index, or -1 (and nothing changes) when a key at that time exists.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    // Replaces key index (re-sorting); returns its new index, or -1 for a bad index or a clash of times.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    void ClearKeys() { keys_.clear(); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    std::size_t KeyCount() const { return keys_.size(); }
    // The length of time of the curve: the last key's time (0 when empty).
    float Duration() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace engine
