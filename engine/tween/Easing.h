#pragma once

namespace engine {

// The easing shapes tweens offer. Each maps progress 0..1 to an eased fraction with f(0) = 0 and f(1) = 1;
// OutBack overshoots past 1 before settling.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutBack,
};

class Easing {
public:
    // How far OutBack overshoots (about 10% past the end).
    static constexpr float kBackOvershoot = 1.70158f;

    // The eased fraction at progress t; t is clamped to 0..1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
