/*
 * Ramps each side's share frame by frame from the flag its last press left, then hands the truck
 * the difference.
 */
#include "truck/ArrowsControlButton.h"

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void ArrowsControlButton::OnPress(bool pressing) {
    if (right) rpressing = pressing;
    if (left) lpressing = pressing;
}

float ArrowsControlButton::Stepped(float share, bool pressing) const {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    // Without a driving screen the player's factor counts as 1.
    const float playerSensitivity = UIManagerGamePlay::Instance ? UIManagerGamePlay::Instance->arrowSensitivity : 1.0f;
    // With a gravity of 5, a full share falls to 0 in 0.2 s.
    share += pressing ? dt * sensitivity * playerSensitivity : -dt * gravity;
    return engine::Mathf::Clamp01(share);
}

void ArrowsControlButton::OnFrame() {
    if (right) rightInput = Stepped(rightInput, rpressing);
    if (left) leftInput = Stepped(leftInput, lpressing);
    if (rcc) rcc->steerInput = rightInput - leftInput;
}

}  // namespace Jov
