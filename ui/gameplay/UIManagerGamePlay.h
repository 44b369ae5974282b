#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "gameplay/EventProperties.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Template;
}  // namespace engine

namespace Jov {

class FuelStation;
class HitchhikerController;
class TimerObject;

// The game scene's UI root. It keeps one gameplay screen shown and switches between them, runs the start of a
// drive, keeps the HUD's clock, speed and gear readouts, pauses and resumes, counts down to the drive's
// interstitial, shows the welcome sign, and answers world events with their screen. World code does not use
// the bus to reach it: it writes the public fields below on `Instance` and calls the operations directly.
//
// The street events, the police chase, the score pop-ups and the free-roam extras are families of their own,
// each in its own source file (UIManagerGamePlay<Family>.cpp). Their operations that world code calls are
// recorded in `hubCalls` by name until the family's screens exist.
class UIManagerGamePlay : public engine::Component {
public:
    using CityType = MAVO3::Server::Domain::Models::CityType;
    using VillageType = MAVO3::Server::Domain::Models::VillageType;

    static inline engine::Ref<UIManagerGamePlay> Instance;
    // "KMH" or "MPH", chosen at start; other screens append it to speeds.
    static inline std::string currentUnitName = "KMH";
    // Pedestrians' walk paths listen here; a pedestrian that is run over calls it with where it lay.
    static inline Event<engine::Vector3> OnCitizenDead{"OnCitizenDead"};

    // The local preferences of the three sensitivities, and what a missing or 0 one becomes.
    static constexpr const char* kTiltSensitivityKey = "TiltSensitivity";
    static constexpr const char* kArrowSensitivityKey = "ArrowSensitivity";
    static constexpr const char* kSteeringWheelSensitivityKey = "SteeringWheelSensitivity";
    static constexpr float kDefaultTiltSensitivity = 4;
    static constexpr float kDefaultArrowSensitivity = 1;
    static constexpr float kDefaultSteeringWheelSensitivity = 1;
    // 0 or absent: the store review was never asked for on this installation.
    static constexpr const char* kRateUsKey = "show_rate_us";

    static constexpr float kSwitchFadeSeconds = 0.2f;
    static constexpr float kInterstitialEverySeconds = 120;
    static constexpr float kCountdownStepSeconds = 1.5f;
    static constexpr float kGetInOutFadeSeconds = 0.4f;
    static constexpr float kRestToiletFadeSeconds = 0.5f;
    static constexpr float kWelcomeFadeSeconds = 2;
    static constexpr float kMilesPerKilometre = 0.62f;

    // Publishes the instance, reads the sensitivities and registers the operations world triggers call by name.
    void OnCreated() override;
    // The start of a drive: screens, camera look, the truck spawn and the world-ready handshake, the speed
    // unit, the records, and the loading covers lifted.
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // Interstitial timer, race clock, speed record, clock, driving readouts, chase, scores, wrong way.
    void OnFrame() override;

    // "hh:mm" of an hour of the day with its fraction: minutes rounded to the nearest (halves to the even
    // one), 60 carried into the next hour, 24 shown as 00.
    static std::string ClockText(float hourOfDay);

    // ---- the panel switch ----

    // The shown screen fades out, then `group` becomes the shown one and fades in; with none shown the
    // fade in starts at once. There is one shown screen and no history.
    void ShowPanelWithFade(const engine::Ref<engine::PanelGroup>& group);
    // The fuel screen comes in at once; any other screen as ShowPanelWithFade.
    void ShowPanelWithoutFade(const engine::Ref<engine::PanelGroup>& group);
    void HidePanelWithFade(std::function<void()> callback);
    void HidePanelWithoutFade(std::function<void()> callback);
    // Hides at once the driving, on-foot and full-screen groups; the rest and the shown screen stay as they are.
    void HideAllPanel();
    // Switches that only the scene's buttons and triggers reach.
    void ShowTravelDeliveryPanel();
    void ShowPausePanel();
    void ShowFastTravelPanel();
    void ChangeMiniMapPanelState(bool show);

