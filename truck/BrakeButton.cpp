/*
 * Applies the brake on press and clears it on release.
 */
#include "truck/BrakeButton.h"

#include "truck/VehicleController.h"

namespace Jov {

void BrakeButton::OnPress(bool pressing) {
    if (rcc) rcc->brakeInput = pressing ? kBrake : 0.0f;
}

}  // namespace Jov
