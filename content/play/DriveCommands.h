#pragma once

#include "content/play/PlayScript.h"

namespace content::play {

// The driving HUD's pedals, handbrake, wheel, gear, cruise, engine and repair controls as the script runner
// presses them, until the HUD has them: each raises what its control raises, and the cruise state is kept as
// the HUD keeps it for the drive.
class DriveCommands {
public:
    // The HUD's cruise target.
    static constexpr float kDefaultCruiseSpeed = 45;
    // The on-screen wheel's angle limit either way.
    static constexpr float kWheelLimitDegrees = 270;

    // A new drive: cruise control off, as each game scene's HUD starts.
    void Reset() { _cruiseActive = false; }
    // One driving action of the script (gas ... repair).
    void Perform(const Action& action);

    // The wheel's steering value for an angle: its share of the limit, two decimals, halves to even.
    static float SteerValue(double degrees);

private:
    // Braking, gearing down or the cruise button with cruise on turns it off first.
    void CruiseOff();

    bool _cruiseActive = false;
};

}  // namespace content::play
