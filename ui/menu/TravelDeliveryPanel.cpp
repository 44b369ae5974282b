/*
 * Handles the parking choice at a delivery. Each choice goes through `Choose`, which stores it in
 * `parkmodeStatus`, updates the active images and tells the mission manager. Continue and close
 * both run `SaveParkMode`, which announces the stored choice by event, so closing does not cancel
 * it.
 */
#include "ui/menu/TravelDeliveryPanel.h"

#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "gameplay/MissionManager.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

using screen_parts::GroupOf;
using screen_parts::SetActive;

ENGINE_COPYABLE_DEFINE(TravelDeliveryPanel, engine::Component, parkmodeStatus, reverseParkingButton,
                       perpendicularParkingButton, skipParkingButton, reverseParkingLockedImage,
                       reverseParkingActiveImage, perpendicularParkingActiveImage, skipParkingActiveImage,
                       continueButton, closeButton);

namespace {

// A button for which `GroupOf` finds no group is skipped.
void Open(const engine::Ref<engine::Button>& button) {
    if (engine::PanelGroup* group = GroupOf(button)) {
        group->setOpacity(1);
        group->setInteractable(true);
    }
}

}  // namespace

// The listeners go again on disable, so a panel shown for a second delivery runs each choice once per click.
void TravelDeliveryPanel::OnEnabled() {
    _hooks.Add(Events::GamePlay::TravelDeliverySelection, {this, &TravelDeliveryPanel::OnTravelDeliverySelection});
    _controls.Click(reverseParkingButton, {this, &TravelDeliveryPanel::OnReverseParking});
    _controls.Click(perpendicularParkingButton, {this, &TravelDeliveryPanel::OnPerpendicularParking});
    _controls.Click(skipParkingButton, {this, &TravelDeliveryPanel::OnSkipParking});
    _controls.Click(continueButton, {this, &TravelDeliveryPanel::SaveParkMode});
    _controls.Click(closeButton, {this, &TravelDeliveryPanel::SaveParkMode});
    // Going through `Choose` drops a mode left from an earlier delivery and informs the mission
    // manager before any click.
    OnSkipParking();
}

void TravelDeliveryPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void TravelDeliveryPanel::OnTravelDeliverySelection() {
    UnLockedUI();
    OnSkipParking();
}

void TravelDeliveryPanel::UnLockedUI() {
    Open(reverseParkingButton);
    Open(perpendicularParkingButton);
    Open(skipParkingButton);
    SetActive(reverseParkingLockedImage, false);
}

// Full opacity keeps the button visible while it refuses input. The stored choice is not touched,
// so a reverse choice made earlier stays selected.
void TravelDeliveryPanel::LockedUI() {
    if (engine::PanelGroup* group = GroupOf(reverseParkingButton)) {
        group->setOpacity(1);
        group->setInteractable(false);
    }
    SetActive(reverseParkingLockedImage, true);
}

void TravelDeliveryPanel::Choose(Parkmode mode) {
    parkmodeStatus = mode;
    CheckParkingUI();
}

void TravelDeliveryPanel::CheckParkingUI() {
    // Comparing all three against one value lights a single image: for `reverseParking` the
    // results are false, true, false.
    SetActive(skipParkingActiveImage, parkmodeStatus == Parkmode::skipParking);
    SetActive(reverseParkingActiveImage, parkmodeStatus == Parkmode::reverseParking);
    SetActive(perpendicularParkingActiveImage, parkmodeStatus == Parkmode::perpendicularParking);
    if (MissionManager::Instance) MissionManager::Instance->OnParkModeChanged(parkmodeStatus);
}

void TravelDeliveryPanel::SaveParkMode() {
    // The truck is released before any listener of the events below runs.
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    Events::UIGamePlay::ShowGamePlayPanel.Call();
    Events::UIGamePlay::ParkModeChanged.Call(parkmodeStatus);
    // Skipping raises this extra event last, after the listeners have been given the mode.
    if (parkmodeStatus == Parkmode::skipParking) Events::GamePlay::TransferTruckTrailerDropPoint.Call();
}

}  // namespace Jov
