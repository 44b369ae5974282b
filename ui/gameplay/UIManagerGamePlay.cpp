/*
 * Runs the gameplay HUD: it switches panels, refreshes the driving readouts each frame and turns
 * events from the game and the UI into panel, camera and truck changes. OnCreated publishes the
 * instance and loads the sensitivities, OnStarted sets up the drive, and the event hooks last from
 * OnEnabled to OnDisabled. The fading switch works through activeCanvasGroup, the group it fades
 * out next; code that shows a panel directly leaves that field alone unless it sets it itself.
 * Longer sequences are chains of fade completions, which test their reference to the manager
 * before using it, since it may be gone by then.
 */
#include "ui/gameplay/UIManagerGamePlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "gameplay/HitchhikerController.h"
#include "core/managers/GameManager.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/math/Vector2Int.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/MediationManager.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "models/settings/DisplaySettings.h"
#include "models/settings/GeneralSettings.h"
#include "platform/postfx/Blur.h"
#include "platform/postfx/PostEffect.h"
#include "platform/sky/Sky.h"
#include "platform/vehicle/ChaseCamera.h"
#include "presentation/CameraManager.h"
#include "presentation/EnvironmentManagerGame.h"
#include "truck/CarCollision.h"
#include "truck/CarInputListener.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManagerErrorInfo.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/framework/ScreenParts.h"
#include "world/SpawnGameplayHelper.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using namespace screen_parts;

// A stored 0 counts as missing; either way the default is stored, so the pause settings page finds it.
float SensitivityPreference(const char* key, float fallback) {
    // Reading with a fallback of 0 sends an absent key to the same test as a stored 0.
    float value = engine::Prefs::GetFloat(key, 0.f);
    if (value == 0.f) {
        value = fallback;
        engine::Prefs::SetFloat(key, value);
    }
    return value;
}

// Looked up at each use and null when the camera manager, its main camera or the effect is
// missing, so callers test the result.
platform::postfx::PostEffect* MainCameraPostEffect() {
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    return camera ? camera->gameObject().Get<platform::postfx::PostEffect>() : nullptr;
}

// The engine speeds where the gear triangle turns green, and red.
constexpr float kShiftSoonRpm = 4000;
constexpr float kShiftNowRpm = 5000;
// How far the gear arrow moves along x from no revs to the engine's maximum; half the maximum puts
// it at 500.
constexpr float kGearArrowTravel = 1000;
constexpr float kReviewWaitSeconds = 2;
constexpr float kGamePlayStartedSeconds = 5;
constexpr double kSaveCarPositionFirstSeconds = 2;
constexpr double kSaveCarPositionEverySeconds = 5;
constexpr float kFuelCoverInSeconds = 1;
constexpr float kPauseFadeSeconds = 0.5f;
constexpr float kButtonSizeMin = 0.5f;
constexpr float kButtonSizeMax = 1;
// The crossing: the ferry screen comes in after 0.5 s over 1 s, holds 6 s, goes out over 2 s twice.
constexpr float kRoroDelaySeconds = 0.5f;
constexpr float kRoroInSeconds = 1;
constexpr float kRoroHoldSeconds = 6;
constexpr float kRoroOutSeconds = 2;
// The HUD's start look: full contrast, bloom, a little less colour.
constexpr float kGameContrast = 1;
constexpr float kGameSaturation = 0.85f;

}  // namespace