    // ---- pause ----

    // The pause screen over the drive and the truck held; the world stops too only during a street event.
    void PauseGame();
    // The drive goes on: the pause screen away, the world at normal speed, the truck free.
    void ResumeGame();

    // ---- screens and HUD parts ----

    // Hides the pro-pack-only blocks once a pro pack is owned; the backend client calls it after that purchase.
    void DisableVipBlocks();
    int disableVipBlocksCalls = 0;
    // The canvas laid out larger for smaller on-screen buttons: the display settings' button size, 0.5..1.
    void UpdateDisplaySettings();
    // The buttons that only work in the player's own truck.
    void EnableDisableButtonsOtherCar(bool enabled);
    void OpenHitchHikerPanel(const engine::Ref<HitchhikerController>& hitchhiker);
    void PickUpHitchHiker(const engine::Ref<HitchhikerController>& hitchhiker);
    void DropOffHitchHiker();
    void DeactiveHitchHikerPanel();
    void CloseDropOffHitchHikerButton();
    void SetActiveCharacterCanvas(bool show);
    void SetActiveCharacterActionButton(bool show);
    void SetActiveGunShopPanel(bool show);
    void ShowVipPanel();
    void CloseVipPanel();
    void CloseRemoveAdsPanel();

    // ---- the ferry ----

    // At the port: the ferry screen alone.
    void RoroShipEnterInside(CityType port);
    // The crossing: the ferry screen fades over the world, the ferry arrives (GamePlay.RoroShipEnter) and the
    // drive comes back.
    void RoroShipStartRoute(CityType port);
    void RoroShipClosePanel();

    // ---- street events (UIManagerGamePlayStreetEvents.cpp; sprint races, speed cameras and jump-X ramps in
    // UIManagerGamePlaySprintRace.cpp) ----
    void EventStarter();
    void OpenEventInfo();
    void CloseEventInfo();
    void StartEvent();
    void MoveCheckpointCollider();
    void FinishedEvent();
    void FailedEvent();
    void SaveEvent();
    void ResetCarInputs();
    void RemoveCloseTrafficVehicles();
    void DestroyRacerCars();
    void SetDriftExtremeDashboard();
    void TryAgainButton();
    void CancelFailedEventButton();
    void LeaveEventButtonFailed();
    void FinishedContinueButton();
    void ContinueEvent();
    void CloseFinishedParentPanel();
    void LeaveEventButton();
    // The pause menu's way to the main menu ends a street event first.
    void CheckAndLeaveEvents();
    void ResetParkourButton();
    void UpdateFinishNameTexts();
    void ClearFinishTexts();
    void SpeedCamera(engine::GameObject* camera);
    void ContinueSpeedCapturedButton();
    void JumpX();
    // The sprint race's start, after the start common to the carded events: course, four opponents, the
    // grid slot, the start camera, the countdown.
    engine::Routine StartSprintRace();
    // The truck crossed the race's finish: its arrival joins the standings once, and only the first arrival
    // wins.
    void PlayerArrivedAtFinish();
    // An opponent crossed the finish after following `checkpointsFollowed` checkpoints.
    void RacerArrivedAtFinish(const std::string& carPlayerName, float finishTime, int checkpointsFollowed);
    // minutes:seconds:hundredths, two digits each, as the race clock and the standings show a race time.
    static std::string RaceTimeText(float seconds);
    // The capture screen's speed (rounded up), the too-slow screen's required (to nearest, halves to even) and
    // captured (rounded down) speeds, in the unit shown.
    static std::string CapturedSpeedText(float kmh, float mileMultiplier);
    static std::string RequiredSpeedText(float kmh, float mileMultiplier);
    static std::string TooSlowSpeedText(float kmh, float mileMultiplier);
    // A jump-X attempt's landing: farther than `requiredMeter` completes the ramp, else its failure banner.
    void JumpXLanded(float meters);

