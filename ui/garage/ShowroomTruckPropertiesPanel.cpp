/*
 * Subscribes to the showroom's truck-shown event while the card is enabled and drops the
 * subscription when it is disabled.
 */
#include "ui/garage/ShowroomTruckPropertiesPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Jov {

void ShowroomTruckPropertiesPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowShowroomTruck, {this, &ShowroomTruckPropertiesPanel::ShowShowroomTruck});
}

void ShowroomTruckPropertiesPanel::OnDisabled() { _hooks.RemoveAll(); }

}  // namespace Jov
