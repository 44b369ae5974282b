/*
 * Runs the driving screen's HUD: button and pointer handlers turn presses into bus events and
 * update the HUD's own pictures and panels along the way. Listeners live between OnEnabled and
 * OnDisabled, while OnStarted fills in the first texts. The player's settings from the backend
 * pick the steering layout, the gear panel and the speed unit. Cruise, radio and air suspension
 * state is kept in fields that several handlers share; braking and choosing reverse, for instance,
 * both end cruise through CruiseOff. OnFrame refreshes the nitro gauge and the target indicator
 * and watches for the Escape key.
 */
#include "ui/gameplay/GamePlayPanel.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/Material.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/settings/ControlSettings.h"
#include "models/settings/GeneralSettings.h"
#include "models/settings/SoundSettings.h"
#include "platform/uieffects/TargetIndicator.h"
#include "presentation/CameraManager.h"
#include "presentation/SoundManager.h"
#include "truck/VehicleController.h"
#include "ui/framework/ButtonImageSelector.h"
#include "ui/framework/ButtonObjectSelector.h"
#include "ui/framework/JovButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/SpawnManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
namespace UI = Events::UIGamePlay;

namespace {

// Ties the registration in OnCreated to the CallLater in OnAssistantActivated; both must use the
// same name.
constexpr const char* kHideEmergency = "HideEmergency";
constexpr const char* kSmokeTint = "_TintColor";
// The radio face scrolls from one side to the other in this time, then starts again.
constexpr float kRadioScrollSeconds = 10;
constexpr float kRadioScrollEdge = 850;

// Tells whether a panel counts as open for the toggles below; a missing group counts as closed.
bool Interactable(const engine::Ref<engine::PanelGroup>& group) { return group && group->interactable(); }

// A number without decimals when whole, else as short as it reads.
std::string NumberText(float value) {
    // 45 gives "45" and 12.5 gives "12.5". The bound keeps the cast within range; from 1e9 up the
    // stream writes the number, as in "1e+09".
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

void Play(const char* tweenId) {
    // Rewinding first lets a tween that has finished or is halfway through start from its
    // beginning on each press.
    engine::Tween::RewindById(tweenId);
    engine::Tween::PlayById(tweenId);
}

engine::Routine DeactivateAfter(engine::Ref<engine::PanelGroup> group, float seconds) {
    co_await engine::Wait::GameSeconds(seconds);
    if (group) group->gameObject().SetActive(false);
}

}  // namespace

void GamePlayPanel::OnCreated() {
    Instance = this;
    engine::TimedCalls::Register(kHideEmergency, &GamePlayPanel::HideEmergency);
}

// Takes the unit from the label, not from the settings, so the cruise steps agree with what the
// player sees. OnStarted writes the label; without one the unit counts as km/h.
bool GamePlayPanel::MphMode() const { return cruiseSpeedTypeText && cruiseSpeedTypeText->text() == "MPH"; }

void GamePlayPanel::OnStarted() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& general = backend ? backend->pfSettings.generalSettings : nullptr;
    const bool mph = general && general->SpeedUnit == M::SpeedUnit::MPH;
    if (cruiseSpeedTypeText) cruiseSpeedTypeText->setText(mph ? "MPH" : "KM");
    // The target itself stays in km/h; only the number shown is converted, and the cast drops its
    // decimals.
    if (cruiseSpeedText)
        cruiseSpeedText->setText(std::to_string(static_cast<int>(defaultCruiseSpeed * (mph ? kMphFactor : 1))));
    SetSmokeTint(driftOffColor);
    if (AirValueText) AirValueText->setText(std::to_string(currentAirValue));
    // The nitro button needs at least one pro pack in the inventory; with no backend it is hidden.
    const bool proPack = backend && !backend->pfInventory.inventoryProPackList.empty();
    if (nosButton) nosButton->gameObject().SetActive(proPack);
}

void GamePlayPanel::ListenPointer(const engine::Ref<JovButton>& button, void (GamePlayPanel::*down)(),
                                  void (GamePlayPanel::*up)()) {
    // The release handler may be null for a button that only cares about the press. Both go into
    // _hooks, so OnDisabled drops them together with the bus events.
    if (!button) return;
    _hooks.Add(button->OnPointerDownEvent, {this, down});
    if (up) _hooks.Add(button->OnPointerUpEvent, {this, up});
}

