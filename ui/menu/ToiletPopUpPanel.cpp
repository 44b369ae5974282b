/*
 * Ties the stop offer's button to `StartedToilet`, which the base raises on a click.
 */
#include "ui/menu/ToiletPopUpPanel.h"

#include "core/events/groups/GamePlay.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(ToiletPopUpPanel, engine::Component, sleepButton);

ToiletPopUpPanel::ToiletPopUpPanel() : StopPopUpPanel(Events::GamePlay::StartedToilet) {}

}  // namespace Jov
