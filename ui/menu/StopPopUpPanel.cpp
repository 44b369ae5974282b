/*
 * Connects the sleep button to the start event while the panel is enabled.
 */
#include "ui/menu/StopPopUpPanel.h"

#include "engine/ui/Button.h"

namespace Jov {

void StopPopUpPanel::OnEnabled() {
    _controls.Click(sleepButton, {this, &StopPopUpPanel::Sleep});
}

void StopPopUpPanel::OnDisabled() {
    _controls.RemoveAll();
}

}  // namespace Jov