void GamePlayPanel::OnEnabled() {
    _hooks.Add(UI::SaveSettingsPanel, {this, &GamePlayPanel::OnSaveSettingsPanel});
    _hooks.Add(UI::ChangedCamera, {this, &GamePlayPanel::OnChangedCamera});
    _hooks.Add(UI::ChangedCurrentGear, {this, &GamePlayPanel::OnChangedCurrentGear});
    _hooks.Add(UI::RGBLight, {this, &GamePlayPanel::OnRgbLight});
    _hooks.Add(UI::AssistantActivated, {this, &GamePlayPanel::OnAssistantActivated});
    _hooks.Add(UI::CurrentRadioSong, {this, &GamePlayPanel::OnCurrentRadioSong});
    _hooks.Add(Events::GamePlay::ExitedRest, {this, &GamePlayPanel::OnRestChanged});
    _hooks.Add(Events::GamePlay::StartedRest, {this, &GamePlayPanel::OnRestChanged});

    ListenPointer(gasBtn, &GamePlayPanel::GasDown, &GamePlayPanel::GasUp);
    ListenPointer(brakeBtn, &GamePlayPanel::BrakeDown, &GamePlayPanel::BrakeUp);
    ListenPointer(handBrakeBtn, &GamePlayPanel::HandBrakeDown, &GamePlayPanel::HandBrakeUp);
    // Both arrows share ArrowUp, since the release event carries no side.
    ListenPointer(leftBtn, &GamePlayPanel::LeftDown, &GamePlayPanel::ArrowUp);
    ListenPointer(rightBtn, &GamePlayPanel::RightDown, &GamePlayPanel::ArrowUp);
    ListenPointer(nosButton, &GamePlayPanel::NitroDown, &GamePlayPanel::NitroUp);
    for (const engine::Ref<engine::Button>* horn : {&hornBtn, &hornArrowBtn, &hornTiltBtn})
        _controls.Click(*horn, {this, &GamePlayPanel::Horn});
    _controls.Click(cruiseBtn, {this, &GamePlayPanel::CruiseButton});
    _controls.Click(cruiseUpButton, {this, &GamePlayPanel::CruiseUp});
    _controls.Click(cruiseDownButton, {this, &GamePlayPanel::CruiseDown});
    _controls.Click(gearUpBtn, {this, &GamePlayPanel::GearUp});
    _controls.Click(gearDownBtn, {this, &GamePlayPanel::GearDown});
    _controls.Click(AirUpButton, {this, &GamePlayPanel::AirUp});
    _controls.Click(AirDownButton, {this, &GamePlayPanel::AirDown});
    _controls.Click(airButton, {this, &GamePlayPanel::AirConditionButton});
    _controls.Click(rgbLightButton, {this, &GamePlayPanel::RgbLightButton});
    _controls.Click(seatSettingsButton, {this, &GamePlayPanel::SeatSettingsButton});
    _controls.Click(closeSettingsBottomButton, {this, &GamePlayPanel::CloseSettingsBottomButton});
    _controls.Click(rMirrorPanelButton, {this, &GamePlayPanel::MirrorButton});
    _controls.Click(radioOpenCloseButton, {this, &GamePlayPanel::RadioOpenClose});
    _controls.Click(startRadioBtn, {this, &GamePlayPanel::RadioPlayPause});
    _controls.Click(startNextChannelBtn, {this, &GamePlayPanel::RadioNextChannel});
    _controls.Click(radioVolumeButton, {this, &GamePlayPanel::RadioVolumeButton});
    _controls.Changed(radioVolumeSlider, {this, &GamePlayPanel::RadioVolumeChanged});
    // Runs on every enable, so settings changed while the HUD was away take effect when it comes
    // back.
    ApplyControlLayout();
}

void GamePlayPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void GamePlayPanel::ApplyControlLayout() {
    // The three layouts go off first, so at most one is on afterwards; without a backend or
    // control settings none is.
    for (const engine::Ref<engine::GameObject>* layout : {&steeringParent, &tiltParent, &arrowsParent})
        if (*layout) (*layout)->SetActive(false);
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend) return;
    if (const auto& controls = backend->pfSettings.controlSettings) {
        const engine::Ref<engine::GameObject>* shown = nullptr;
        switch (controls->ControlType) {
            case M::ControlType::Steering: shown = &steeringParent; break;
            case M::ControlType::Tilt: shown = &tiltParent; break;
            case M::ControlType::Arrows: shown = &arrowsParent; break;
        }
        if (shown && *shown) (*shown)->SetActive(true);
    }
    if (const auto& general = backend->pfSettings.generalSettings) {
        if (general->GearShifting == M::GearShifting::Manuel)
            PanelActivator::ActivePanel(ManualGear);
        else if (general->GearShifting == M::GearShifting::Auto)
            PanelActivator::DeActivePanel(ManualGear);
    }
}

void GamePlayPanel::OnFrame() {
    if (const GameManager* game = GameManager::Instance.get(); game && nosFillImage) {
        // A controller without a reserve leaves the gauge as it is rather than showing a division by zero.
        if (const VehicleController* car = game->rccController.get(); car && car->maxNoS > 0)
            nosFillImage->setFill(car->NoS / car->maxNoS);
    }
    // Escape opens the pause screen but doesn't close it: while that panel is visible the key does
    // nothing here.
    if (engine::Input::GetKeyDown(engine::Key::Escape)) {
        const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
        const bool pauseShown = ui && ui->PausePanel && ui->PausePanel->gameObject().activeInHierarchy();
        if (!pauseShown) PauseButton();
    }
    if (targetIndicator) targetIndicator->UpdateIndicator();
}

// Pauses when the app loses focus, but only once driving has started and the manager allows it.
void GamePlayPanel::OnAppFocus(bool focused) {
    if (focused) return;
    const UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (!ui || !ui->CanUseApplicationFocus || !ui->IsGamePlayStarted) return;
    // An open phone, recognised by its first child being active, keeps the game from pausing on
    // focus loss.
    const engine::GameObject* phone = ui->phoneParent.get();
    if (phone && phone->ChildCount() > 0 && phone->Child(0)->activeSelf()) return;
    PauseButton();
}

// --- pedals, arrows, nitro, horn -------------------------------------------------------------------------------

void GamePlayPanel::GasDown() {
    Play("GasUp");
    UI::GasDown.Call();
}

void GamePlayPanel::GasUp() {
    Play("GasDown");
    UI::GasUp.Call();
}

void GamePlayPanel::BrakeDown() {
    // Cruise goes off before the brake event is sent, so the truck isn't told to hold its speed
    // and brake together.
    CruiseOff();
    Play("BrakeDown");
    UI::BrakeDown.Call();
}

void GamePlayPanel::BrakeUp() {
    Play("BrakeUp");
    UI::BrakeUp.Call();
}

void GamePlayPanel::HandBrakeDown() { UI::HandBrakeDown.Call(); }
void GamePlayPanel::HandBrakeUp() { UI::HandBrakeUp.Call(); }
// The first number stands for right and the second for left, so LeftDown sends 0 and 1 and
// RightDown sends 1 and 0.
void GamePlayPanel::LeftDown() { UI::LeftRightInputDown.Call(0, 1); }
void GamePlayPanel::RightDown() { UI::LeftRightInputDown.Call(1, 0); }
void GamePlayPanel::ArrowUp() { UI::LeftRightInputUp.Call(); }
void GamePlayPanel::NitroDown() { SetNitroBoost(kNitroBoost); }
void GamePlayPanel::NitroUp() { SetNitroBoost(kNoBoost); }
void GamePlayPanel::Horn() { UI::PlayHorn.Call(); }

// Writes the boost straight into the spawned truck's controller instead of raising an event.
// Without a spawner, pool or controller the press has no effect.
void GamePlayPanel::SetNitroBoost(float boost) {
    const SpawnManager* spawner = SpawnManager::Instance.get();
    if (!spawner || !spawner->currentTruckPool) return;
    if (VehicleController* car = spawner->currentTruckPool->RCC.get()) car->boostInput = boost;
}

// --- cruise and gears -------------------------------------------------------------------------------------------