// The minutes are rounded, so they can come out as 60 and have to be carried into the hour. For
// 23.995 the fraction gives 59.7, rounded to 60; the carry makes the hour 24, which wraps to 0,
// and the text is 00:00.
std::string UIManagerGamePlay::ClockText(float hourOfDay) {
    // Floor rather than truncation keeps the fraction from being negative: -0.5 splits into -1 and
    // 0.5, which is 30 minutes.
    const double whole = std::floor(hourOfDay);
    int hours = static_cast<int>(whole);
    // Round to nearest, ties to even: the default rounding mode.
    int minutes = static_cast<int>(std::nearbyint((static_cast<double>(hourOfDay) - whole) * 60.0));
    if (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    hours %= 24;
    // The remainder keeps the sign in C++, so an hour of -1 is still -1 after the line above and
    // becomes 23 here; -0.5 therefore reads 23:30.
    if (hours < 0) hours += 24;
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return text;
}

void UIManagerGamePlay::OnCreated() {
    Instance = this;
    tiltSensitivity = SensitivityPreference(kTiltSensitivityKey, kDefaultTiltSensitivity);
    arrowSensitivity = SensitivityPreference(kArrowSensitivityKey, kDefaultArrowSensitivity);
    steeringWheelSensitivity = SensitivityPreference(kSteeringWheelSensitivityKey, kDefaultSteeringWheelSensitivity);
    // Done at creation, so the names are known before OnStarted asks for a repeating call by name.
    RegisterNamedOperations();
}

// The strings are the keys by which timed calls find these methods; a renamed key must also change
// where it is used, as SaveCarPosition is in OnStarted.
void UIManagerGamePlay::RegisterNamedOperations() {
    engine::TimedCalls::Register<UIManagerGamePlay>("EnterNoGravityZone", &UIManagerGamePlay::EnterNoGravityZone);
    engine::TimedCalls::Register<UIManagerGamePlay>("ExitNoGravityZone", &UIManagerGamePlay::ExitNoGravityZone);
    engine::TimedCalls::Register<UIManagerGamePlay>("SaveCarPosition", &UIManagerGamePlay::SaveCarPosition);
}

// Without a backend the answer is no, so the ads run and the VIP blocks stay.
bool UIManagerGamePlay::OwnsProPack() const {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend && !backend->pfInventory.inventoryProPackList.empty();
}

void UIManagerGamePlay::OnStarted() {
    DisableVipBlocks();
    CanUseApplicationFocus = true;
    // The call below comes five seconds later, so the callback tests this reference before it
    // touches the manager.
    const engine::Ref<UIManagerGamePlay> self(this);
    engine::Tween::DelayedCall(
        kGamePlayStartedSeconds,
        [self] {
            if (self) self->IsGamePlayStarted = true;
        },
        true);
    PlayFabManager* backend = PlayFabManager::Instance.get();
    // Only a profile that was read goes back: an empty one would overwrite the player's.
    if (backend && backend->pfProfile.profileGame) backend->pfProfile.UpdateGameProfile(gameObject().name());
    engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
    // Kept before any resizing. UpdateDisplaySettings divides this first size each time, so
    // repeated changes do not build on one another.
    if (rootCanvas) tempCanvasResolution = rootCanvas->referenceSize();
    HideAllPanel();
    PanelActivator::ActivePanel(GamePlayPanel);
    if (auto* effect = MainCameraPostEffect()) {
        effect->contrast = kGameContrast;
        effect->bloom = true;
        effect->saturation = kGameSaturation;
    }
    // The full map's registries outlive the scene: a new drive starts them afresh on the gameplay minimap.
    MapPanel::mapObjectsInstantiated = false;
    MapPanel::otherCitiesInstantiated = false;
    MapPanel::fastTravelIconsInstantiated = false;
    MapPanel::jovMiniMapCameraType = JovMiniMapCameraType::MiniMapGamePlay;
    MapPanel::ClearMap();
    if (SpawnManager::Instance) SpawnManager::Instance->spawnGameplayHelper->InstantiateGameplayCarCall();
    Events::JovScene::SceneGridLoadCompleted.Call(engine::Vector2Int{0, 0});
    EventStarter();
    const bool mph = backend && backend->pfSettings.generalSettings &&
                     backend->pfSettings.generalSettings->SpeedUnit == M::SpeedUnit::MPH;
    // The label and the multiplier are chosen together so that the readout fits its unit: a speed
    // of 100 shows as 100 with KMH and as about 62 with MPH. With no backend or no general
    // settings it is KMH.
    currentUnitName = mph ? "MPH" : "KMH";
    mileMultiplier = mph ? kMilesPerKilometre : 1.f;
    if (speedUnitText) speedUnitText->setText(currentUnitName);
    engine::TimedCalls::CallRepeating(this, "SaveCarPosition", kSaveCarPositionFirstSeconds,
                                      kSaveCarPositionEverySeconds);
    if (auto* effect = MainCameraPostEffect()) effect->depthOfField = false;
    // The chase state is cleared at the start, so a drive begins with no police after the player.
    policeChase = false;
    policeLevel = 0;
    policeCarChasingCount = 0;
    policeCanDestroy = false;
    if (backend && backend->pfProfile.profileGame && backend->pfProfile.profileGame->playerPrefsData) {
        const M::PlayerPrefsData& records = *backend->pfProfile.profileGame->playerPrefsData;
        bestJumpScore = records.BestJump;
        bestDriftScore = records.BestDrift;
        // Only the manager's copy is held within the limits; the profile's own value is not
        // changed. Without a profile the record starts at the lower limit.
        speedRecord = std::clamp(records.SpeedRecord, kSpeedRecordMin, kSpeedRecordMax);
    } else {
        speedRecord = kSpeedRecordMin;
    }
    StartRoutine(WaitRateUsPanelRoutine());
    // The loading cover goes last, when the panels, units and records above have been set, so the
    // player does not see them change.
    if (UIManagerErrorInfo::Instance) {
        UIManagerErrorInfo::Instance->CloseLoadingPanel();
        UIManagerErrorInfo::Instance->CloseFadePanel();
    }
}

void UIManagerGamePlay::OnEnabled() {
    namespace UI = Events::UIGamePlay;
    namespace GP = Events::GamePlay;
    _hooks.Add(UI::UpdateDisplaySettings, {this, &UIManagerGamePlay::UpdateDisplaySettings});
    _hooks.Add(UI::ShowGamePlayPanel, {this, &UIManagerGamePlay::OnShowGamePlayPanel});
    _hooks.Add(UI::ResumeGame, {this, &UIManagerGamePlay::ResumeGame});
    _hooks.Add(UI::ShowErrorBackToGame, {this, &UIManagerGamePlay::OnShowErrorBackToGame});
    _hooks.Add(GP::EnteredMarket, {this, &UIManagerGamePlay::OnEnteredMarket});
    _hooks.Add(GP::EnteredTruck, {this, &UIManagerGamePlay::OnEnteredTruck});
    _hooks.Add(GP::ExitedTruck, {this, &UIManagerGamePlay::OnExitedTruck});
    _hooks.Add(GP::FloorTriggerReset, {this, &UIManagerGamePlay::OnShowGamePlayPanel});
    _hooks.Add(GP::FuelArea, {this, &UIManagerGamePlay::OnFuelArea});
    _hooks.Add(GP::FuelLoad, {this, &UIManagerGamePlay::OnFuelLoad});
    _hooks.Add(GP::FuelLoadBreak, {this, &UIManagerGamePlay::OnFuelLoadBreak});
    _hooks.Add(GP::RedLightViolation, {this, &UIManagerGamePlay::OnViolation});
    _hooks.Add(GP::PoliceCarViolation, {this, &UIManagerGamePlay::OnPoliceCarViolation});
    _hooks.Add(GP::EnteredCity, {this, &UIManagerGamePlay::ShowWelcomeCityPanel});
    _hooks.Add(GP::ExitedRest, {this, &UIManagerGamePlay::OnExitedRest});
    _hooks.Add(GP::StartedRest, {this, &UIManagerGamePlay::OnStartedRest});
    _hooks.Add(GP::ExitedToilet, {this, &UIManagerGamePlay::OnExitedToilet});
    _hooks.Add(GP::StartedToilet, {this, &UIManagerGamePlay::OnStartedToilet});
    _hooks.Add(UI::ShowMiniMapPanel, {this, &UIManagerGamePlay::OnShowMiniMapPanel});
    // The truck's stop hint and the ferry reach the manager through the bus too. The HUD's pause entry calls
    // PauseGame itself; its pause event is the pause menu's, so handling it here would hold the truck twice.
    _hooks.Add(UI::StopPanelOpener, {this, &UIManagerGamePlay::OnStopPanelOpener});
    _hooks.Add(GP::RoroShipEnterInside, {this, &UIManagerGamePlay::RoroShipEnterInside});
    _hooks.Add(GP::RoroShipStartRoute, {this, &UIManagerGamePlay::RoroShipStartRoute});
    _hooks.Add(GP::RoroShipClosePanel, {this, &UIManagerGamePlay::RoroShipClosePanel});
    _familyHooks.AddLinked(this, Events::JovScene::SceneLoadStarted, [this] { OnSceneLoadStarted(); });
    AddFreeRoamEvents();
}

void UIManagerGamePlay::OnDisabled() {
    namespace UI = Events::UIGamePlay;
    namespace GP = Events::GamePlay;
    // The hooks go before the scores are settled, so no event hooked through them can reach the
    // manager once settling has begun.
    _hooks.RemoveAll();
    completionHooks.RemoveAll();
    _familyHooks.RemoveAll();
    SettleScores();
    SettleFreeRoam();
}

// One drive can be settled at the scene load, on disabling and again here, so SettleFreeRoam has
// to bear being called more than once.
void UIManagerGamePlay::OnDestroyed() { SettleFreeRoam(); }

// The drive ends here: nothing picked up is lost and the next scene falls as it should.
void UIManagerGamePlay::OnSceneLoadStarted() {
    SettleScores();
    SettleFreeRoam();
}

// ---- every frame ----

void UIManagerGamePlay::OnFrame() {
    gameplayAdTime += static_cast<float>(engine::Time::frameDelta());
    if (gameplayAdTime > kInterstitialEverySeconds) {
        StartRoutine(ShowGameplayInterstitial());
        // Set back when the routine starts, not when it ends, so the following frames do not start
        // a second one. The interval thus includes the countdown itself.
        gameplayAdTime = 0;
    }
    SprintRaceClockStep();
    SpeedRecordStep();
    ClockStep();
    DrivingReadoutsStep();
    PoliceChaseStep();
    ScoringStep();
    WrongWayStep();
}

void UIManagerGamePlay::ClockStep() {
    const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get();
    // The clock text is left as it was until the environment, its sky and the label are all there.
    if (!environment || !environment->skyMain || !clockText) return;
    clockText->setText(ClockText(environment->skyMain->Cycle.Hour));
}

void UIManagerGamePlay::DrivingReadoutsStep() {
    const GameManager* game = GameManager::Instance.get();
    const SpawnManager* spawner = SpawnManager::Instance.get();
    // The figures below come from the spawner's current truck; the game manager's controller only
    // has to exist.
    if (!game || !game->rccController || !spawner || !spawner->currentTruckPool || !spawner->currentTruckPool->RCC)
        return;
    const VehicleController& truck = *spawner->currentTruckPool->RCC;
    if (speedLabel) speedLabel->setText(std::to_string(std::lround(truck.speed * mileMultiplier)));
    // currentGear counts from 0, so 0 is shown as 1. A direction other than 1 is shown as R,
    // whatever the gear.
    if (gearLabel) gearLabel->setText(truck.direction == 1 ? std::to_string(truck.currentGear + 1) : "R");
    // A maximum of 0 or less gives 0 instead of a division by it. At 3000 of 6000 the ratio is
    // 0.5: the bar is half full and the arrow stands at x = 500.
    const float ratio = truck.maxEngineRPM > 0 ? truck.engineRPM / truck.maxEngineRPM : 0.f;
    if (gearBar) gearBar->setFill(ratio);
    if (gearArrow) gearArrow->setLocalPosition(engine::Vector3{ratio * kGearArrowTravel, 0, 0});
    if (gearTriangle) {
        const float rpm = truck.engineRPM;
        if (rpm > kShiftSoonRpm && rpm < kShiftNowRpm) gearTriangle->setColor(engine::Color::green());
        else if (rpm > kShiftNowRpm) gearTriangle->setColor(engine::Color::red());
        else if (rpm < kShiftSoonRpm) gearTriangle->setColor(engine::Color::white());
    }
}

engine::Routine UIManagerGamePlay::ShowGameplayInterstitial() {
    // Tested at each run rather than once at the start, so a pack that turns up in the inventory
    // during the drive stops the next ad.
    if (OwnsProPack()) {
        SetActive(gameplayAdTimerParent, false);
        co_return;
    }
    SetActive(gameplayAdTimerParent, true);
    for (const char* count : {"3", "2", "1"}) {
        if (gameplayAdTimerText) gameplayAdTimerText->setText(count);
        co_await engine::Wait::GameSeconds(kCountdownStepSeconds);
    }
    // The ad is asked for only after the whole countdown; with no mediation manager the countdown
    // still plays and then goes away.
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
    if (gameplayAdTimerText) gameplayAdTimerText->setText("0");
    co_await engine::Wait::GameSeconds(1);
    SetActive(gameplayAdTimerParent, false);
}

engine::Routine UIManagerGamePlay::WaitRateUsPanelRoutine() {
    co_await engine::Wait::GameSeconds(kReviewWaitSeconds);
    if (engine::Prefs::GetInt(kRateUsKey, 0) != 0) co_return;
    // Marked before the review is asked for, so later drives stop at the test above whatever the
    // player does with the request.
    engine::Prefs::SetInt(kRateUsKey, 1);
    Events::UIGamePlay::ShowAppReview.Call();
}

// ---- the panel switch ----

void UIManagerGamePlay::ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group) {
    // The two fades run one after the other. The new group is recorded and faded in only when the
    // old one has finished, so activeCanvasGroup still names the outgoing group during the first
    // half.
    const engine::Ref<UIManagerGamePlay> self(this);
    PanelActivator::DeActivePanelWithFade(activeCanvasGroup, kSwitchFadeSeconds, 0, [self, group] {
        if (!self) return;
        self->activeCanvasGroup = group;
        PanelActivator::ActivePanelWithFade(group, kSwitchFadeSeconds, 0);
    });
}

