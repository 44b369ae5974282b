#pragma once

#include "core/events/EventHooks.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "truck/LightsController.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"
#include "world/TruckPool.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Jov {

class GamePlayPanel;
class JovButton;
class TruckProperties;

// The in-cab dashboard of the driving screen: indicators and hazard lights, windows, the wiper with its
// washer, the radio, the headlights, the settings strip, getting out, and the engine start with its lamp
// check. Each button shows its state with a ButtonImageSelector on the button's object and raises a bus event
// that the truck carries out. The pictures follow the presses and the events below, not the truck, so they can
// drift from it when something else changes the lights. Its group is set in the scene.
class DashboardFullPanel : public JovPanel {
public:
    static inline engine::Ref<DashboardFullPanel> Instance;

    // Presses of the hazard button closer than this (real time) count once.
    static constexpr float kSignalDebounceSeconds = 0.25f;
    // How long the get-out button stays locked after getting out, and how long the lamp check lights.
    static constexpr float kGetOutLockSeconds = 3;
    static constexpr float kLampCheckSeconds = 1;
    static constexpr float kMphFactor = 0.62f;

    // Only publishes the instance: its group is set in the scene.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void LeftSignalButtonClicked();
    void RightSignalButtonClicked();
    void SignalsButtonClicked();

    // Bound in the scene.
    void StartEngine();
    void StartEngineOnCompleted();
    void StopEngine();
    // The truck's speed in km/h, shown in the player's unit.
    void ShowSpeed(float speed);

    // The truck's lights tell it each headlight change; the light button's picture moves on by one.
    void ChangedFrontLightStatus(LightsController::FrontLightStatus status);
    // On getting out: the get-out button locked for a moment, whatever the argument.
    void ChangeGetOutButtonState(bool state);
    void SetWiperImage(bool pressed);
    // Every lamp picture moved on (the check) or back (its undo).
    void Indicator(bool active);

    engine::Routine ActivateGetOutButton(float time);
    engine::Routine HideIndicators(float time);

    engine::Ref<GamePlayPanel> gamePlayPanel;
    engine::Ref<engine::Button> leftSignalButton, signalsButton, leftWindowButton;
    engine::Ref<JovButton> wiperButton;
    engine::Ref<engine::Image> wiperPassive, wiperActive, wiperActiveWaterSplash;
    engine::Ref<engine::Button> radioButton;
    engine::Ref<JovButton> handBrakeButton;
    engine::Ref<engine::Button> settingsButton, rightWindowButton, lightButton, rightSignalButton;
    engine::Ref<engine::Text> kmText;
    engine::Ref<engine::Button> getOutBtn;
    engine::Ref<TruckProperties> tmpCurrentCar;
    TruckPool currentTruckPool;
    bool OtherPlayer = false;
    bool _isSignalButtonClicked = false;
    bool _isSignalButtonFirstTimeClicked = false;
    // When the get-out button unlocks, in game time; negative while it is not locked. A lock cut short by the
    // dashboard going away (the pause screen, say) resumes when it comes back, so the button never stays locked.
    double _getOutUnlockAt = -1;

    // What the readouts last showed, for the truck's own checks: the speed in km/h and the headlight state.
    float shownSpeed = 0;
    LightsController::FrontLightStatus lightButtonStatus = LightsController::FrontLightStatus::offLight;

private:
    void GetOutButtonClicked();
    void LeftWindowButtonClicked();
    void RightWindowButtonClicked();
    void WiperButtonClicked();
    void WiperButtonDown();
    void WiperButtonUp();
    void RadioButtonClicked();
    void SettingsButtonClicked();
    void LightButtonClicked();
    void GameTruckSpawned(TruckPool& pool);
    void EnteredTruck();

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