void GamePlayPanel::CruiseOff() {
    // Does nothing when cruise is already off, so BrakeDown can call it on each press without
    // sending an event or moving the picture.
    if (!cruiseActive) return;
    UI::CruiseEnabled.Call(false, defaultCruiseSpeed);
    cruiseActive = false;
    AdvancePicture(cruiseBtn);
}

// Cruise control never turns on towards a target of 0 or less: the truck would be held still or driven
// backwards by the cruise.
void GamePlayPanel::CruiseButton() {
    // Only switching on is blocked; cruise that is active while the target is stepped down to 0
    // can still be switched off here.
    if (!cruiseActive && defaultCruiseSpeed <= 0) return;
    UI::CruiseEnabled.Call(!cruiseActive, defaultCruiseSpeed);
    cruiseActive = !cruiseActive;
    AdvancePicture(cruiseBtn);
}

// Both steps are in km/h, the unit of the target, so the MPH step is a km/h amount as well.
void GamePlayPanel::CruiseUp() { CruiseStep(MphMode() ? kMphCruiseStep : 1); }
void GamePlayPanel::CruiseDown() { CruiseStep(-(MphMode() ? kMphCruiseStep : 1)); }

// The target stops at 0 on the way down; at 0 the step turns no cruise control on.
void GamePlayPanel::CruiseStep(float step) {
    // With a target of 0.5 and a step of -1 the sum is -0.5, which is raised to 0.
    defaultCruiseSpeed = std::max(0.f, defaultCruiseSpeed + step);
    if (cruiseSpeedText) cruiseSpeedText->setText(CruiseStepText(defaultCruiseSpeed, MphMode()));
    if (defaultCruiseSpeed > 0) UI::CruiseEnabled.Call(true, defaultCruiseSpeed);
}

std::string GamePlayPanel::CruiseStepText(float speedKmh, bool mph) {
    // In MPH the rounded value is whole, so NumberText prints it without decimals; a half goes to
    // the even neighbour, so 27.5 and 28.5 both read 28. In km/h the value is shown as it is.
    return NumberText(mph ? engine::Mathf::RoundHalfEven(speedKmh * kMphFactor) : speedKmh);
}

void GamePlayPanel::GearUp() { UI::GearUpDown.Call(1); }

void GamePlayPanel::GearDown() {
    // With cruise active, CruiseButton takes its off branch, so this ends cruise before the gear
    // changes.
    if (cruiseActive) CruiseButton();
    UI::GearUpDown.Call(-1);
}

void GamePlayPanel::ChangedGearStatus(float value) {
    engine::Log::Info("Gear value " + NumberText(value));
    // There are two outcomes: above 0.5 sends direction 0, while 0.5 or less sends -1 and ends
    // cruise.
    if (value > 0.5f) {
        UI::ChangeDirection.Call(0);
        return;
    }
    UI::ChangeDirection.Call(-1);
    CruiseOff();
}

// --- drawer and its sub-panels ----------------------------------------------------------------------------------

void GamePlayPanel::SettingsBottomPanel() {
    if (!secondaryPanel) return;
    // Interactable is what tells open from closed here. Closing the drawer closes the seat panel
    // too and resets the seat button's picture, so both start afresh next time. The dashboard's
    // settings button lands here as well.
    if (!secondaryPanel->interactable()) {
        PanelActivator::ActivePanel(secondaryPanel);
        return;
    }
    PanelActivator::DeActivePanel(secondaryPanel);
    PanelActivator::DeActivePanel(thirdyPanel);
    PictureBackToFirst(seatSettingsButton);
}

void GamePlayPanel::CloseSettingsBottomButton() {
    SettingsBottomPanel();
    AdvancePicture(repairPanelBtn);
}

void GamePlayPanel::SeatSettingsButton() {
    if (!Interactable(thirdyPanel)) {
        // The seat, air and light panels take turns: opening one by its button closes the other
        // two.
        PanelActivator::ActivePanel(thirdyPanel);
        PanelActivator::DeActivePanel(airPanel);
        PanelActivator::DeActivePanel(rgbCanvas);
    } else {
        PanelActivator::DeActivePanel(thirdyPanel);
    }
    AdvancePicture(seatSettingsButton);
}

void GamePlayPanel::SettingsSeatBottomPanel() {
    if (Interactable(thirdyPanel))
        PanelActivator::DeActivePanel(thirdyPanel);
    else
        PanelActivator::ActivePanel(thirdyPanel);
}