void UIManagerGamePlay::ShowPanelWithoutFade(const engine::Ref<engine::PanelGroup>& group) {
    // Only the fuel screen is swapped at once; any other group goes through the fading switch. The
    // null test comes first because an empty group would equal an empty FuelLoadPanel and so pass
    // for the fuel screen.
    if (!group || group != FuelLoadPanel) {
        ShowPanelWithFade(group);
        return;
    }
    PanelActivator::DeActivePanel(activeCanvasGroup);
    activeCanvasGroup = group;
    PanelActivator::ActivePanel(group);
}

void UIManagerGamePlay::HidePanelWithFade(std::function<void()> callback) {
    // The hidden group stays in activeCanvasGroup, here and in HidePanelWithoutFade, so the next
    // switch starts from it.
    PanelActivator::DeActivePanelWithFade(activeCanvasGroup, kSwitchFadeSeconds, 0, std::move(callback));
}

void UIManagerGamePlay::HidePanelWithoutFade(std::function<void()> callback) {
    PanelActivator::DeActivePanel(activeCanvasGroup);
    // Runs before this method returns, whereas the fading version hands its callback to the fade.
    if (callback) callback();
}

void UIManagerGamePlay::HideAllPanel() {
    // A fixed list, not every panel: FastTravelPanel, ViolationPanel, ToiletPanel and MiniMapPanel
    // are not in it. A new panel that should go away with the others has to be added here.
    // activeCanvasGroup is not changed.
    for (const auto* group : {&CharacterMovePanel, &GamePlayPanel, &FuelLoadPanel, &MarketPanel, &PausePanel,
                              &MissionCompletePanel, &MapPanelCanvas, &RestPanel, &RoroPanel, &WelcomeCityPanel,
                              &TravelDeliveryPanel})
        PanelActivator::DeActivePanel(*group);
}

