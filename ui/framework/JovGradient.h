#pragma once

#include "engine/math/Gradient.h"

namespace Jov {

// Blends two colour gradients key by key. The result has one colour key and one alpha key at each key time of
// the two gradients (colour-key times, then alpha-key times, each time once), so leaving the alpha out still
// makes alpha keys, at the colour-key times, and leaving the colour out makes colour keys at the alpha-key
// times.
class JovGradient {
public:
    JovGradient() = delete;

    // `t` is clamped to 0..1: 0 gives `a`'s colours at the collected times, 1 gives `b`'s.
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t) {
        return Lerp(a, b, t, false, false);
    }
    static engine::Gradient Lerp(const engine::Gradient& a, const engine::Gradient& b, float t, bool noAlpha,
                                 bool noColor);
    static engine::Gradient LerpNoAlpha(const engine::Gradient& a, const engine::Gradient& b, float t) {
        return Lerp(a, b, t, true, false);
    }
    static engine::Gradient LerpNoColor(const engine::Gradient& a, const engine::Gradient& b, float t) {
        return Lerp(a, b, t, false, true);
    }
};

}  // namespace Jov
