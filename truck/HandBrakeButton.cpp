/*
 * Writes the pressed state straight into the vehicle's handbrake input.
 */
#include "truck/HandBrakeButton.h"

#include "truck/VehicleController.h"

namespace Jov {

void HandBrakeButton::OnPress(bool pressing) {
    if (rcc) rcc->handbrakeInput = pressing ? 1.0f : 0.0f;
}

}  // namespace Jov
