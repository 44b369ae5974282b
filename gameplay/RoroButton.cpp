/*
 * Ties one port's button to the crossing events while enabled: a boarding event switches the lock
 * by comparing ports, and a click sends this button's own port out.
 */
#include "gameplay/RoroButton.h"

#include "core/events/groups/GamePlay.h"

namespace Jov {

void RoroButton::OnEnabled() {
    _hooks.Add(Events::GamePlay::RoroShipEnterInside, {this, &RoroButton::RoroShipEnterInside});
    _controls.Click(roroButton, {this, &RoroButton::OnClick});
}

void RoroButton::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void RoroButton::RoroShipEnterInside(CityType port) {
    if (lockObject) lockObject->SetActive(port == _cityType);
}

void RoroButton::OnClick() { Events::GamePlay::RoroShipStartRoute.Call(_cityType); }

}  // namespace Jov
