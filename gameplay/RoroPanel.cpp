/*
 * Switches the ferry screen between its two panels on events heard from enabling to disabling.
 * Boarding writes the port's name into the city texts and brings up the picker; a route start
 * swaps in the loading panel, and the end of its fade starts the fill.
 */
#include "gameplay/RoroPanel.h"

#include <string>

#include "core/events/groups/GamePlay.h"
#include "engine/tween/Tween.h"
#include "models/json/ModelEnum.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

void RoroPanel::OnCreated() {
    JovPanel::OnCreated();
    if (progressBar) progressBar->setFill(0);
}

void RoroPanel::OnEnabled() {
    _hooks.Add(Events::GamePlay::RoroShipEnterInside, {this, &RoroPanel::RoroShipEnterInside});
    _hooks.Add(Events::GamePlay::RoroShipStartRoute, {this, &RoroPanel::RoroShipStartRoute});
    _controls.Click(backButton, {this, &RoroPanel::BackButton});
}

void RoroPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void RoroPanel::RoroShipEnterInside(CityType port) {
    const std::string name(MAVO3::Server::Domain::Models::ModelEnum::Name(port));
    for (const auto& text : currentCityTexts) screen_parts::SetText(text, name);
    PanelActivator::ActivePanel(selectPortPanel);
    PanelActivator::DeActivePanel(loadingPanel);
}

void RoroPanel::RoroShipStartRoute(CityType) {
    PanelActivator::DeActivePanel(selectPortPanel);
    // The callbacks hold their own reference to the bar and not the panel, so they need nothing
    // from the panel when they run later. Each tests the bar again because it may have gone during
    // the fade or the fill.
    const engine::Ref<engine::Image> bar = progressBar;
    PanelActivator::ActivePanelWithFade(loadingPanel, kLoadingFadeSeconds, 0, [bar] {
        if (!bar) return;
        engine::Tween::Fill(bar.get(), 1, kFillSeconds).SetDelay(kFillDelaySeconds).OnComplete([bar] {
            if (bar) bar->setFill(0);
        });
    });
}

void RoroPanel::BackButton() { Events::GamePlay::RoroShipClosePanel.Call(); }

}  // namespace Jov