void UIManagerGamePlay::ShowTravelDeliveryPanel() { ShowPanelWithFade(TravelDeliveryPanel); }
void UIManagerGamePlay::ShowPausePanel() { ShowPanelWithFade(PausePanel); }
void UIManagerGamePlay::ShowFastTravelPanel() { ShowPanelWithFade(FastTravelPanel); }

void UIManagerGamePlay::ChangeMiniMapPanelState(bool show) {
    // The minimap fades by itself, outside the panel switch, so activeCanvasGroup keeps naming the
    // main panel.
    if (show) PanelActivator::ActivePanelWithFade(MiniMapPanel, kSwitchFadeSeconds, 0);
    else PanelActivator::DeActivePanelWithFade(MiniMapPanel, kSwitchFadeSeconds, 0);
}

// ---- pause ----

void UIManagerGamePlay::PauseGame() {
    if (PausePanel) {
        GroupFade::To(PausePanel, 1, kPauseFadeSeconds);
        PausePanel->gameObject().SetActive(true);
    }
    SetActive(gameplayParent, false);
    PanelActivator::ActivePanel(PausePanel);
    if (GameplayManager::Instance) GameplayManager::Instance->FreezeTruck();
    const bool online = GameManager::Instance && GameManager::Instance->onlineMode;
    // Time stops only offline and while the leave-event button is showing. In other cases the
    // truck is frozen but the world runs on.
    if (!online && leaveEventButton && leaveEventButton->activeInHierarchy()) engine::Time::setTimeScale(0);
}

