/*
 * Turns linear progress into an eased fraction with one closed formula per shape, keeping no state
 * between calls.
 */
#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

float Easing::Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float halfPi = Mathf::PI / 2;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * halfPi);
        case Ease::OutSine: return std::sin(t * halfPi);
        case Ease::InOutSine: return (1 - std::cos(t * Mathf::PI)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            // The second half mirrors the first: at t = 0.75, u is 0.5 and the result is 1 - 0.125
            // = 0.875, where t = 0.25 gives 0.125.
            const float u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            const float u = 2 - 2 * t;
            return 1 - u * u * u / 2;
        }
        case Ease::OutBack: {
            // At t = 0, u is -1 and the terms cancel to 0; at t = 1 both powers of u vanish and
            // leave 1.
            const float u = t - 1;
            return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
        }
    }
    return t;
}

}  // namespace engine
