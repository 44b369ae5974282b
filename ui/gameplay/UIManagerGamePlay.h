#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/events/EventHooks.h"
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
#include "engine/tween/Tween.h"
#include "gameplay/EventProperties.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class InputField;
class RectTransform;
class Rigidbody;
class Slider;
class Template;
}  // namespace engine

namespace platform::traffic {
class TrafficManager;
}  // namespace platform::traffic

namespace Jov {

class FuelStation;
class HitchhikerController;
class TimerObject;
class VehicleController;

// The game scene's UI root. It keeps one gameplay screen shown and switches between them, runs the start of a
// drive, keeps the HUD's clock, speed and gear readouts, pauses and resumes, counts down to the drive's
// interstitial, shows the welcome sign, and answers world events with their screen. World code does not use
// the bus to reach it: it writes the public fields below on `Instance` and calls the operations directly.
//
// The street events, the police chase, the score pop-ups and the free-roam extras are families of their own,
// each in its own source file (UIManagerGamePlay<Family>.cpp).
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
    void OnDestroyed() override;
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
    // The main camera's blur behind the pause and result screens.
    static void SetMainCameraBlur(bool on);

    // ---- screens and HUD parts ----

    // Hides the pro-pack-only blocks once a pro pack is owned; the backend client calls it after that purchase.
    void DisableVipBlocks();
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
    // The running jump's grade and length on the pop-up.
    void JumpedScore();
    // The running drift's grade and length; the pop-up shows from 10 m.
    void DriftingScore();
    // Opens the pop-up at the scale of the mode: larger in drift-X and for a jump-X attempt.
    void StartedScore();
    // A landed jump: a new record is saved and shown, a jump-X attempt is decided.
    void FinishedJumpScore();
    // A drift ended 2.5 s ago: banked, and the wheels' grip put back.
    void FinalizeDrifting();
    // Banks the running drift: record, drift-X points, nitro.
    void FinishedScore();
    // 2 s later the pop-up goes and the running score is 0.
    void DisableScorePopup();
    // A cash pickup: the counter shows the running total, sent 4 s after the last pickup.
    void CashPlus(int cashToAdd);
    // Sends the cash picked up and not yet sent, once.
    void SaveCash();
    void DiamondCollected();