void UIManagerGamePlay::SetMainCameraBlur(bool on) {
    engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
    if (auto* blur = camera ? camera->gameObject().Get<platform::postfx::Blur>() : nullptr) blur->setEnabled(on);
}

void UIManagerGamePlay::ResumeGame() {
    SetMainCameraBlur(false);
    SetActive(gameplayParent, true);
    if (PausePanel) PausePanel->gameObject().SetActive(false);
    // Set without asking whether the pause stopped the time, so the scale is 1 after a resume
    // whatever it was before.
    engine::Time::setTimeScale(1);
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
}

// ---- screens and HUD parts ----

void UIManagerGamePlay::DisableVipBlocks() {
    if (!OwnsProPack()) return;
    for (const auto& block : vipBlocks) SetActive(block, false);
}

void UIManagerGamePlay::UpdateDisplaySettings() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!rootCanvas || !backend || !backend->pfSettings.displaySettings ||
        !backend->pfSettings.displaySettings->generalSettings)
        return;
    // The limits keep the divisor between 0.5 and 1, so a stored 0 cannot divide by zero. With a
    // first size of 1920 by 1080, a button size of 0.5 sets 3840 by 2160 and 1 sets the first size
    // again.
    const float size =
        std::clamp(backend->pfSettings.displaySettings->generalSettings->ButtonSize, kButtonSizeMin, kButtonSizeMax);
    rootCanvas->setReferenceSize(engine::Vector2{tempCanvasResolution.x / size, tempCanvasResolution.y / size});
}