    // ---- police chase (UIManagerGamePlayPoliceChase.cpp) ----
    void PoliceCarZoneEntered(engine::GameObject* zone);
    void PoliceCarZoneExited(engine::GameObject* zone);
    void HitCitizen();
    void HitCitizenAudio(bool male);
    void PoliceChaseStarted();
    void SpawnPoliceSUV(engine::GameObject* point);
    void PoliceStarActivate();
    void PoliceEscaped();
    void PoliceBusted();
    void ResetPoliceValues();
    void ContinueEscapedButton();
    void ContinueCaughtButton();
    // A chaser fell too far behind and left the chase: one chaser fewer, never below none.
    void PoliceChaserDroppedOut();
    // The bounty in whole cash, as paid: truncated, never negative, within the backend's integer range.
    int WholeBounty() const;
    // The star rating a heat level gives and the chasers it allows; a level exactly on a bound keeps `star`.
    static int StarForLevel(float level, int star);
    static int MaxPoliceForStar(int star);

    // ---- score pop-ups and records (UIManagerGamePlayScores.cpp) ----
    void JumpedScore();
    void DriftingScore();
    void StartedScore();
    void FinishedJumpScore();
    void FinalizeDrifting();
    void FinishedScore();
    void DisableScorePopup();
    void CashPlus(int cashToAdd);
    void SaveCash();
    void DiamondCollected();

    // ---- free-roam extras (UIManagerGamePlayFreeRoam.cpp) ----
    void PropertyTriggerEnter();
    void PropertyTriggerExit();
    void PropertyBuyButton();
    // The property screen hears of a bought property.
    void PropertyBoughtSuccess();
    int propertyBoughtSuccessCalls = 0;
    void EnterNoGravityZone();
    void ExitNoGravityZone();
    // Every 5 s of game time: the truck's grounded pose, for a later reset.
    void SaveCarPosition();
    void ResetCarButton();
    void RestartCar();
    void ESPButton();
    void TimeScaleButton();
    void TimeScaleSliderOnValueChanged();
    void Repair();
    void PhoneButton();
    void PhoneCloseButton();
    void SendButton();

    // ---- screen groups, set in the scene ----
    engine::Ref<engine::PanelGroup> CharacterMovePanel, GamePlayPanel, FuelLoadPanel, MarketPanel, MiniMapPanel,
        ViolationPanel, FastTravelPanel, TravelDeliveryPanel, CareerMissionPanel, MissionCompletePanel, PausePanel,
        MapPanelCanvas, RestPanel, ToiletPanel, RoroPanel, WelcomeCityPanel, FadePanel;
    // The screen the switch last showed; none at start.
    engine::Ref<engine::PanelGroup> activeCanvasGroup;
    engine::Ref<engine::PanelGroup> getInOutFade, hitchHikerPanel, characterCanvas, cctvPanel;
    // Shown while the truck stands with its engine running.
    engine::Ref<engine::PanelGroup> stopPanel;

    // ---- HUD and screen references, set in the scene ----
    // The gameplay canvas: the cameras set its sort order; its reference size scales the buttons.
    engine::Ref<engine::Canvas> rootCanvas;
    engine::Ref<engine::Text> clockText, speedLabel, speedUnitText, gearLabel;
    engine::Ref<engine::Image> gearBar, gearTriangle;
    engine::Ref<engine::Transform> gearArrow;
    // The parent of all driving controls; hidden while a pause or a full-screen result is up.
    engine::Ref<engine::GameObject> gameplayParent, topLeftParent;
    // The cab's window buttons, shown only in the cab camera.
    engine::Ref<engine::GameObject> windowButtonsParent;
    // The overlay shown while an area scene loads; whoever leaves the area's trigger hides it.
    engine::Ref<engine::GameObject> mapLoadingParent;
    // Where the player's truck is placed.
    engine::Ref<engine::Transform> carSpawnPoint;
    std::vector<engine::Ref<engine::GameObject>> buttonsToDisableOtherCars;
    std::vector<engine::Ref<engine::GameObject>> vipBlocks;
    engine::Ref<engine::GameObject> vipPanel, removeAdsPanel;
    engine::Ref<engine::GameObject> gameplayAdTimerParent;
    engine::Ref<engine::Text> gameplayAdTimerText;
    engine::Ref<engine::Button> pickUpHitchhikerButton, dropOffHitchhikerButton;
    engine::Ref<engine::GameObject> characterActionButton;
    // The object that carries the weapon shop (a GunShopPanel component).
    engine::Ref<engine::GameObject> GunShopPanel;
    // The character kit's inventory of the on-foot player.
    engine::Ref<engine::GameObject> characterInventory;
    // The in-game phone and its buttons.
    engine::Ref<engine::GameObject> phoneParent;
    engine::Ref<engine::Button> phoneButton, phoneCloseButton;
    engine::RoutineHandle closePhoneCo;