    // ---- free-roam extras (UIManagerGamePlayFreeRoam.cpp) ----
    // The property offer at a gate not yet bought; buy is offered when the cash balance covers the price.
    void PropertyTriggerEnter();
    void PropertyTriggerExit();
    void PropertyBuyButton();
    // The backend client reports the property bought: the offer goes and the gate opens.
    void PropertyBoughtSuccess();
    void EnterNoGravityZone();
    void ExitNoGravityZone();
    // Every 5 s of game time: the truck's grounded pose, for a later restart.
    void SaveCarPosition();
    // The truck upright on its heading, 3 m up.
    void ResetCarButton();
    // The truck back at a saved grounded pose.
    void RestartCar();
    void ESPButton();
    void TimeScaleButton();
    void TimeScaleSliderOnValueChanged();
    void Repair();
    void PhoneButton();
    void PhoneCloseButton();
    // Asks for an interstitial, runs the code word typed (exactly as typed) and empties the field.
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
    // Whether each pose was ever saved: a pose never saved is no place to put the truck.
    bool lastSavedForResetCar = false, lastSavedForResetCar2 = false;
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
    // Shown while a jump-X attempt is in the air; the failure banner after a short one.
    engine::Ref<engine::GameObject> jumpXStartedParent;
    engine::Ref<engine::PanelGroup> jumpXFailedParent;
    engine::Ref<engine::AudioClip> speedCapturedClip;
    engine::Ref<engine::GameObject> speedCameraCamera;
    // The running start sequence and countdown; a leave or a retry stops them, so a stale one never places a
    // course, locks the controls or counts down after the event has ended.
    engine::RoutineHandle eventCo, countdownCo;
    // The card.
    engine::Ref<engine::GameObject> eventInfoParent;
    engine::Ref<engine::Text> eventTitleText, eventRewardText;
    engine::Ref<engine::Button> startEventButton;
    // The cover of a start, and the running event's title.
    engine::Ref<engine::GameObject> faderEvent;
    engine::Ref<engine::Text> currentDashboardTitleLabel;
    // The dashboards of the four carded kinds.
    engine::Ref<engine::GameObject> timeTrialDashboardParent, parkourDashboardParent, driftDashboardParent,
        sprintRaceDashboardParent;
    engine::Ref<engine::Text> totalCheckpointLabel, completedCheckpointLabel, timeTrialTimerLabel;
    engine::Ref<engine::Text> totalParkourCheckpointLabel, completedParkourCheckpointLabel;
    engine::Ref<engine::Text> totalDriftCheckpointLabel, completedDriftCheckpointLabel;
    engine::Ref<engine::Image> driftExtremeBar;
    engine::Ref<engine::Text> driftExtremeCurrentPointsText, driftExtremeRequiredPointsText;
    engine::Ref<engine::Text> sprintRaceTimerLabel;
    engine::Ref<engine::GameObject> wrongWayParent;
    // The countdown.
    engine::Ref<engine::GameObject> starterWaitParent;
    engine::Ref<engine::Text> starterWaitLabel;
    engine::Ref<engine::AudioClip> threeClip, twoClip, oneClip, goClip;
    // The result screen.
    engine::Ref<engine::GameObject> finishedParent, finishedTextPivot, finalParent, finishedContinueButtonParent,
        flashEvent;
    engine::Ref<engine::RectTransform> finishedTextRect, finishedStartPosition, finishedEndPosition;
    engine::Ref<engine::Text> finishedCashLabel, cashRewardText;
    engine::Ref<engine::Button> finishedContinueButton;
    // The failure screen; the sprint standings show on it for a sprint race only.
    engine::Ref<engine::GameObject> failedEventParent, failedEventTextParent, failedEventFinalButtonParent,
        sprintRaceFinishedResultsParent;
    engine::Ref<engine::GameObject> returnParkourButton, restartCarButton, resetParkourButton, resetCarButton;
    engine::Ref<platform::traffic::TrafficManager> trafficManager;
    // Whether the player's truck has crossed this race's finish; its name in the standings is only shown.
    bool playerFinishedRace = false;
    // Shown while the race's start camera runs.
    engine::Ref<engine::GameObject> sprintAnimationParent;
    // The capture screen, and the too-slow screen with its two speed rows.
    engine::Ref<engine::PanelGroup> speedCapturedParent;
    engine::Ref<engine::Text> speedCamCapturedCashLabel, speedCapturedSpeedLabel;
    engine::Ref<engine::PanelGroup> tooSlowParent, tooSlowCapturedSpeedParent, tooSlowRequiredSpeedParent;
    engine::Ref<engine::Text> tooSlowRequiredSpeedLabel, tooSlowCapturedSpeedLabel;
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
    // The pop-up's scaled root.
    engine::Ref<engine::Transform> scorePopupParentScale;
    engine::Ref<engine::Text> scoreTypeLabel, scoreLabel;
    // The record banners, the cash counter and the diamond banner, each faded through its group.
    engine::Ref<engine::PanelGroup> bestJumpParent, bestDriftParent, cashPlusParent, diamondCollectedParent;
    engine::Ref<engine::Text> cashPlusText;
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
    // A speed-record save is scheduled.
    bool isSpeedRoutineEnabled = false;
    // Cash picked up and not yet sent; never negative.
    int cashPlusTotal = 0;
    engine::RoutineHandle cashPlusCo;
    // The cash counter's fade-out, killed when more cash comes.
    engine::Tween fadeTween;
    // The records read at start: the speed record counts from 120 km/h and never above 1000.
    static constexpr int kSpeedRecordMin = 120;
    static constexpr int kSpeedRecordMax = 1000;

    // ---- free-roam extras ----
    int propertyPrice = 0;
    std::string propertyId;
    engine::Ref<engine::GameObject> propertyBuyPanel;
    engine::Ref<engine::Text> propertyText;
    engine::Ref<engine::Image> propertyImage;
    engine::Ref<engine::Button> propertyBuyButton;
    engine::Ref<engine::GameObject> espOnText, espOffText;
    engine::Ref<engine::GameObject> timeScaleSliderParent;
    engine::Ref<engine::Slider> timeScaleSlider;
    engine::Ref<engine::Text> timeScaleText;
    engine::Ref<engine::InputField> phoneTextField;
    // The world's gravity outside zones and code words; the menu's physics too.
    static constexpr engine::Vector3 kEarthGravity{0, -9.81f, 0};

private:
    // From the ferry's screens back to the driving screen, which becomes the shown one.
    void BackToDriving();
    // The entry points world triggers may name; no other name runs.
    static void RegisterNamedOperations();
    bool OwnsProPack() const;