void UIManagerGamePlay::EnableDisableButtonsOtherCar(bool enabled) {
    for (const auto& object : buttonsToDisableOtherCars)
        if (auto* button = object ? object->Get<engine::Button>() : nullptr) button->setInteractable(enabled);
}

void UIManagerGamePlay::OpenHitchHikerPanel(const engine::Ref<HitchhikerController>& hitchhiker) {
    // The click of an earlier offer is dropped first; otherwise one press would also pick up the
    // hitchhiker offered before.
    _pickUpAction.RemoveAll();
    PanelActivator::ActivePanel(hitchHikerPanel);
    const engine::Ref<UIManagerGamePlay> self(this);
    const engine::Ref<HitchhikerController> rider = hitchhiker;
    _pickUpAction.Click(pickUpHitchhikerButton, [self, rider] {
        if (self) self->PickUpHitchHiker(rider);
    });
}

void UIManagerGamePlay::PickUpHitchHiker(const engine::Ref<HitchhikerController>& hitchhiker) {
    // Recorded here so that DropOffHitchHiker finds the same rider later.
    if (GameplayManager::Instance) GameplayManager::Instance->currentHitchHiker = hitchhiker;
    if (hitchhiker) hitchhiker->ChangeState(HitchhikerController::CharacterState::walk);
    // The argument can be the very reference held by this click, so its uses stand before the
    // removal and none may be added after it.
    _pickUpAction.RemoveAll();
    PanelActivator::DeActivePanel(hitchHikerPanel);
    if (dropOffHitchhikerButton) dropOffHitchhikerButton->gameObject().SetActive(true);
}

void UIManagerGamePlay::DropOffHitchHiker() {
    if (GameplayManager::Instance) {
        // A copy of its own, so the rider stays at hand while its state changes, even if that
        // alters the manager's field.
        const engine::Ref<HitchhikerController> rider = GameplayManager::Instance->currentHitchHiker;
        if (rider) rider->ChangeState(HitchhikerController::CharacterState::exitCar);
        GameplayManager::Instance->currentHitchHiker = nullptr;
    }
    // Outside the test, so the button goes away even when there is no gameplay manager or no
    // rider.
    CloseDropOffHitchHikerButton();
}

void UIManagerGamePlay::DeactiveHitchHikerPanel() { PanelActivator::DeActivePanel(hitchHikerPanel); }

void UIManagerGamePlay::CloseDropOffHitchHikerButton() {
    if (dropOffHitchhikerButton) dropOffHitchhikerButton->gameObject().SetActive(false);
}

void UIManagerGamePlay::SetActiveCharacterCanvas(bool show) {
    if (show) PanelActivator::ActivePanel(characterCanvas);
    else PanelActivator::DeActivePanel(characterCanvas);
}

void UIManagerGamePlay::SetActiveCharacterActionButton(bool show) { SetActive(characterActionButton, show); }
void UIManagerGamePlay::SetActiveGunShopPanel(bool show) { SetActive(GunShopPanel, show); }
void UIManagerGamePlay::ShowVipPanel() { SetActive(vipPanel, true); }
void UIManagerGamePlay::CloseVipPanel() { SetActive(vipPanel, false); }
void UIManagerGamePlay::CloseRemoveAdsPanel() { SetActive(removeAdsPanel, false); }

void UIManagerGamePlay::OnStopPanelOpener(bool show) {
    if (show) PanelActivator::ActivePanel(stopPanel);
    else PanelActivator::DeActivePanel(stopPanel);
}

// ---- getting in and out ----

void UIManagerGamePlay::GetInOutFade(std::function<void()> atCovered) {
    if (!getInOutFade) {
        // With no cover in the scene the change is made at once, so callers can count on it
        // without a fade.
        if (atCovered) atCovered();
        return;
    }
    getInOutFade->gameObject().SetActive(true);
    const engine::Ref<UIManagerGamePlay> self(this);
    // The cover fades in, atCovered makes its change behind it, and the cover fades out and is
    // switched off. If the manager is gone when the cover is full, neither the change nor the
    // fade-out follows.
    GroupFade::To(getInOutFade, 1, kGetInOutFadeSeconds).OnComplete([self, atCovered = std::move(atCovered)] {
        if (!self) return;
        if (atCovered) atCovered();
        // Held by its own reference, so the last step can switch the cover off without the
        // manager.
        const engine::Ref<engine::PanelGroup> cover = self->getInOutFade;
        GroupFade::To(cover, 0, kGetInOutFadeSeconds).OnComplete([cover] {
            if (cover) cover->gameObject().SetActive(false);
        });
    });
}