    // ---- state of the frame ----
    engine::Vector2 tempCanvasResolution;
    float mileMultiplier = 1;
    float tiltSensitivity = kDefaultTiltSensitivity;
    float arrowSensitivity = kDefaultArrowSensitivity;
    float steeringWheelSensitivity = kDefaultSteeringWheelSensitivity;
    // Game seconds since the last interstitial; ad mediation sets it back to 0 whenever it shows one.
    float gameplayAdTime = 0;
    // 5 s of real time after start; with CanUseApplicationFocus the HUD pauses when the app loses focus.
    bool IsGamePlayStarted = false;
    bool CanUseApplicationFocus = false;
    // The last place the welcome sign showed.
    CityType tempCityType = CityType::None;
    VillageType tempVillageType = VillageType::None;
    // The truck the player last got into.
    engine::Ref<engine::GameObject> currentDrivingCar;
    engine::Vector3 lastSavedPositionForResetCar, lastSavedPositionForResetCar2;
    engine::Quaternion lastSavedRotationForResetCar, lastSavedRotationForResetCar2;
    bool espOn = true;
    // The port of the ferry screen.
    CityType roroPort = CityType::None;

    // ---- street events ----
    engine::Ref<engine::GameObject> eventsParent;
    // The street event under way; none before the first. The truck's trigger hub sets it.
    engine::Ref<EventProperties> eventProperties;
    bool eventMode = false;
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    int currentCheckpointNumber = 0;
    engine::Ref<engine::GameObject> checkpointCollider;
    engine::Ref<engine::GameObject> timerObject;
    engine::Ref<TimerObject> timerClass;
    engine::Ref<engine::Text> currentTimerLabel;
    engine::Ref<engine::GameObject> timeTrialParent, parkourParent, driftExtremeParent, sprintRaceParent;
    engine::Ref<engine::GameObject> allGatesLockedParent;
    engine::Ref<engine::GameObject> racingCar1, racingCar2, racingCar3, racingCar4;
    // Shown while a street event runs; the pause stops the world only then.
    engine::Ref<engine::GameObject> leaveEventButton;
    bool raceStarted = false;
    bool activateWrongWay = false;
    float closestDistance = 0;
    bool wrongWay = false;
    bool wrongWayStarted = false;
    engine::Vector3 wrongWayStartedPosition;
    float distanceFromCheckpoint = 0;
    float wrongWayDistance = 0;
    bool driftEventMode = false;
    float currentDriftPoints = 0;
    float requiredPointsToComplete = 0;
    // Sprint races, speed cameras and jump-X ramps.
    bool raceFinished = false;
    float raceTime = 0;
    std::vector<std::string> finishList;
    std::vector<float> finishListTimes;
    int racingCheckpointNo = 0;
    std::vector<engine::Ref<engine::Text>> racerPlayerNameTexts;
    // The finish board's rows, and its highlight moved onto the player's row.
    std::vector<engine::Ref<engine::Text>> racerPlayerNameTextsFinish, racerTimesTextsFinish;
    engine::Ref<engine::GameObject> finishedRaceGreenBackground;
    std::vector<engine::Color> randomColorList;
    float requiredSpeed = 0;
    float currentSpeed = 0;
    int currentReward = 0;
    float requiredMeter = 0;
    bool jumpXActivated = false;
    bool jumpXStarted = false;
    engine::Ref<engine::AudioClip> speedCapturedClip;
    engine::Ref<engine::GameObject> speedCameraCamera;
    // Whether the player's truck has crossed this race's finish; its name in the standings is only shown.
    bool playerFinishedRace = false;
    // Shown while the race's start camera runs.
    engine::Ref<engine::GameObject> sprintAnimationParent;
    // The capture screen, and the too-slow screen with its two speed rows.
    engine::Ref<engine::PanelGroup> speedCapturedParent;
    engine::Ref<engine::Text> speedCamCapturedCashLabel, speedCapturedSpeedLabel;
    engine::Ref<engine::PanelGroup> tooSlowParent, tooSlowCapturedSpeedParent, tooSlowRequiredSpeedParent;
    engine::Ref<engine::Text> tooSlowRequiredSpeedLabel, tooSlowCapturedSpeedLabel;
    engine::Ref<engine::GameObject> jumpXStartedParent;
    engine::Ref<engine::PanelGroup> jumpXFailedParent;
    // The street-event frame's objects the sprint race and the cameras use too.
    engine::Ref<engine::GameObject> flashEvent, sprintRaceDashboardParent;
    engine::Ref<engine::PanelGroup> faderEvent;
    engine::Ref<engine::Text> sprintRaceTimerLabel;
    // The race's opponents draw their paint from here.
    static constexpr int kRacerColourCount = 20;
    static constexpr int kRacerCount = 4;

