/*
 * Configures the inherited area stop for resting: the constructor hands the base class one
 * constant made of the gameplay events, a name and a PlayFab event.
 */
#include "ui/menu/RestAreaPanel.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Jov {

namespace {
const AreaStopPanel::Kind kStop{Events::GamePlay::StartedRest, Events::GamePlay::ExitedRest, "RestArea", Events::PlayFab::OnSleep};
}  // namespace

ENGINE_COPYABLE_DEFINE(RestAreaPanel, JovPanel, restExitButton, energyBarImage);

RestAreaPanel::RestAreaPanel() : AreaStopPanel(kStop) {}

}  // namespace Jov