void UIManagerGamePlay::SetEnterCarMarkers(bool shown) {
    for (engine::GameObject* marker : engine::World::FindAllTagged("enterCar"))
        if (marker->ChildCount() > 0) marker->Child(0)->SetActive(shown);
}

void UIManagerGamePlay::SetTruckControlsEnabled(engine::GameObject* truck, bool enabled) {
    // Null is accepted because OnExitedTruck passes the remembered truck, which can be empty.
    if (!truck) return;
    if (auto* listener = truck->Get<CarInputListener>()) listener->setEnabled(enabled);
    if (auto* hub = truck->Get<CarCollision>()) hub->setEnabled(enabled);
}

void UIManagerGamePlay::OnEnteredTruck() {
    const engine::Ref<UIManagerGamePlay> self(this);
    GetInOutFade([self] {
        if (self) self->ShowPanelWithFade(self->GamePlayPanel);
    });
    // From here on nothing waits for the cover: the camera, controls and engine are set in this
    // same call, and only the panel switch is left to the fade.
    engine::GameObject* truck = GameManager::Instance ? GameManager::Instance->carToEnter.get() : nullptr;
    if (truck) {
        engine::Camera* camera = CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr;
        if (auto* chase = camera ? camera->gameObject().Get<platform::vehicle::ChaseCamera>() : nullptr)
            chase->SetPlayerCar(*truck);
        SetTruckControlsEnabled(truck, true);
        if (auto* controller = truck->Get<VehicleController>()) controller->StartEngine();
    }
    SetEnterCarMarkers(false);
    // Remembered for OnExitedTruck, which takes the controls off this truck.
    currentDrivingCar = truck;
    if (truck && GameManager::Instance) GameManager::Instance->SetCarProperties(truck);
    const TruckProperties* properties = truck ? truck->Get<TruckProperties>() : nullptr;
    // Only a truck whose properties mark it as otherCar disables the buttons; with no truck or no
    // properties they stay usable.
    EnableDisableButtonsOtherCar(!(properties && properties->otherCar));
}

void UIManagerGamePlay::OnExitedTruck() {
    const engine::Ref<UIManagerGamePlay> self(this);
    GetInOutFade([self] {
        if (self) self->ShowPanelWithFade(self->CharacterMovePanel);
    });
    // Goes by the truck remembered on entry, not by the game manager's carToEnter.
    SetTruckControlsEnabled(currentDrivingCar.get(), false);
    SetEnterCarMarkers(true);
}

// ---- fuel, rest, toilet, violations ----

// A fuel-area exit arrives with no station and still shows the fuel screen.
void UIManagerGamePlay::OnFuelArea(FuelStation*) { PanelActivator::ActivePanel(FuelLoadPanel); }

void UIManagerGamePlay::OnFuelLoad() {
    // A fade still running on the cover is stopped first, so that it does not work against the one
    // started below.
    if (FadePanel) engine::Tween::Kill(FadePanel.get());
    const engine::Ref<UIManagerGamePlay> self(this);
    PanelActivator::ActivePanelWithFade(FadePanel, kFuelCoverInSeconds, 0, [self] {
        if (!self) return;
        // Swapped without a fade, since the cover hides the screen at this moment; the cover then
        // fades out over the fuel screen.
        self->ShowPanelWithoutFade(self->FuelLoadPanel);
        PanelActivator::DeActivePanelWithFade(self->FadePanel, kSwitchFadeSeconds, 0);
    });
}

void UIManagerGamePlay::OnFuelLoadBreak() {
    const engine::Ref<UIManagerGamePlay> self(this);
    PanelActivator::ActivePanelWithFade(FadePanel, kFuelCoverInSeconds, 0, [self] {
        if (!self) return;
        // Unlike in OnFuelLoad, the panels change only after the cover has gone again, so the way
        // back to driving is seen as an ordinary fading switch.
        PanelActivator::DeActivePanelWithFade(self->FadePanel, kSwitchFadeSeconds, 0, [self] {
            if (self) self->ShowPanelWithFade(self->GamePlayPanel);
        });
    });
}

void UIManagerGamePlay::OnViolation() {
    // The other panels go first so that the violation stands alone. It is shown directly, so
    // activeCanvasGroup still names the panel from before.
    HideAllPanel();
    PanelActivator::ActivePanel(ViolationPanel);
}

