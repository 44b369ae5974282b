#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double frameDelta = 0;
    double realFrameDelta = 0;
    double smoothedFrameDelta = 0;
    double gameTime = 0;
    double realTime = 0;
    double fixedStep = 0.02;
    double fixedStepTime = 0;
    double timeScale = 1;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

// The frame clock of the current runtime. "Game" time stops at time scale 0, "real" time does not.
class Time {
public:
    // Scaled time of this frame; inside a physics step it reads the fixed step.
    static double frameDelta();
    static double realFrameDelta();
    static double smoothedFrameDelta();
    static double gameTime();
    static double realTime();
    static double fixedStep();
    static void setFixedStep(double seconds);
    static double fixedStepTime();
    static double timeScale();
    // Takes effect from the next frame's delta.
    static void setTimeScale(double scale);
    static std::int64_t frameCount();
};

}  // namespace engine