    // The manager's own bus handlers and the families', added on enable and removed on disable.
    void AddFreeRoamEvents();
    EventHooks _hooks;
    EventHooks _familyHooks;
    // The pick-up button's action, replaced for each hitch-hiker offered.
    ControlHooks _pickUpAction;
    // What the families leave behind when the scene ends: pending cash sent, gravity back to normal.
    void SettleScores();
    void SettleFreeRoam();
    void OnSceneLoadStarted();

    // Score pop-ups and records.
    engine::Routine BestJumpCo();
    engine::Routine BestDriftCo();
    engine::Routine RecordBannerCo(engine::Ref<engine::PanelGroup> banner);
    engine::Routine BestSpeedRoutine();
    engine::Routine CashPlusCo();
    engine::Routine DiamondCollectedCo();
    engine::Routine DisableScorePopupCo();
    bool ScorePopupShown() const;
    void SaveRecords();

    // Free-roam extras.
    engine::Routine RestartCarRoutine(engine::Ref<VehicleController> controller, engine::Ref<engine::Rigidbody> body);
    engine::Routine ClosePhoneCo();
    void OnBackendError();
    // The older saved pose, else the latest, else the spawn point; with none of them the truck where it is,
    // upright and lifted as the reset button does.
    engine::Vector3 RestartPosition(const engine::Transform& truck) const;
    engine::Quaternion RestartRotation(const engine::Transform& truck) const;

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

    // The police chase's result and continue sequences.
    engine::Routine PoliceBustedCo();
    engine::Routine PoliceEscapedCo();
    engine::Routine ContinueCaughtButtonCo();
    engine::Routine ContinueEscapedButtonCo();
    // The two ends of a chase, escaped and busted, take the same steps, each on its own screen.
    struct ChaseOutcome {
        const engine::Ref<engine::PanelGroup>& screen;
        const engine::Ref<engine::PanelGroup>& headline;
        const engine::Ref<engine::PanelGroup>& details;
        const engine::Ref<engine::Button>& continueButton;
        const engine::Ref<engine::Text>& cashText;
    };
    ChaseOutcome EscapedOutcome() const {
        return {policeEscapedParent, policeEscapedTextParent, policeEscapedInfoParent, escapedContinueButton,
                totalEarnedCashText};
    }
    ChaseOutcome BustedOutcome() const {
        return {policeCaughtParent, policeCaughtTextParent, policeCaughtInfoParent, caughtContinueButton,
                totalLostCashText};
    }
    // Over the blurred drive, the HUD, the chase bar and `alsoHidden` gone: the screen fades in with its
    // headline, its details still hidden.
    void OpenChaseOutcome(const ChaseOutcome& outcome, const engine::Ref<engine::PanelGroup>& alsoHidden);
    // The headline has faded out: the details fade in with the bounty written on them. Returns the bounty.
    int ShowChaseOutcomeDetails(const ChaseOutcome& outcome);
    // Back to the drive: the blur off, the screen gone, the siren stopped; chasers may be destroyed again.
    void CloseChaseOutcome(const ChaseOutcome& outcome);
    // The screen's continue button answers again and the next chase's bounty starts from nothing.
    void EndChaseOutcome(const ChaseOutcome& outcome);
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

    // Street events (UIManagerGamePlayStreetEvents.cpp).
    engine::Routine StartTimeTrial();
    engine::Routine StartParkour();
    engine::Routine StartDriftExtreme();
    engine::Routine CountDownChallenge();
    engine::Routine FinishedGameRoutine(int reward);
    engine::Routine FailedGameRoutine(std::string eventType);
    engine::Routine TryAgainCo();
    // The steps the time trial, parkour and drift-X start routines share, from the first wait to the release.
    engine::Routine StartCheckpointEvent(std::string eventType);
    void StopEventRoutines();
    // The leave without stopping the routines: a start routine that finds its course missing leaves this way.
    void LeaveRunningEvent();
    void SetDriftPhysics(bool drift);
    void DestroyCourses();
    void RestoreFreeDrive();
    // The next level's starter waits for the backend to confirm the completion.
    void PlaceStarterWhenConfirmed(std::string path, bool logged);
    EventHooks completionHooks;
};

}  // namespace Jov