void UIManagerGamePlay::OnStartedRest() { PanelActivator::ActivePanelWithFade(RestPanel, kRestToiletFadeSeconds, 0); }
void UIManagerGamePlay::OnExitedRest() { PanelActivator::DeActivePanelWithFade(RestPanel, kRestToiletFadeSeconds, 0); }
void UIManagerGamePlay::OnStartedToilet() {
    PanelActivator::ActivePanelWithFade(ToiletPanel, kRestToiletFadeSeconds, 0);
}
void UIManagerGamePlay::OnExitedToilet() {
    PanelActivator::DeActivePanelWithFade(ToiletPanel, kRestToiletFadeSeconds, 0);
}

// ---- the welcome sign ----

// Shown twice, 12 s in all: first with the welcome its own screen set on the same entry, then with the text
// it sets on ChangeWelcomeText. Only the opacity moves; the group's switches stay as they are.
void UIManagerGamePlay::ShowWelcomeCityPanel(CityType city, VillageType village) {
    // The last city and the last village are kept apart, and a place is welcomed only if it
    // differs from the last of its kind. Entering A twice running shows one sign; A, B, A shows
    // three. None is not stored, so it does not make the same place new again.
    bool show = false;
    if (city != CityType::None && city != tempCityType) {
        tempCityType = city;
        show = true;
    }
    if (village != VillageType::None && village != tempVillageType) {
        tempVillageType = village;
        show = true;
    }
    // The place is already remembered by now, even when there is no sign to show it on.
    if (!show || !WelcomeCityPanel) return;
    const engine::Ref<engine::PanelGroup> sign = WelcomeCityPanel;
    // Each showing has three equal parts: fade in, hold by the delay, fade out. Two showings make
    // six parts, so 12 s in all means 2 s for each. The text changes between them, while the
    // opacity is 0.
    GroupFade::To(sign, 1, kWelcomeFadeSeconds).OnComplete([sign, city, village] {
        GroupFade::To(sign, 0, kWelcomeFadeSeconds).SetDelay(kWelcomeFadeSeconds).OnComplete([sign, city, village] {
            Events::UIGamePlay::ChangeWelcomeText.Call(city, village);
            GroupFade::To(sign, 1, kWelcomeFadeSeconds).OnComplete([sign] {
                GroupFade::To(sign, 0, kWelcomeFadeSeconds)
                    .SetDelay(kWelcomeFadeSeconds)
                    .SetEase(engine::Ease::OutQuad);
            });
        });
    });
}

// ---- the ferry ----

void UIManagerGamePlay::RoroShipEnterInside(CityType port) {
    roroPort = port;
    HideAllPanel();
    ShowPanelWithFade(RoroPanel);
}

void UIManagerGamePlay::RoroShipStartRoute(CityType port) {
    HideAllPanel();
    const engine::Ref<UIManagerGamePlay> self(this);
    const engine::Ref<engine::PanelGroup> ferry = RoroPanel;
    const auto back = [self] {
        if (self) self->BackToDriving();
    };
    // Without a ferry screen the crossing still takes place: the same event and the same return to
    // driving, in the same order, only with no wait.
    if (!ferry) {
        Events::GamePlay::RoroShipEnter.Call(port);
        back();
        return;
    }
    GroupFade::To(ferry, 1, kRoroInSeconds).SetDelay(kRoroDelaySeconds).OnComplete([ferry, port, back] {
        // A fade from 1 to 1 shows no change; it serves as the 6 s hold.
        GroupFade::To(ferry, 1, kRoroHoldSeconds).OnComplete([ferry, port, back] {
            GroupFade::To(ferry, 0, kRoroOutSeconds).OnComplete([ferry, port, back] {
                // Called once the screen has faded to 0, 9.5 s after the start: 0.5 + 1 + 6 + 2.
                // The next fade goes from 0 to 0 and is a 2 s wait, so driving comes back at 11.5
                // s.
                Events::GamePlay::RoroShipEnter.Call(port);
                GroupFade::To(ferry, 0, kRoroOutSeconds).OnComplete(back);
            });
        });
    });
}

void UIManagerGamePlay::RoroShipClosePanel() { BackToDriving(); }

void UIManagerGamePlay::BackToDriving() {
    // All panels are hidden before the driving one is shown, because it is in that list too and
    // would otherwise be hidden again.
    HideAllPanel();
    PanelActivator::ActivePanel(GamePlayPanel);
    // The driving screen is the shown one again, so the next switch fades it out rather than the ferry's.
    activeCanvasGroup = GamePlayPanel;
}

}  // namespace Jov
