/*
 * Sets up the toilet kind of `AreaStopPanel` by handing the base its start and exit events, its
 * label and its PlayFab event.
 */
#include "ui/menu/ToiletAreaPanel.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/PlayFab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Jov {

namespace {
const AreaStopPanel::Kind kStop{Events::GamePlay::StartedToilet, Events::GamePlay::ExitedToilet, "ToiletArea", Events::PlayFab::OnToilet};
}  // namespace

ENGINE_COPYABLE_DEFINE(ToiletAreaPanel, JovPanel, restExitButton, energyBarImage);

ToiletAreaPanel::ToiletAreaPanel() : AreaStopPanel(kStop) {}

}  // namespace Jov