void GamePlayPanel::AirConditionButton() {
    // The picture state to leave: 0 when opening, 1 when closing. ChangeStatus runs only if the
    // picture is still in that state, so one that has already moved isn't flipped back.
    int target = 0;
    if (Interactable(airPanel)) {
        PanelActivator::DeActivePanel(airPanel);
        target = 1;
    } else {
        PanelActivator::ActivePanel(airPanel);
        PanelActivator::DeActivePanel(rgbCanvas);
        PanelActivator::DeActivePanel(thirdyPanel);
        PictureBackToFirst(seatSettingsButton);
    }
    if (ButtonImageSelector* picture = PicturesOf(airButton); picture && picture->currentStatus == target)
        picture->ChangeStatus();
    UI::AirCondition.Call();
}

void GamePlayPanel::RgbLightButton() {
    if (Interactable(rgbCanvas)) {
        PanelActivator::DeActivePanel(rgbCanvas);
        // Closing sends white with zero alpha, and opening sends lastRgbColor. This panel listens
        // to the same event through OnRgbLight, so both calls reach it too.
        UI::RGBLight.Call(engine::Color{1, 1, 1, 0});
        PictureBackToFirst(rgbLightButton);
        return;
    }
    PanelActivator::ActivePanel(rgbCanvas);
    PanelActivator::DeActivePanel(airPanel);
    PanelActivator::DeActivePanel(thirdyPanel);
    UI::RGBLight.Call(lastRgbColor);
    PictureBackToFirst(seatSettingsButton);
    if (ButtonImageSelector* picture = PicturesOf(rgbLightButton); picture && picture->currentStatus == 0)
        picture->ChangeStatus();
}

void GamePlayPanel::MirrorButton() {
    if (Interactable(rMirrorPanel)) {
        PanelActivator::DeActivePanel(rMirrorPanel);
        rMirrorPanel->gameObject().SetActive(false);
    } else if (rMirrorPanel) {
        rMirrorPanel->gameObject().SetActive(true);
        PanelActivator::ActivePanel(rMirrorPanel);
    }
    AdvancePicture(rMirrorPanelButton);
}

void GamePlayPanel::ChangedAntiCollisionStatus() { AdvancePicture(assistanceButton); }

void GamePlayPanel::ChangedTowerServiceStatus() { PanelActivator::ActivePopUpWithEffect(towTravelPopUpPanel, 0.4f, 0); }

void GamePlayPanel::HideAllPanel() {
    PanelActivator::DeActivePanel(secondaryPanel);
    PanelActivator::DeActivePanel(thirdyPanel);
    PanelActivator::DeActivePanel(emergencyPanel);
    PictureBackToFirst(seatSettingsButton);
}

// --- radio ------------------------------------------------------------------------------------------------------

void GamePlayPanel::RadioOpenClose() {
    if (!radioPanel) return;
    // Judges by opacity, so a panel still part of the way through a fade counts as open and is
    // closed.
    if (radioPanel->opacity() != 0)
        PanelActivator::DeActivePanel(radioPanel);
    else
        PanelActivator::ActivePanel(radioPanel);
}

void GamePlayPanel::RadioPlayPause() {
    // The endless scroll is built once, on the first press, and the flag keeps later presses from
    // stacking a second one on it. It is linked to the face's object.
    if (!moved && inheritRadioPanel) {
        moved = true;
        engine::Transform* face = &inheritRadioPanel->transform();
        engine::Sequence scroll = engine::Sequence::Create();
        scroll.Append(engine::Tween::MoveLocal(face, engine::Vector3{-kRadioScrollEdge, 0, 0}, kRadioScrollSeconds));
        scroll.Append(engine::Tween::MoveLocal(face, engine::Vector3{kRadioScrollEdge, 0, 0}, 0));
        scroll.SetLoops(-1).SetLink(&inheritRadioPanel->gameObject());
    }
    if (Interactable(inheritRadioPanel)) {
        PanelActivator::ActivePanel(inheritDeActiveRadioPanel);
        PanelActivator::DeActivePanel(inheritRadioPanel);
    } else {
        PanelActivator::DeActivePanel(inheritDeActiveRadioPanel);
        PanelActivator::ActivePanel(inheritRadioPanel);
    }
    AdvancePicture(startRadioBtn);
    // Flipped before the call, so the event carries the new state: true when the radio is to play.
    _radioPlayState = !_radioPlayState;
    UI::PlayPauseRadio.Call(_radioPlayState);
}