    // ---- police chase ----
    bool policeChase = false;
    // The bars and the heat move by small steps every frame; double keeps a thousand steps of 0.001 at 1.
    double policeValue = 0;
    double policeLevel = 0;
    int policeStar = 1;
    int currentMaxNumberOfPolice = 0;
    // +1 on entering a near-police trigger, -1 on leaving it.
    float policeCarNearCount = 0;
    float timeWithoutPoliceCar = 0;
    double escapeValue = 0;
    bool cooldownZone = false;
    std::vector<engine::Ref<engine::GameObject>> currentPoliceCarsNear;
    float policeCarChasingCount = 0;
    engine::Ref<engine::GameObject> followTargetPolice;
    engine::Ref<engine::GameObject> policeSuvSpawner;
    engine::Ref<engine::Template> policeChaseCar, policeChaseCarFast, policeChaseCarSUV;
    bool policeCanDestroy = false;
    float earnedCashPoliceChase = 0;
    std::vector<engine::Ref<engine::AudioClip>> hitCitizenAudiosMale, hitCitizenAudiosFemale;
    // The template of the hit cry's sound source; a copy plays each cry where the truck is.
    engine::Ref<engine::Template> hitCitizenAudioSource;
    // The chase HUD: the catch bar or the escape bar, the screen-edge tint, the stars and the bounty.
    engine::Ref<engine::PanelGroup> policeChaseParent;
    engine::Ref<engine::GameObject> policeBarParent, escapingParent;
    engine::Ref<engine::Image> policeBar1, policeBar2, escapingBar1, escapingBar2, policeCornerFade;
    engine::Ref<engine::GameObject> policeStar1, policeStar2, policeStar3, policeStar4, policeStar5;
    engine::Ref<engine::Text> totalBountyPoliceChaseText;
    // The busted screen, its black cover, and the escaped screen.
    engine::Ref<engine::PanelGroup> policeCaughtParent, policeCaughtTextParent, policeCaughtInfoParent, caughtFade;
    engine::Ref<engine::Text> totalLostCashText;
    engine::Ref<engine::Button> caughtContinueButton;
    engine::Ref<engine::PanelGroup> policeEscapedParent, policeEscapedTextParent, policeEscapedInfoParent;
    engine::Ref<engine::Text> totalEarnedCashText;
    engine::Ref<engine::Button> escapedContinueButton;
    // Where a bust puts the truck and the player on foot.
    engine::Ref<engine::Transform> bustedStartPosition, bustedCharacterStartPosition;
    // The heat's ceiling, the speed below which police near fill the catch bar, how long without police before
    // the escape bar fills, and the heat a hit pedestrian adds.
    static constexpr float kPoliceMaxLevel = 1000;
    static constexpr float kCatchSpeedKmh = 50;
    static constexpr float kEscapeAfterSeconds = 5;
    static constexpr float kHitCitizenHeat = 5;

