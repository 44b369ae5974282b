/*
 * Evaluates a gradient by sampling colour keys and alpha keys separately with one shared template,
 * then joining the results. Sample scans from the front and needs keys in time order, which
 * SetKeys establishes.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Stable, so of two keys at the same time the one given first is met first in the scan.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of sorted keys at a time, given how to read a key's value and how to mix two.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, GradientMode mode, float time, Value none, Read read, Mix mix) {
    if (keys.empty()) return none;
    if (time <= keys.front().time) return read(keys.front());
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& right = keys[i];
        // Stops at the first key not earlier than time; the key before it is the left neighbour.
        if (time > right.time) continue;
        // With keys at 0.2 and 0.8, time 0.5 takes the 0.8 key's value here, while Blend mixes the
        // two at t = 0.5.
        if (mode == GradientMode::Fixed) return read(right);
        const Key& left = keys[i - 1];
        const float span = right.time - left.time;
        return span > 0 ? mix(read(left), read(right), (time - left.time) / span) : read(right);
    }
    // Reached when time is past the last key.
    return read(keys.back());
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    // Goes through SetKeys so that constructed gradients are sorted too.
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    SortByTime(colorKeys_);
    SortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    Color color = Sample(
        colorKeys_, mode_, time, Color::white(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float t) { return Color::Lerp(a, b, t); });
    // Replaces whatever alpha the colour keys produced.
    color.a = Sample(
        alphaKeys_, mode_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float t) { return Mathf::Lerp(a, b, t); });
    return color;
}

}  // namespace engine