void GamePlayPanel::RadioNextChannel() {
    if (!_radioPlayState) return;
    UI::PlayPauseRadio.Call(false);
    UI::NextSongRadio.Call();
}

void GamePlayPanel::RadioVolumeButton() {
    if (isRadioVolumePanelActived) {
        PanelActivator::ActivePanel(radioInfoPanel);
        PanelActivator::DeActivePanel(radioVolumeSliderPanel);
    } else {
        PanelActivator::DeActivePanel(radioInfoPanel);
        PanelActivator::ActivePanel(radioVolumeSliderPanel);
    }
    isRadioVolumePanelActived = !isRadioVolumePanelActived;
}

// The HUD's radio volume is the sound settings' traffic field and the music source (not saved here).
void GamePlayPanel::RadioVolumeChanged(float value) {
    if (PlayFabManager* backend = PlayFabManager::Instance.get(); backend && backend->pfSettings.soundSettings)
        backend->pfSettings.soundSettings->TrafficSound = value;
    if (SoundManager* sound = SoundManager::Instance.get(); sound && sound->musicAudioSource)
        sound->musicAudioSource->setVolume(value);
    if (radioVolumeButton)
        if (auto* selector = radioVolumeButton->gameObject().Get<ButtonObjectSelector>()) selector->setEnabled(value > 0);
    // At 0 the mute icon shows and above 0 the normal one, so the two are never on together.
    if (radioVolumeMute) radioVolumeMute->gameObject().SetActive(value <= 0);
    if (radioVolumePassive) radioVolumePassive->gameObject().SetActive(value > 0);
}

void GamePlayPanel::StopRadio() {
    PanelActivator::ActivePanel(inheritDeActiveRadioPanel);
    PanelActivator::DeActivePanel(inheritRadioPanel);
}

void GamePlayPanel::OnCurrentRadioSong(Nested::SoundManager::RadioSongs& song, engine::AudioSource*) {
    if (radioChannel) radioChannel->setText(song.channel);
    if (radioSong) radioSong->setText(song.songs);
}

// --- air suspension ---------------------------------------------------------------------------------------------

float GamePlayPanel::AirNeedleAngle(int value) {
    // Clamped so the needle stays within its half circle: the lowest value gives 90 degrees, the
    // middle of the range 0 and the highest -90. A value a quarter of the way up gives 90 - 0.25 *
    // 180 = 45. The cast to float comes before the division, so the fraction isn't cut to 0.
    const int clamped = std::clamp(value, kMinAirValue, kMaxAirValue);
    return engine::Mathf::Lerp(90, -90, static_cast<float>(clamped - kMinAirValue) / (kMaxAirValue - kMinAirValue));
}

void GamePlayPanel::AirUp() {
    currentAirValue = std::min(kMaxAirValue, currentAirValue + 1);
    ShowAirValue();
}

void GamePlayPanel::AirDown() {
    currentAirValue = std::max(kMinAirValue, currentAirValue - 1);
    ShowAirValue();
}

void GamePlayPanel::ShowAirValue() {
    if (AirValueText) AirValueText->setText(std::to_string(currentAirValue));
    if (AirAngleTransform)
        engine::Tween::RotateLocalZ(&AirAngleTransform->transform(), AirNeedleAngle(currentAirValue), 1)
            .SetEase(engine::Ease::OutQuad);
}

// --- camera hints, restart fade, drift, emergency -------------------------------------------------------------

void GamePlayPanel::BlinkHint(const engine::Ref<engine::PanelGroup>& group) {
    // The group must be set, which OnChangedCamera checks first. The hint fades in for 1 second,
    // waits 1 and fades out for 1, so it is gone after about 3 seconds.
    engine::PanelGroup* target = group.get();
    const auto get = [target] { return target->opacity(); };
    const auto set = [target](float value) { target->setOpacity(value); };
    engine::Tween::Fade(target, get, set, 1, 1).OnComplete([target, get, set] {
        engine::Tween::Fade(target, get, set, 0, 1).SetDelay(1);
    });
}

