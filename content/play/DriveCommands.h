#pragma once

#include <functional>
#include <map>
#include <string>

#include "content/play/PlayScript.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace content::play {

// The driving HUD's controls as a player's fingers work them, through the event system: the pedals and the
// handbrake are held down by a finger until they are let go, the arrows or the on-screen wheel by one finger
// held where it steers, and the gear and cruise buttons are tapped, as are the dashboard's engine, light,
// signal and wiper buttons. The repair has no button on any screen yet: it raises what a repair raises.
class DriveCommands {
public:
    // Runs one frame of the game; false once the game has quit.
    using FrameFn = std::function<bool()>;

    // The HUD's cruise target.
    static constexpr float kDefaultCruiseSpeed = 45;
    // The on-screen wheel's angle limit either way.
    static constexpr float kWheelLimitDegrees = 270;

    explicit DriveCommands(FrameFn frame) : _frame(std::move(frame)) {}

    // A new drive: every finger off the screen, as the last scene's controls are gone.
    void Reset();
    // One driving action of the script (gas ... repair): empty when done, else why it could not be done.
    std::string Perform(const Action& action);

    // The radio's play/pause ("play") or next-channel ("next") button.
    std::string PressRadio(const std::string& button);
    // The dashboard's light button (lights), a signal button (signal left|right|hazard) or the wiper (wipers).
    static std::string PressDashboard(const Action& action);

    // The wheel's steering value for an angle: its share of the limit, two decimals, halves to even.
    static float SteerValue(double degrees);

private:
    struct Finger {
        int id = 0;
        engine::Vector2 position;
    };

    // Whether a finger at the point would meet the target and not something over it.
    static bool Reaches(const engine::GameObject& target, engine::Vector2 at);
    // A finger put on the control's centre and held there; refused when something else lies over it.
    std::string Hold(const std::string& control, engine::GameObject* target, const std::string& what);
    // The control's finger lifted; nothing when none holds it.
    std::string Lift(const std::string& control);
    // A tap on a button where it lies.
    static std::string Tap(engine::Button* button, const std::string& what);
    // Arrows: the arrow of the angle's side held (none at 0); the wheel: turned to the angle and held there.
    std::string Steer(double degrees);
    std::string TurnWheel(double degrees);
    // The held fingers as the next frame reads them, `changed` with its own phase, then one frame.
    std::string Send(const std::string& control, int phase);
    bool Held(const std::string& control) const { return _fingers.count(control) > 0; }

    FrameFn _frame;
    std::map<std::string, Finger> _fingers;
    int _nextFinger = 1;
    // Where the wheel's finger stands round the wheel's centre, in degrees clockwise from the top.
    double _wheelBearing = 0;
};

}  // namespace content::play
