/*
 * Turns presses on the cab's buttons into bus events and moves the matching button pictures in the
 * same handler. The headlight works the other way round: its press raises ShortLight, and the
 * picture moves when ChangedFrontLightStatus comes back. Listeners are added in OnEnabled and
 * removed in OnDisabled, so the panel hears nothing while disabled. Getting out goes round by the
 * bus as well: the press raises GetOut, whose handler locks the button and starts the timed
 * unlock. An engine start adds a timed lamp check to its event.
 */
#include "ui/gameplay/DashboardFullPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/JovButton.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;
using Signal = LightsController::SignalLightStatus;

namespace {

using screen_parts::SetActive;

constexpr float kGetOutGrowSeconds = 1;

}  // namespace

void DashboardFullPanel::OnCreated() { Instance = this; }

void DashboardFullPanel::OnEnabled() {
    _controls.Click(leftSignalButton, {this, &DashboardFullPanel::LeftSignalButtonClicked});
    _controls.Click(signalsButton, {this, &DashboardFullPanel::SignalsButtonClicked});
    _controls.Click(rightSignalButton, {this, &DashboardFullPanel::RightSignalButtonClicked});
    _controls.Click(getOutBtn, {this, &DashboardFullPanel::GetOutButtonClicked});
    _controls.Click(leftWindowButton, {this, &DashboardFullPanel::LeftWindowButtonClicked});
    _controls.Click(rightWindowButton, {this, &DashboardFullPanel::RightWindowButtonClicked});
    _controls.Click(radioButton, {this, &DashboardFullPanel::RadioButtonClicked});
    _controls.Click(settingsButton, {this, &DashboardFullPanel::SettingsButtonClicked});
    _controls.Click(lightButton, {this, &DashboardFullPanel::LightButtonClicked});
    if (JovButton* wiper = wiperButton.get()) {
        _hooks.Add(wiper->OnPointerClickEvent, {this, &DashboardFullPanel::WiperButtonClicked});
        _hooks.Add(wiper->OnPointerDownEvent, {this, &DashboardFullPanel::WiperButtonDown});
        _hooks.Add(wiper->OnPointerUpEvent, {this, &DashboardFullPanel::WiperButtonUp});
    }
    _hooks.Add(UI::ChangedFrontLightStatus, {this, &DashboardFullPanel::ChangedFrontLightStatus});
    _hooks.Add(UI::GetOut, {this, &DashboardFullPanel::ChangeGetOutButtonState});
    _hooks.Add(Events::Spawn::GameTruckSpawned, {this, &DashboardFullPanel::GameTruckSpawned});
    _hooks.Add(Events::GamePlay::EnteredTruck, {this, &DashboardFullPanel::EnteredTruck});
    // Resumes a get-out lock that was still running when the dashboard was disabled, for the time
    // left only. With an unlock due at 103, coming back at game time 102 waits 1 second; coming
    // back at 110 gives -7, which is raised to 0.
    if (_getOutUnlockAt >= 0)
        StartRoutine(ActivateGetOutButton(static_cast<float>(std::max(0.0, _getOutUnlockAt - engine::Time::gameTime()))));
}

// Must drop both kinds of listeners, because OnEnabled adds the full set again on the next enable.
void DashboardFullPanel::OnDisabled() {
    _controls.RemoveAll();
    _hooks.RemoveAll();
}

// ---- indicators ----

void DashboardFullPanel::LeftSignalButtonClicked() {
    AdvancePicture(leftSignalButton);
    PictureBackToFirst(rightSignalButton);
    PictureBackToFirst(signalsButton);
    UI::SignalLeft.Call(Signal::left);
}

void DashboardFullPanel::RightSignalButtonClicked() {
    AdvancePicture(rightSignalButton);
    PictureBackToFirst(leftSignalButton);
    PictureBackToFirst(signalsButton);
    UI::SignalRight.Call(Signal::right);
}

void DashboardFullPanel::SignalsButtonClicked() {
    if (!_isSignalButtonFirstTimeClicked) {
        AdvancePicture(signalsButton);
        _isSignalButtonFirstTimeClicked = true;
    }
    if (_isSignalButtonClicked) return;
    _isSignalButtonClicked = true;
    // Held by Ref, so the delayed call can tell that the panel has gone and leave the flag alone.
    // The flag clears after 0.25 seconds of real time, and presses until then stop at the check
    // above.
    const engine::Ref<DashboardFullPanel> self(this);
    engine::Tween::DelayedCall(
        kSignalDebounceSeconds,
        [self] {
            if (self) self->_isSignalButtonClicked = false;
        },
        true);
    AdvancePicture(signalsButton);
    // Both arrows are read before either is moved, because the hazard event reports their state at
    // the time of the press. Only an arrow showing its second picture is moved, which with
    // two-state pictures puts it back to the first and leaves a dark one alone.
    const bool rightOn = ShowsSecondPicture(rightSignalButton);
    const bool leftOn = ShowsSecondPicture(leftSignalButton);
    if (rightOn) AdvancePicture(rightSignalButton);
    if (leftOn) AdvancePicture(leftSignalButton);
    UI::SignalHazardOnOff.Call(rightOn && leftOn);
    UI::SignalOnOff.Call(Signal::off);
}

// ---- the other buttons ----

void DashboardFullPanel::GetOutButtonClicked() {
    // Looks up the truck's properties before the events go out, so their listeners already find
    // tmpCurrentCar up to date; without a controller the earlier value stays.
    if (currentTruckPool.RCC) tmpCurrentCar = currentTruckPool.RCC->gameObject().Get<TruckProperties>();
    UI::GetOut.Call(true);
    Events::GamePlay::ExitedTruck.Call();
}