void GamePlayPanel::OnChangedCamera() {
    const CameraManager* cameras = CameraManager::Instance.get();
    const JovCameraTypeGame mode = cameras ? cameras->ActiveCameraTypeGame() : JovCameraTypeGame::TPS;
    if (insideJoystick) {
        if (mode == JovCameraTypeGame::Inside) {
            // The look-around area stays touchable while it fades out again.
            insideJoystick->setInteractable(true);
            insideJoystick->setBlocksInput(true);
            BlinkHint(insideJoystick);
        } else {
            PanelActivator::DeActivePanel(insideJoystick);
        }
    }
    if (orbitImg) {
        if (mode == JovCameraTypeGame::Orbit)
            BlinkHint(orbitImg);
        else
            PanelActivator::DeActivePanel(orbitImg);
    }
}

void GamePlayPanel::OnChangedCurrentGear(int gear) {
    if (manualGearText) manualGearText->setText(std::to_string(gear));
}

void GamePlayPanel::RestartFade() {
    if (!restartFade) return;
    engine::PanelGroup* fade = restartFade.get();
    // The 1.2 seconds cover the whole run below: 0.5 to black, 0.2 held, 0.5 back. The object then
    // goes off, so the clear cover no longer lies over the screen.
    StartRoutine(DeactivateAfter(restartFade, 1.2f));
    // Made clear before the object comes on, so no leftover opacity flashes up.
    fade->setOpacity(0);
    if (auto* image = fade->gameObject().Get<engine::Image>()) image->setColor(engine::Color::black());
    fade->gameObject().SetActive(true);
    const auto get = [fade] { return fade->opacity(); };
    const auto set = [fade](float value) { fade->setOpacity(value); };
    engine::Tween::Fade(fade, get, set, 1, 0.5f).OnComplete([fade, get, set] {
        engine::Tween::DelayedCall(0.2f, [fade, get, set] { engine::Tween::Fade(fade, get, set, 0, 0.5f); }, true)
            .SetLink(&fade->gameObject());
    });
}

void GamePlayPanel::SetSmokeTint(engine::Color color) {
    if (smokeParticleMaterial) smokeParticleMaterial->SetColor(kSmokeTint, color);
}

void GamePlayPanel::DriftButton() {
    // Holds the mode before the press, so the labels and the smoke colour below are set for the
    // opposite one; the static flag itself changes last.
    const bool drift = GameManager::driftMode;
    if (gripTextObject) gripTextObject->SetActive(drift);
    if (driftTextObject) driftTextObject->SetActive(!drift);
    SetSmokeTint(drift ? driftOffColor : driftOnColor);
    GameManager::driftMode = !drift;
}

void GamePlayPanel::OnAssistantActivated() {
    // The flag means the panel is ready to show: showing it clears the flag and HideEmergency sets
    // it again. Further events in between leave the panel as it is but still ask for a hide 5
    // seconds on.
    if (assistanActivated && emergencyPanel) {
        emergencyPanel->setOpacity(1);
        assistanActivated = false;
    }
    engine::TimedCalls::CallLater(this, kHideEmergency, 5);
}

void GamePlayPanel::HideEmergency() {
    PanelActivator::DeActivePanel(emergencyPanel);
    assistanActivated = true;
}

// Both the start and the end of a rest close the pop-up, so one handler serves the two events.
void GamePlayPanel::OnRestChanged() { PanelActivator::DeActivePanelWithFade(restPopUpPanel, 0.5f, 0); }

// --- pause, reset, camera --------------------------------------------------------------------------------------

void GamePlayPanel::PauseButton() {
    // The pause panel comes on before PauseGame, and it is this panel that OnFrame looks at to
    // ignore further Escape presses. Without the manager the event is still raised.
    UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get();
    if (ui && ui->PausePanel) ui->PausePanel->gameObject().SetActive(true);
    if (ui) ui->PauseGame();
    UI::PauseGame.Call();
}

void GamePlayPanel::ResetButton() {
    if (UIManagerGamePlay* ui = UIManagerGamePlay::Instance.get()) ui->ResetCarButton();
}

void GamePlayPanel::CameraChange() { UI::ChangeCamera.Call(); }

}  // namespace Jov