    // ---- score pop-ups and records ----
    engine::Ref<engine::GameObject> scorePopupParent;
    float scoreToShow = 0;
    bool jumpActivated = false;
    bool driftActivated = false;
    // The take-off point of a jump.
    engine::Vector3 jumpedPoint;
    engine::Vector3 prevDriftPoint;
    float driftTime = 0;
    // A truck reset or restart is under way; the trigger hub clears it once all four wheels are down.
    bool resetingCar = false;
    std::string scoreType;
    int bestJumpScore = 0;
    int bestDriftScore = 0;
    int speedRecord = 0;
    bool speedRecordSavePending = false;
    int cashPlusTotal = 0;
    // The records read at start: the speed record counts from 120 km/h and never above 1000.
    static constexpr int kSpeedRecordMin = 120;
    static constexpr int kSpeedRecordMax = 1000;

    // ---- free-roam extras ----
    int propertyPrice = 0;
    std::string propertyId;

    // The family operations world code has called so far, by name (with the amount or object where there is
    // one), until their screens exist.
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
    bool OwnsProPack() const;

    // The frame's family steps, in their order; each family fills its own.
    void SprintRaceClockStep();
    void SpeedRecordStep();
    void ClockStep();
    void DrivingReadoutsStep();
    void PoliceChaseStep();
    void ScoringStep();
    void WrongWayStep();

    engine::Routine ShowGameplayInterstitial();
    engine::Routine WaitRateUsPanelRoutine();
    // The get-in and get-out cover: in, `atCovered`, out.
    void GetInOutFade(std::function<void()> atCovered);
    void ShowWelcomeCityPanel(CityType city, VillageType village);
    void SetEnterCarMarkers(bool shown);
    void SetTruckControlsEnabled(engine::GameObject* truck, bool enabled);
    static void SetMainCameraBlur(bool on);

    // The police chase's result and continue sequences.
    engine::Routine PoliceBustedCo();
    engine::Routine PoliceEscapedCo();
    engine::Routine ContinueCaughtButtonCo();
    engine::Routine ContinueEscapedButtonCo();
    // A chaser from `kind` (loaded into `slot` on first use) where `pose` stands.
    void SpawnChaser(engine::Ref<engine::Template>& slot, const char* kind, const engine::Transform& pose);
    void UpdateChaseBars();
    // The speed camera's too-slow notice, the jump-X window and its failure banner.
    engine::Routine SpeedCameraCo();
    engine::Routine JumpXCo();
    engine::Routine JumpXFailedCo();
    void PlaySpeedCapturedClip();
    void ShowFlash();

    // Bus handlers.
    void OnShowGamePlayPanel() { ShowPanelWithFade(GamePlayPanel); }
    void OnShowErrorBackToGame() { ShowPanelWithFade(FadePanel); }
    void OnEnteredMarket() { ShowPanelWithFade(MarketPanel); }
    void OnEnteredTruck();
    void OnExitedTruck();
    void OnFuelArea(FuelStation* station);
    void OnFuelLoad();
    void OnFuelLoadBreak();
    void OnViolation();
    void OnPoliceCarViolation(engine::Transform*) { OnViolation(); }
    void OnStartedRest();
    void OnExitedRest();
    void OnStartedToilet();
    void OnExitedToilet();
    // Whatever its argument: the full map.
    void OnShowMiniMapPanel(bool) { ShowPanelWithFade(MapPanelCanvas); }
    void OnStopPanelOpener(bool show);
};

}  // namespace Jov