void DashboardFullPanel::LeftWindowButtonClicked() {
    AdvancePicture(leftWindowButton);
    UI::LeftWindow.Call();
}

void DashboardFullPanel::RightWindowButtonClicked() {
    AdvancePicture(rightWindowButton);
    UI::RightWindow.Call();
}

void DashboardFullPanel::WiperButtonClicked() {
    AdvancePicture(wiperButton);
    UI::WiperStartStop.Call();
}

void DashboardFullPanel::WiperButtonDown() {
    SetWiperImage(true);
    UI::WiperWaterStartStop.Call(true);
}

void DashboardFullPanel::WiperButtonUp() {
    SetWiperImage(false);
    UI::WiperWaterStartStop.Call(false);
}

void DashboardFullPanel::RadioButtonClicked() {
    AdvancePicture(radioButton);
    UI::RadioStartStop.Call();
}

void DashboardFullPanel::SettingsButtonClicked() {
    AdvancePicture(settingsButton);
    const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui || !ui->GamePlayPanel) return;
    if (auto* hud = ui->GamePlayPanel->gameObject().Get<GamePlayPanel>()) hud->SettingsBottomPanel();
}

// Its picture follows the light's own status event.
void DashboardFullPanel::LightButtonClicked() { UI::ShortLight.Call(); }

void DashboardFullPanel::ChangedFrontLightStatus(LightsController::FrontLightStatus status) {
    lightButtonStatus = status;
    AdvancePicture(lightButton);
}

void DashboardFullPanel::SetWiperImage(bool pressed) {
    SetActive(wiperPassive, !pressed);
    SetActive(wiperActive, !pressed);
    SetActive(wiperActiveWaterSplash, pressed);
}

// ---- getting out ----

void DashboardFullPanel::ChangeGetOutButtonState(bool) {
    if (!getOutBtn) return;
    getOutBtn->setInteractable(false);
    // The unlock time is stored as well as starting the routine, so OnEnabled can pick the lock up
    // again; a lock of 3 seconds set at game time 100 ends at 103.
    _getOutUnlockAt = engine::Time::gameTime() + kGetOutLockSeconds;
    StartRoutine(ActivateGetOutButton(kGetOutLockSeconds));
}

engine::Routine DashboardFullPanel::ActivateGetOutButton(float time) {
    co_await engine::Wait::GameSeconds(time);
    // Back to negative, or the next OnEnabled would take the finished lock for one still running.
    _getOutUnlockAt = -1;
    if (getOutBtn) getOutBtn->setInteractable(true);
}

void DashboardFullPanel::EnteredTruck() {
    if (!getOutBtn) return;
    engine::Transform* button = &getOutBtn->transform();
    // Stops a tween still running on the button, so two of them don't pull at its scale at once.
    engine::Tween::Kill(button);
    engine::Tween::Scale(button, engine::Vector3{1, 1, 1}, kGetOutGrowSeconds).SetEase(engine::Ease::Linear);
}

void DashboardFullPanel::GameTruckSpawned(TruckPool& pool) {
    currentTruckPool = pool;
    tmpCurrentCar = pool.RCC ? pool.RCC->gameObject().Get<TruckProperties>() : nullptr;
}

// ---- engine ----

void DashboardFullPanel::StartEngine() {
    UI::StartEngine.Call();
    // Moves the lamp pictures on now; HideIndicators calls Indicator(false) after 1 game second to
    // bring them back.
    Indicator(true);
    StartRoutine(HideIndicators(kLampCheckSeconds));
}

void DashboardFullPanel::StartEngineOnCompleted() { UI::StartEngine.Call(); }

void DashboardFullPanel::StopEngine() {
    UI::StopEngine.Call();
    UI::SetMiniMapTemperature.Call(false);
}

engine::Routine DashboardFullPanel::HideIndicators(float time) {
    co_await engine::Wait::GameSeconds(time);
    Indicator(false);
}

// With two-state pictures and a three-state light picture, the check and its undo bring every picture back.
void DashboardFullPanel::Indicator(bool active) {
    AdvancePicture(leftSignalButton);
    AdvancePicture(rightSignalButton);
    AdvancePicture(wiperButton);
    AdvancePicture(leftWindowButton);
    AdvancePicture(rightWindowButton);
    AdvancePicture(handBrakeButton);
    AdvancePicture(settingsButton);
    AdvancePicture(radioButton);
    AdvancePicture(lightButton);
    // The three-state light needs three steps to come round: from 0 the check moves it to 1, and
    // the undo to 2 and then back to 0.
    if (!active) AdvancePicture(lightButton);
}

// ---- speed ----

void DashboardFullPanel::ShowSpeed(float speed) {
    // Stored in km/h and before the text check, so the value stays current even when there is no
    // readout.
    shownSpeed = speed;
    if (!kmText) return;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const bool mph = backend && backend->pfSettings.generalSettings &&
                     backend->pfSettings.generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    const float shown = mph ? speed * kMphFactor : speed;
    // Decimals are cut, not rounded: 90 km/h times 0.62 is 55.8 and reads 55 MPH, and -0.5 reads
    // 0.
    kmText->setText(std::to_string(static_cast<long long>(std::trunc(shown))) + (mph ? " MPH" : " KM"));
}

}  // namespace Jov
