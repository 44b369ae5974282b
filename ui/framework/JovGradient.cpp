/*
 * Builds a blended gradient by collecting the key times of both inputs, sampling both at each time
 * and mixing the samples. The two flags only choose which key times are collected; colour and
 * alpha are blended at every one of them.
 */
#include "ui/framework/JovGradient.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Jov {
namespace {

// Times are compared exactly, so 0.5 and 0.5001 both stay. They keep the order of first
// appearance: keys at 0 and 1, then 0 and 0.5, give 0, 1, 0.5.
void AddTime(std::vector<float>& times, float time) {
    if (std::find(times.begin(), times.end(), time) == times.end()) times.push_back(time);
}

}  // namespace

engine::Gradient JovGradient::Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                   bool noColor) {
    std::vector<float> times;
    if (!noColor) {
        for (const engine::GradientColorKey& key : a.colorKeys()) AddTime(times, key.time);
        for (const engine::GradientColorKey& key : b.colorKeys()) AddTime(times, key.time);
    }
    if (!noAlpha) {
        for (const engine::GradientAlphaKey& key : a.alphaKeys()) AddTime(times, key.time);
        for (const engine::GradientAlphaKey& key : b.alphaKeys()) AddTime(times, key.time);
    }

    std::vector<engine::GradientColorKey> colorKeys;
    std::vector<engine::GradientAlphaKey> alphaKeys;
    colorKeys.reserve(times.size());
    alphaKeys.reserve(times.size());
    for (float time : times) {
        // Either gradient may lack a key at this time, so both are evaluated. With t at 0.25, a
        // red of 0 and a red of 1 give 0.25.
        const engine::Color blended = engine::Color::Lerp(a.Evaluate(time), b.Evaluate(time), t);
        colorKeys.push_back({blended, time});
        alphaKeys.push_back({blended.a, time});
    }
    return engine::Gradient(std::move(colorKeys), std::move(alphaKeys));
}

}  // namespace Jov
