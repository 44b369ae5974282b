/*
 * Swaps the driving screen for the fuel-loading screen and back, and counts the load in between.
 * The two game events start the swaps, each of which waits first and then chains two fades, the
 * second starting from the callback of the first. The load button only changes priceval and the
 * displays drawn from it, so it works apart from the swaps.
 */
#include "ui/menu/CharacterRootPanel.h"

#include <cmath>

#include <fmt/format.h>

#include "core/events/groups/GamePlay.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "presentation/CameraActivator.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(CharacterRootPanel, JovPanel, fuelLoadPanel, characterMovePanel, gamePlayPanel, loadButton,
                       breakButton, fuelBar, fuelValueTxt, priceTxt, priceval, playerRestPriceTxt, hungryBar);

void CharacterRootPanel::OnEnabled() {
    _controls.Click(loadButton, {this, &CharacterRootPanel::FuelLoading});
    _controls.Click(breakButton, {this, &CharacterRootPanel::FuelBreak});
    _hooks.Add(Events::GamePlay::FuelLoad, {this, &CharacterRootPanel::FuelLoad});
    _hooks.Add(Events::GamePlay::FuelLoadBreak, {this, &CharacterRootPanel::FuelLoadBreak});
}

void CharacterRootPanel::OnDisabled() {
    _controls.RemoveAll();
    _hooks.RemoveAll();
}

void CharacterRootPanel::OnStarted() {
    _environmentManager = EnvironmentManagerGame::Instance;
    PanelActivator::DeActivePanel(fuelLoadPanel);
}

void CharacterRootPanel::FuelLoad() {
    // The callbacks run later, so they hold a Ref to the screen and test it again before each
    // step.
    const engine::Ref<CharacterRootPanel> self = this;
    CameraActivator::WaitCameraForFade(kSwapWait, 0, [self] {
        if (!self) return;
        self->ResetDisplay();
        PanelActivator::DeActivePanelWithFade(self->gamePlayPanel, kSwapFade, 0, [self] {
            if (self) PanelActivator::ActivePanelWithFade(self->fuelLoadPanel, kSwapFade, 0);
        });
    }).Forget();
}

void CharacterRootPanel::FuelLoadBreak() {
    const engine::Ref<CharacterRootPanel> self = this;
    CameraActivator::WaitCameraForFade(kSwapWait, 0, [self] {
        if (!self) return;
        // The order is the reverse of FuelLoad: the driving screen fades in first, and the fuel
        // group fades out after it.
        PanelActivator::ActivePanelWithFade(self->gamePlayPanel, kSwapFade, 0, [self] {
            if (self) PanelActivator::DeActivePanelWithFade(self->fuelLoadPanel, kSwapFade, 0);
        });
    }).Forget();
}

// Leaves priceval alone, so the next press adds to the amount already loaded.
void CharacterRootPanel::ResetDisplay() {
    if (priceTxt) priceTxt->setText(NumberFloatManager::FloatText(priceval));
    if (fuelBar) fuelBar->setFill(0);
    if (fuelValueTxt) fuelValueTxt->setText("");
}

void CharacterRootPanel::FuelLoading() {
    // Starting from 0, one press makes priceval 10: the bar is filled to 10 / 100 = 0.1 and the
    // price reads 0010.
    priceval += kLoadStep;
    if (fuelBar) fuelBar->setFill(priceval / kTankSize);
    if (fuelValueTxt) fuelValueTxt->setText(NumberFloatManager::FloatText(priceval / kTankSize) + "/100f");
    // At least four digits, rounded half away from zero.
    if (priceTxt) priceTxt->setText(fmt::format("{:04}", std::lround(priceval)));
}

}  // namespace Jov
