#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/EventProperties.h"

namespace Jov {

// The game scene's UI manager. The gameplay screens come with the gameplay UI; for now it holds what the
// other subsystems call on it, the player's steering sensitivities, and when it starts puts the player's
// truck in the scene and gives the world-ready handshake.
class UIManagerGamePlay : public engine::Component {
public:
    static inline engine::Ref<UIManagerGamePlay> Instance;

    // The local preferences of the three sensitivities, and what a missing or 0 one becomes.
    static constexpr const char* kTiltSensitivityKey = "TiltSensitivity";
    static constexpr const char* kArrowSensitivityKey = "ArrowSensitivity";
    static constexpr const char* kSteeringWheelSensitivityKey = "SteeringWheelSensitivity";
    static constexpr float kDefaultTiltSensitivity = 4;
    static constexpr float kDefaultArrowSensitivity = 1;
    static constexpr float kDefaultSteeringWheelSensitivity = 1;

    // Publishes the instance, reads the sensitivities and registers the operations world triggers call by name.
    void OnCreated() override;
    // The truck spawn starts, then at once the world-ready handshake for cell (0,0): the truck already stands
    // at its spawn point when the world answers, its parts and announcement may follow.
    void OnStarted() override;

    // Where the player's truck is placed.
    engine::Ref<engine::Transform> carSpawnPoint;
    // The player's truck, set by the spawn.
    engine::Ref<engine::GameObject> currentDrivingCar;
    float tiltSensitivity = kDefaultTiltSensitivity;
    float arrowSensitivity = kDefaultArrowSensitivity;
    float steeringWheelSensitivity = kDefaultSteeringWheelSensitivity;

    // Hides the VIP-only blocks of the gameplay screen; records the call until those screens exist.
    void DisableVipBlocks() { ++disableVipBlocksCalls; }
    int disableVipBlocksCalls = 0;

    // The property screen hears of a bought property; records the call until that screen exists.
    void PropertyBoughtSuccess() { ++propertyBoughtSuccessCalls; }
    int propertyBoughtSuccessCalls = 0;
    // The object that carries the weapon shop (a GunShopPanel component).
    engine::Ref<engine::GameObject> GunShopPanel;
    // The overlay shown while an area scene loads; whoever leaves the area's trigger hides it.
    engine::Ref<engine::GameObject> mapLoadingParent;
    // The gameplay canvas: the cameras put it behind the start-up cover while the scene settles.
    engine::Ref<engine::Canvas> rootCanvas;
    // The cab's window buttons, shown only in the cab camera.
    engine::Ref<engine::GameObject> windowButtonsParent;
    // What the driving HUD's pause entry points use: the pause screen (its object is activated on a pause),
    // whether a lost focus may pause, whether play has started, and the phone (its first child is its screen).
    engine::Ref<engine::PanelGroup> PausePanel;
    bool CanUseApplicationFocus = false;
    bool IsGamePlayStarted = false;
    engine::Ref<engine::GameObject> phoneParent;
    void PauseGame() { Record("PauseGame"); }
    void ResetCarButton() { Record("ResetCarButton"); }
    // The street event under way; none before the first.
    engine::Ref<EventProperties> eventProperties;

    // What the truck's contact hub calls and writes. The street-event, chase, score and extras screens come
    // with the gameplay UI; until then each call is recorded in `hubCalls` by its name (with its amount or
    // object where it has one).
    void DiamondCollected() { Record("DiamondCollected"); }
    void PropertyTriggerEnter() { Record("PropertyTriggerEnter"); }
    void PropertyTriggerExit() { Record("PropertyTriggerExit"); }
    void OpenEventInfo() { Record("OpenEventInfo"); }
    void CloseEventInfo() { Record("CloseEventInfo"); }
    void SpeedCamera(engine::GameObject* camera) { Record("SpeedCamera " + NameOf(camera)); }
    void MoveCheckpointCollider() { Record("MoveCheckpointCollider"); }
    void FinishedEvent() { Record("FinishedEvent"); }
    void FailedEvent() { Record("FailedEvent"); }
    void UpdateFinishNameTexts() { Record("UpdateFinishNameTexts"); }
    void CashPlus(int cashToAdd) { Record("CashPlus " + std::to_string(cashToAdd)); }
    void SpawnPoliceSUV(engine::GameObject* point) { Record("SpawnPoliceSUV " + NameOf(point)); }
    void JumpX() { Record("JumpX"); }
    void DisableScorePopup() { Record("DisableScorePopup"); }
    void RestartCar() { Record("RestartCar"); }
    // The no-gravity zone's entry and exit, which world triggers name.
    void EnterNoGravityZone() { Record("EnterNoGravityZone"); }
    void ExitNoGravityZone() { Record("ExitNoGravityZone"); }

    int propertyPrice = 0;
    std::string propertyId;
    float requiredSpeed = 0;
    int currentReward = 0;
    float requiredMeter = 0;
    int racingCheckpointNo = 0;
    std::vector<std::string> finishList;
    std::vector<float> finishListTimes;
    float raceTime = 0;
    bool raceFinished = false;
    // The finish board's highlight, moved onto the player's row.
    engine::Ref<engine::GameObject> finishedRaceGreenBackground;
    std::vector<engine::Ref<engine::Text>> racerPlayerNameTextsFinish;
    bool policeChase = false;
    float policeCarNearCount = 0;
    engine::Ref<engine::GameObject> scorePopupParent;
    bool jumpActivated = false;
    engine::Vector3 jumpedPoint;
    bool resetingCar = false;

    std::vector<std::string> hubCalls;
    int CallCount(const std::string& call) const {
        int n = 0;
        for (const auto& c : hubCalls) n += c == call;
        return n;
    }

private:
    // The entry points world triggers may name; no other name runs.
    static void RegisterNamedOperations();
    void Record(std::string call) { hubCalls.push_back(std::move(call)); }
    static std::string NameOf(const engine::GameObject* object) { return object ? object->name() : "none"; }
};

}  // namespace Jov
