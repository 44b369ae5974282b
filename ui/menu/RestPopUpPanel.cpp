/*
 * The constructor gives the StopPopUpPanel base the StartedRest event, and the remaining behaviour
 * is inherited.
 */
#include "ui/menu/RestPopUpPanel.h"

#include "core/events/groups/GamePlay.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(RestPopUpPanel, engine::Component, sleepButton);

RestPopUpPanel::RestPopUpPanel() : StopPopUpPanel(Events::GamePlay::StartedRest) {}

}  // namespace Jov
