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
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;
using Signal = LightsController::SignalLightStatus;

namespace {

constexpr float kGetOutGrowSeconds = 1;

template <class Control>
ButtonImageSelector* Pictures(const engine::Ref<Control>& control) {
    return control ? control->gameObject().template Get<ButtonImageSelector>() : nullptr;
}

template <class Control>
void Advance(const engine::Ref<Control>& control) {
    if (ButtonImageSelector* pictures = Pictures(control)) pictures->ChangeStatus();
}

// Status 1 is the picture of a lit indicator.
bool ShowsOn(const engine::Ref<engine::Button>& button) {
    const ButtonImageSelector* pictures = Pictures(button);
    return pictures && pictures->currentStatus == 1;
}

void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject().SetActive(shown);
}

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
    if (_getOutUnlockAt >= 0)
        StartRoutine(ActivateGetOutButton(static_cast<float>(std::max(0.0, _getOutUnlockAt - engine::Time::gameTime()))));
}

void DashboardFullPanel::OnDisabled() {
    _controls.RemoveAll();
    _hooks.RemoveAll();
}

// ---- indicators ----

void DashboardFullPanel::LeftSignalButtonClicked() {
    Advance(leftSignalButton);
    if (ShowsOn(rightSignalButton)) Advance(rightSignalButton);
    if (ShowsOn(signalsButton)) Advance(signalsButton);
    UI::SignalLeft.Call(Signal::left);
}

void DashboardFullPanel::RightSignalButtonClicked() {
    Advance(rightSignalButton);
    if (ShowsOn(leftSignalButton)) Advance(leftSignalButton);
    if (ShowsOn(signalsButton)) Advance(signalsButton);
    UI::SignalRight.Call(Signal::right);
}

void DashboardFullPanel::SignalsButtonClicked() {
    if (!_isSignalButtonFirstTimeClicked) {
        Advance(signalsButton);
        _isSignalButtonFirstTimeClicked = true;
    }
    if (_isSignalButtonClicked) return;
    _isSignalButtonClicked = true;
    const engine::Ref<DashboardFullPanel> self(this);
    engine::Tween::DelayedCall(
        kSignalDebounceSeconds,
        [self] {
            if (self) self->_isSignalButtonClicked = false;
        },
        true);
    Advance(signalsButton);
    const bool rightOn = ShowsOn(rightSignalButton);
    const bool leftOn = ShowsOn(leftSignalButton);
    if (rightOn) Advance(rightSignalButton);
    if (leftOn) Advance(leftSignalButton);
    UI::SignalHazardOnOff.Call(rightOn && leftOn);
    UI::SignalOnOff.Call(Signal::off);
}

// ---- the other buttons ----

void DashboardFullPanel::GetOutButtonClicked() {
    if (currentTruckPool.RCC) tmpCurrentCar = currentTruckPool.RCC->gameObject().Get<TruckProperties>();
    UI::GetOut.Call(true);
    Events::GamePlay::ExitedTruck.Call();
}

void DashboardFullPanel::LeftWindowButtonClicked() {
    Advance(leftWindowButton);
    UI::LeftWindow.Call();
}

void DashboardFullPanel::RightWindowButtonClicked() {
    Advance(rightWindowButton);
    UI::RightWindow.Call();
}

void DashboardFullPanel::WiperButtonClicked() {
    Advance(wiperButton);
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
    Advance(radioButton);
    UI::RadioStartStop.Call();
}

void DashboardFullPanel::SettingsButtonClicked() {
    Advance(settingsButton);
    const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui || !ui->GamePlayPanel) return;
    if (auto* hud = ui->GamePlayPanel->gameObject().Get<GamePlayPanel>()) hud->SettingsBottomPanel();
}

// Its picture follows the light's own status event.
void DashboardFullPanel::LightButtonClicked() { UI::ShortLight.Call(); }

void DashboardFullPanel::ChangedFrontLightStatus(LightsController::FrontLightStatus status) {
    lightButtonStatus = status;
    Advance(lightButton);
}

void DashboardFullPanel::SetWiperImage(bool pressed) {
    SetShown(wiperPassive, !pressed);
    SetShown(wiperActive, !pressed);
    SetShown(wiperActiveWaterSplash, pressed);
}

// ---- getting out ----

void DashboardFullPanel::ChangeGetOutButtonState(bool) {
    if (!getOutBtn) return;
    getOutBtn->setInteractable(false);
    _getOutUnlockAt = engine::Time::gameTime() + kGetOutLockSeconds;
    StartRoutine(ActivateGetOutButton(kGetOutLockSeconds));
}

engine::Routine DashboardFullPanel::ActivateGetOutButton(float time) {
    co_await engine::Wait::GameSeconds(time);
    _getOutUnlockAt = -1;
    if (getOutBtn) getOutBtn->setInteractable(true);
}

void DashboardFullPanel::EnteredTruck() {
    if (!getOutBtn) return;
    engine::Transform* button = &getOutBtn->transform();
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
    Advance(leftSignalButton);
    Advance(rightSignalButton);
    Advance(wiperButton);
    Advance(leftWindowButton);
    Advance(rightWindowButton);
    Advance(handBrakeButton);
    Advance(settingsButton);
    Advance(radioButton);
    Advance(lightButton);
    if (!active) Advance(lightButton);
}

// ---- speed ----

void DashboardFullPanel::ShowSpeed(float speed) {
    shownSpeed = speed;
    if (!kmText) return;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const bool mph = backend && backend->pfSettings.generalSettings &&
                     backend->pfSettings.generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    const float shown = mph ? speed * kMphFactor : speed;
    kmText->setText(std::to_string(static_cast<long long>(std::trunc(shown))) + (mph ? " MPH" : " KM"));
}

}  // namespace Jov
