/*
 * Gives static access to the current runtime's TimeState; each call looks the runtime up anew, so
 * one must exist.
 */
#include "engine/Time.h"

#include "engine/Runtime.h"

namespace engine {
namespace {
TimeState& State() { return Runtime::Current().TimeData(); }
}  // namespace

double Time::frameDelta() { return State().inFixedStep ? State().fixedStep : State().frameDelta; }
double Time::realFrameDelta() { return State().realFrameDelta; }
double Time::smoothedFrameDelta() { return State().smoothedFrameDelta; }
double Time::gameTime() { return State().gameTime; }
double Time::realTime() { return State().realTime; }
double Time::fixedStep() { return State().fixedStep; }
// A zero or negative step is ignored and the previous one stays, so the fixed step remains above
// zero.
void Time::setFixedStep(double seconds) {
    if (seconds > 0) State().fixedStep = seconds;
}
double Time::fixedStepTime() { return State().fixedStepTime; }
double Time::timeScale() { return State().timeScale; }
// Negative scales become 0, which stops game time instead of running it backwards.
void Time::setTimeScale(double scale) { State().timeScale = scale < 0 ? 0 : scale; }
std::int64_t Time::frameCount() { return State().frameCount; }

}  // namespace engine
