// The street events of the gameplay UI manager: the starters from the mission list, the event card, the start
// sequences and countdown, checkpoints, the result and failure screens, the retry and the leave. The sprint
// race's start, clock and standings, the speed cameras and the jump-X ramps are built on this frame.
#include "ui/gameplay/UIManagerGamePlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CheckPointKeeper.h"
#include "liveops/MediationManager.h"
#include "models/profile/LevelList.h"
#include "models/profile/MissionList.h"
#include "platform/traffic/TrafficManager.h"
#include "platform/traffic/TrafficVehicle.h"
#include "presentation/CameraManager.h"
#include "presentation/SoundManager.h"
#include "truck/CarInputListener.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "ui/framework/GroupFade.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/TimerObject.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/PlayerTruck.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using Manager = UIManagerGamePlay;
using ObjectField = engine::Ref<engine::GameObject> Manager::*;
using TextField = engine::Ref<engine::Text> Manager::*;
using namespace screen_parts;

// One kind of street event: how its mission-list entries are named and found, where its starters and course
// live, and what its card and dashboard say. Kinds without a card or course leave those empty.
struct EventKind {
    // KindOf compares this whole string with an event's eventType, so a kind whose table text
    // differs from the event's text is never found. StartCheckpointEvent also uses the event type
    // as the suffix of the course path.
    const char* eventType;
    // Matched as a substring, not as a whole name. For example "DriftX" is found in "DriftXNo4",
    // while the event type "DriftExtreme" is not part of any such name, which is why the two are
    // kept apart.
    const char* listKey;  // what the kind's mission-list entries contain
    const char* listName;  // list name + number names an entry and the completion
    // How many entries the mission list must hold for the kind. EventStarter appends what is
    // missing up to this number and leaves any surplus alone.
    int numbers;
    const char* starterFolder;
    const char* courseFolder;
    // Also works as a switch: StartEvent refuses a kind where this is null, and SaveEvent places a
    // next-level starter only where it is set.
    const char* cardTitle;
    const char* dashboardTitle;
    const char* colliderTemplate;
    // A pointer to a member, not to an object, so one constant table can serve the manager. It is
    // applied as this->*kind.course and must be non-null for each kind that StartCheckpointEvent
    // starts.
    ObjectField course;
    ObjectField dashboard;
    TextField totalLabel;
    // MoveCheckpointCollider takes a null here to mean that the kind has no checkpoints to
    // advance, so a sprint race passes through it untouched.
    TextField completedLabel;
};

// In the order the starters are placed.
const EventKind kKinds[] = {
    {"TimeTrial", "TimeTrial", "TimeTrialNo", 10, "TimeTrial", "TimeTrials", "TIME TRIAL", "TIME TRIAL",
     "Events/CheckpointColliderTime", &Manager::timeTrialParent, &Manager::timeTrialDashboardParent,
     &Manager::totalCheckpointLabel, &Manager::completedCheckpointLabel},
    {"Parkour", "Parkour", "ParkourNo", 6, "Parkour", "Parkours", "PARKOUR", "PARKOUR CHALLENGE",
     "Events/CheckpointColliderParkour", &Manager::parkourParent, &Manager::parkourDashboardParent,
     &Manager::totalParkourCheckpointLabel, &Manager::completedParkourCheckpointLabel},
    {"SpeedCamera", "SpeedCamera", "SpeedCameraNo", 10, "SpeedCamera", nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {"DriftExtreme", "DriftX", "DriftXNo", 10, "DriftExtreme", "DriftExtremes", "DRIFT-X", "DRIFT-X",
     "Events/CheckpointColliderDrift", &Manager::driftExtremeParent, &Manager::driftDashboardParent,
     &Manager::totalDriftCheckpointLabel, &Manager::completedDriftCheckpointLabel},
    {"JumpX", "JumpX", "JumpXNo", 10, "JumpX", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
     nullptr},
    {"SprintRace", "SprintRace", "SprintRaceNo", 10, "SprintRaces", "SprintRaces", "SPRINT RACE", "SPRINT RACE",
     nullptr, &Manager::sprintRaceParent, &Manager::sprintRaceDashboardParent, nullptr, nullptr},
};
// Titles only: nothing places one or ends one.
const EventKind kStreetShow = {"StreetShow", nullptr, nullptr, 0, nullptr, nullptr, "STREET-X", "SMASH-X",
                               nullptr, nullptr, nullptr, nullptr, nullptr};

// DestroyCourses walks this list, not kKinds. A new kind with a course has to be added here as
// well, or its course stays in the world after the event ends.
constexpr ObjectField kCourses[] = {&Manager::parkourParent, &Manager::timeTrialParent, &Manager::driftExtremeParent,
                                    &Manager::sprintRaceParent};
// RestoreFreeDrive hides what is listed here, so a new kind's dashboard belongs here as well as in
// kKinds.
constexpr ObjectField kDashboards[] = {&Manager::parkourDashboardParent, &Manager::timeTrialDashboardParent,
                                       &Manager::driftDashboardParent, &Manager::sprintRaceDashboardParent};

constexpr const char* kStarterRoot = "Events/EventStarters/";
constexpr const char* kAllGatesLockedTemplate = "Misc/AllGatesLocked";
constexpr const char* kFinishedClip = "Audios/FinishedEvent";
constexpr float kCardFadeSeconds = 0.5f;
constexpr float kCoverFadeSeconds = 1;
constexpr float kFadeSeconds = 1;
// Tuned to CountDownChallenge. The start routine waits 1 + 2.5 = 3.5 seconds after launching the
// countdown, and the countdown takes 0.5 + 3 x 1 = 3.5 seconds to reach GO. Changing one side
// alone would release the handbrake before or after the controls unlock.
constexpr float kReleaseAfterCoverSeconds = 2.5f;
constexpr float kTrafficClearRadius = 140;
constexpr float kTrafficDrop = 10;
// A starting value far above the distances on a course, so that the first measurement in
// WrongWayStep counts as progress and replaces it.
constexpr float kNoCheckpointYet = 1000000;
// Measured in a straight line from the spot where the truck began to move away from the
// checkpoint, not from the checkpoint itself.
constexpr float kWrongWayMetres = 12;
constexpr float kCountUpSeconds = 2;
constexpr float kParkourResetLift = 1;

// Returns a pointer into the constant tables, so the result stays valid for as long as the program
// runs. An unknown or empty type gives null, which callers that read the type from an event have
// to test.
const EventKind* KindOf(const std::string& eventType) {
    for (const EventKind& kind : kKinds)
        if (eventType == kind.eventType) return &kind;
    if (eventType == kStreetShow.eventType) return &kStreetShow;
    return nullptr;
}

void SetHandbrake(float value) {
    if (VehicleController* truck = PlayerTruck()) truck->handbrakeInput = value;
}

void SetCanControl(bool can) {
    if (VehicleController* truck = PlayerTruck()) truck->canControl = can;
}

void AskForInterstitial() {
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
}

void PlayOnEffectSource(engine::AudioClip* clip) {
    if (!clip || !SoundManager::Instance || !SoundManager::Instance->effectAudioSource) return;
    SoundManager::Instance->effectAudioSource->PlayOnce(clip);
}

// The reward as the culture writes money ("C"): its symbol, grouped digits and two decimals.
std::string CurrencyText(int amount) {
    // The amount is a whole number, so the decimals can be a fixed "00". With a dollar symbol and
    // a point as separator, 2500 becomes "$2,500.00".
    return engine::App::CurrencySymbol() + NumberFloatManager::NumberWithComma(amount) +
           engine::App::NumberDecimalSeparator() + "00";
}

// The player's mission list, or none before the profile's progress was read.
M::MissionList* PlayerMissionList() {
    // Tests each step down to LevelList, so a caller that gets a non-null result may dereference
    // the list without another check.
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !backend->pfProfile.missionList || !backend->pfProfile.missionList->LevelList) return nullptr;
    return backend->pfProfile.missionList.get();
}

// The name is optional. A nameless entry turns into an empty string, which contains none of the
// list keys and so belongs to no kind.
std::string EntryName(const M::LevelList& entry) { return entry.Name.value_or(""); }

// The starter of `folder`'s slot at `level`, placed under `parent` when the registry has it.
engine::GameObject* PlaceStarter(int level, const std::string& folder, const std::string& slot,
                                 engine::GameObject* parent) {
    // Level 2, folder "Parkour" and slot "3" give "Events/EventStarters/2/Parkour/3". When nothing
    // is registered under that path the result is null and nothing is placed.
    const auto starter = engine::BuiltIn::Load(kStarterRoot + std::to_string(level) + "/" + folder + "/" + slot);
    return starter ? engine::BuiltIn::Instantiate(starter, parent) : nullptr;
}

}  // namespace

// ---- starters and the card ----

void UIManagerGamePlay::EventStarter() {
    // In online mode no starters are placed, and the mission list is not topped up either.
    if (GameManager::Instance && GameManager::Instance->onlineMode) return;
    M::MissionList* missions = PlayerMissionList();
    if (!missions) return;
    // A reference, so the entries appended below land in the player's profile itself and are part
    // of what UpdateMissionList is called for.
    auto& list = *missions->LevelList;
    bool appended = false;
    std::vector<std::pair<const EventKind*, std::vector<std::shared_ptr<M::LevelList>>>> collected;
    for (const EventKind& kind : kKinds) {
        std::vector<std::shared_ptr<M::LevelList>> entries;
        // The scan of the list is finished before this kind's missing entries are appended.
        // Appending inside the loop would change the container while it is being walked.
        for (const auto& entry : list)
            if (entry && EntryName(*entry).find(kind.listKey) != std::string::npos) entries.push_back(entry);
        // The appended entries get their starters in this same pass.
        for (int n = static_cast<int>(entries.size()); n < kind.numbers; ++n) {
            // Numbering goes on from the count that was found. With 7 time trials in the list and
            // 10 wanted, this adds TimeTrialNo7, TimeTrialNo8 and TimeTrialNo9. It relies on the
            // existing entries being numbered from 0 without gaps.
            auto added = std::make_shared<M::LevelList>();
            added->Name = kind.listName + std::to_string(n);
            added->Level = 0;
            list.push_back(added);
            entries.push_back(std::move(added));
            appended = true;
        }
        collected.emplace_back(&kind, std::move(entries));
    }
    // One update after all kinds have been topped up, and none at all when the list was already
    // complete.
    if (appended && PlayFabManager::Instance) PlayFabManager::Instance->pfProfile.UpdateMissionList();
    for (const auto& [kind, entries] : collected)
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int level = entries[i]->Level;
            // The slot is the entry's position among its kind, not the number in its name. The two
            // agree only while the list keeps a kind's entries in number order.
            const std::string slot = std::to_string(i);
            engine::Log::Info("Event Created: " + std::string(kStarterRoot) + std::to_string(level) + "/" +
                              kind->starterFolder + "/" + slot);
            PlaceStarter(level, kind->starterFolder, slot, eventsParent.get());
        }
}

void UIManagerGamePlay::OpenEventInfo() {
    if (!eventProperties) return;
    // StartEvent switches this button off on the first press, so each opening of the card has to
    // switch it on again.
    if (startEventButton) startEventButton->setInteractable(true);
    SetText(eventRewardText, NumberFloatManager::NumberWithComma(eventProperties->cashReward));
    ShowFading(eventInfoParent, 0, 1, kCardFadeSeconds);
    const EventKind* kind = KindOf(eventProperties->eventType);
    // For a kind without a card title the label keeps whatever text it had before.
    if (kind && kind->cardTitle) SetText(eventTitleText, kind->cardTitle);
}

void UIManagerGamePlay::CloseEventInfo() { SetActive(eventInfoParent, false); }

// ---- the start ----

void UIManagerGamePlay::StartEvent() {
    // Sets up only what must change at once and leaves the world swap to the kind's routine, which
    // waits until the cover has faded in. TryAgainCo calls this too, so it must work for a first
    // start and for a retry.
    const EventKind* kind = eventProperties ? KindOf(eventProperties->eventType) : nullptr;
    // Only the kinds with a card start here; speed cameras and jump-X ramps have none.
    if (!kind || !kind->cardTitle) {
        engine::Log::Error("StartEvent: no street event to start");
        return;
    }
    // Keeps a second press from launching a second start sequence while the card is still visible
    // under the cover.
    if (startEventButton) startEventButton->setInteractable(false);
    ShowFading(faderEvent, 0, 1, kCoverFadeSeconds);
    if (currentDashboardTitleLabel) currentDashboardTitleLabel->gameObject().SetActive(true);
    const std::string type = kind->eventType;
    if (type != "Parkour") DestroyIfPresent(timerObject);
    SetText(currentDashboardTitleLabel, kind->dashboardTitle);
    // The handle is kept so that StopEventRoutines can cut the start sequence short when the
    // player leaves or retries.
    if (type == "TimeTrial") eventCo = StartRoutine(StartTimeTrial());
    else if (type == "Parkour") eventCo = StartRoutine(StartParkour());
    else if (type == "DriftExtreme") eventCo = StartRoutine(StartDriftExtreme());
    else if (type == "SprintRace") eventCo = StartRoutine(StartSprintRace());
    // CheckAndLeaveEvents acts only while this is set. It stays set on the failure screen and is
    // cleared by finishing or leaving.
    eventMode = true;
    // The flag goes up again only at GO in CountDownChallenge.
    if (type == "SprintRace") raceStarted = false;
    if (type == "DriftExtreme") {
        if (driftExtremeBar) driftExtremeBar->setFill(0);
        SetText(driftExtremeCurrentPointsText, "0");
    }
    SetActive(leaveEventButton, true);
}

engine::Routine UIManagerGamePlay::StartTimeTrial() { return StartCheckpointEvent("TimeTrial"); }
engine::Routine UIManagerGamePlay::StartParkour() { return StartCheckpointEvent("Parkour"); }
engine::Routine UIManagerGamePlay::StartDriftExtreme() { return StartCheckpointEvent("DriftExtreme"); }

// Takes the string by value because a coroutine outlives the call that created it. A reference to
// the caller's temporary would dangle after the first wait.
engine::Routine UIManagerGamePlay::StartCheckpointEvent(std::string eventType) {
    // Dereferenced without a test because the three wrappers above pass only names that stand in
    // kKinds. A new caller has to keep to that.
    const EventKind& kind = *KindOf(eventType);
    // As long as the cover's fade-in, so the world changes behind a closed cover. From here to the
    // wait after the countdown is launched there is no other suspension, so the swap runs in one
    // go while the cover has only begun to fade out.
    co_await engine::Wait::RealSeconds(1);
    FadeTo(faderEvent, 0, kCoverFadeSeconds);
    SetActive(eventInfoParent, false);
    RemoveCloseTrafficVehicles();
    // Checked again because the event may have disappeared during the wait, although StartEvent
    // found it present.
    if (!eventProperties) {
        engine::Log::Error("StartEvent: the street event is gone");
        LeaveRunningEvent();
        co_return;
    }
    // This reference is read only before the next wait. Code added after a later wait must not use
    // it, since SaveEvent destroys the starter that carries the event.
    const EventProperties& event = *eventProperties;
    if (eventType == "DriftExtreme") {
        activateWrongWay = true;
        driftEventMode = true;
        // A retry must not inherit the closest distance of the previous run, or the truck back at
        // the start would at once seem to be moving away.
        closestDistance = kNoCheckpointYet;
        currentDriftPoints = 0;
        SetDriftPhysics(true);
        requiredPointsToComplete = static_cast<float>(event.requiredPointsToComplete);
        SetText(driftExtremeRequiredPointsText, std::to_string(event.requiredPointsToComplete));
    }
    if (eventType == "Parkour") {
        allGatesLockedParent = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(kAllGatesLockedTemplate));
        SetActive(resetParkourButton, true);
        SetActive(resetCarButton, false);
    }
    SetActive(topLeftParent, false);
    engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
    // Has to come before the countdown, whose waits count game time and would not pass if the time
    // scale were still zero.
    engine::Time::setTimeScale(1);
    if (SoundManager::Instance) SoundManager::Instance->EnableCarSounds(true);
    // The other starters are hidden while an event runs. SaveEvent and RestoreFreeDrive show them
    // again.
    SetActive(eventsParent, false);
    SetActive(this->*kind.dashboard, true);
    if (eventType == "TimeTrial") {
        currentTimerLabel = timeTrialTimerLabel;
        SetText(currentTimerLabel, TimerObject::TimeText(event.time));
        if (!timerObject) timerObject = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(TimerObject::kTemplate));
        timerClass = timerObject ? timerObject->Get<TimerObject>() : nullptr;
        // Only loads the clock with the event's time. It does not run until CountDownChallenge
        // enables it.
        if (timerClass) timerClass->time = event.time;
    }
    // A reference to the manager's own field, so that the instance made below is the one
    // DestroyCourses later finds.
    engine::Ref<engine::GameObject>& course = this->*kind.course;
    DestroyIfPresent(course);
    // Level 1, number "4" of a drift event gives "Events/1/DriftExtremes/4_DriftExtreme": the
    // folder comes from the table and the suffix from the event type.
    const std::string coursePath = "Events/" + std::to_string(event.EventLevel) + "/" + kind.courseFolder + "/" +
                                   event.eventNo + "_" + eventType;
    course = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(coursePath));
    checkpointCollider = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(kind.colliderTemplate));
    const CheckPointKeeper* keeper = course ? course->Get<CheckPointKeeper>() : nullptr;
    // Only the first checkpoint has to exist for a start. Later ones are tested when
    // MoveCheckpointCollider reaches them.
    if (!keeper || keeper->checkpoints.empty() || !keeper->checkpoints.front() || !checkpointCollider) {
        engine::Log::Error("StartEvent: missing course or checkpoint template for " + coursePath);
        // Calls LeaveRunningEvent directly, because LeaveEventButton would first stop eventCo,
        // which is the very routine that is running here.
        LeaveRunningEvent();
        co_return;
    }
    const engine::Transform& start = eventProperties->transform();
    // The starter's own pose is the starting line. The velocity is cleared as well, since
    // otherwise the truck would carry its old speed into the new place.
    if (VehicleController* truck = PlayerTruck()) {
        truck->transform().setPosition(start.position());
        truck->transform().setRotation(start.rotation());
        if (CameraManager::Instance && CameraManager::Instance->mainCamera)
            CameraManager::Instance->mainCamera->transform().setRotation(truck->transform().rotation());
        if (auto* body = truck->Get<engine::Rigidbody>()) body->setVelocity(engine::Vector3{0, 0, 0});
    }
    checkpoints = keeper->checkpoints;
    checkpointCollider->transform().setPosition(checkpoints.front()->transform().position());
    // The index of the checkpoint the collider stands on now, which is also the number already
    // passed.
    currentCheckpointNumber = 0;
    SetText(this->*kind.totalLabel, std::to_string(checkpoints.size()));
    SetText(this->*kind.completedLabel, "0");
    SetCanControl(false);
    // Runs beside this routine, not inside it, and has its own handle. Whoever aborts the start
    // therefore has to stop both.
    countdownCo = StartRoutine(CountDownChallenge());
    co_await engine::Wait::GameSeconds(1);
    SetActive(faderEvent, false);
    co_await engine::Wait::GameSeconds(kReleaseAfterCoverSeconds);
    SetHandbrake(0);
}

engine::Routine UIManagerGamePlay::CountDownChallenge() {
    SetActive(starterWaitParent, true);
    SetCanControl(false);
    // Each clip is loaded on the first countdown and then kept in its member, so retries do not
    // load it again.
    if (!threeClip) threeClip = engine::BuiltIn::Load<engine::AudioClip>("Audios/Three");
    if (!twoClip) twoClip = engine::BuiltIn::Load<engine::AudioClip>("Audios/Two");
    if (!oneClip) oneClip = engine::BuiltIn::Load<engine::AudioClip>("Audios/One");
    if (!goClip) goClip = engine::BuiltIn::Load<engine::AudioClip>("Audios/Go");
    co_await engine::Wait::GameSeconds(0.5);
    // Holds the addresses of the clip members, which lets the loop recognise its first step by
    // comparing pointers.
    const std::array<std::pair<const char*, engine::Ref<engine::AudioClip>*>, 3> steps{
        {{"3", &threeClip}, {"2", &twoClip}, {"1", &oneClip}}};
    for (const auto& [text, clip] : steps) {
        PlayOnEffectSource(clip->get());
        // Clears traffic on 2 and 1, and once more before GO, because vehicles can drive in while
        // the truck stands waiting.
        if (clip != &threeClip) RemoveCloseTrafficVehicles();
        SetText(starterWaitLabel, text);
        ShowFading(starterWaitParent, 0, 1, kFadeSeconds);
        co_await engine::Wait::GameSeconds(1);
    }
    RemoveCloseTrafficVehicles();
    SetCanControl(true);
    SetHandbrake(0);
    PlayOnEffectSource(goClip.get());
    SetText(starterWaitLabel, "GO!");
    if (VehicleController* truck = PlayerTruck())
        if (auto* listener = truck->Get<CarInputListener>()) listener->CheckGasDown();
    // Sprint races only: this is the moment the race counts as started.
    if (eventProperties && eventProperties->eventType == EventProperties::kSprintRace) raceStarted = true;
    co_await engine::Wait::GameSeconds(1);
    SetActive(starterWaitParent, false);
    // Reached one second after GO, so the clock begins a second after the controls unlock.
    if (timerClass) timerClass->IsEnabled = true;
}

// Vehicles are sunk below the road instead of being destroyed, so the traffic manager keeps its
// list intact. Repeated calls add up: a vehicle still within the radius at the next call goes down
// another 10.
void UIManagerGamePlay::RemoveCloseTrafficVehicles() {
    VehicleController* truck = PlayerTruck();
    if (!trafficManager || !truck) return;
    const engine::Vector3 here = truck->transform().position();
    for (const auto& vehicle : trafficManager->vehicles) {
        if (!vehicle) continue;
        engine::Transform& pose = vehicle->transform();
        if (engine::Vector3::Distance(pose.position(), here) < kTrafficClearRadius)
            pose.setPosition(pose.position() - engine::Vector3{0, kTrafficDrop, 0});
    }
}

// ---- checkpoints ----

void UIManagerGamePlay::MoveCheckpointCollider() {
    const EventKind* kind = eventProperties ? KindOf(eventProperties->eventType) : nullptr;
    if (!kind || !kind->completedLabel || checkpoints.empty()) return;
    const std::string type = kind->eventType;
    // The index starts at 0. With 5 checkpoints, index 3 still has a successor, while index 4
    // gives 4 + 1 >= 5 and ends the event.
    const bool last = currentCheckpointNumber + 1 >= static_cast<int>(checkpoints.size());
    if (type == "DriftExtreme") {
        // The next checkpoint is usually farther off than the one just reached. Without this reset
        // its distance would exceed the old minimum and be taken for driving the wrong way.
        closestDistance = kNoCheckpointYet;
        wrongWay = false;
        SetActive(wrongWayParent, false);
    }
    if (last) {
        if (type == "TimeTrial") {
            // Reaching the last checkpoint with no time left, or with no clock at all, does not
            // finish a time trial.
            if (!timerClass || timerClass->time <= 0) return;
            FinishedEvent();
            SetActive(checkpointCollider, false);
        } else if (type == "Parkour") {
            FinishedEvent();
        } else {
            FinishedScore();
            engine::Log::Info("Current CheckPoint " + std::to_string(currentCheckpointNumber) + " CurrentDriftPoints " +
                              NumberFloatManager::FloatText(currentDriftPoints) + " Required Point " +
                              NumberFloatManager::FloatText(requiredPointsToComplete));
            // Reaching exactly the required points is enough. One run ends in only one of the two
            // screens.
            if (currentDriftPoints >= requiredPointsToComplete) {
                FinishedEvent();
                SetActive(checkpointCollider, false);
            } else {
                FailedEvent();
            }
        }
        return;
    }
    currentCheckpointNumber += 1;
    const auto& next = checkpoints[static_cast<std::size_t>(currentCheckpointNumber)];
    // The same collider is moved from checkpoint to checkpoint instead of being created anew. If
    // the next checkpoint is missing it stays put, though the count still goes up.
    if (checkpointCollider && next) checkpointCollider->transform().setPosition(next->transform().position());
    SetText(this->*kind->completedLabel, std::to_string(currentCheckpointNumber));
}

void UIManagerGamePlay::SetDriftExtremeDashboard() {
    // 1500 of 6000 points fills a quarter of the bar. A requirement of zero shows it full and
    // avoids dividing by zero. Points above the requirement stop at a full bar, but the text still
    // shows the real figure.
    const float fill = requiredPointsToComplete > 0 ? currentDriftPoints / requiredPointsToComplete : 1.f;
    if (driftExtremeBar) driftExtremeBar->setFill(std::clamp(fill, 0.f, 1.f));
    SetText(driftExtremeCurrentPointsText, NumberFloatManager::NumberWithComma(currentDriftPoints));
}

void UIManagerGamePlay::WrongWayStep() {
    // Set only by the drift start, so other events leave here at once.
    if (!activateWrongWay || !checkpointCollider) return;
    VehicleController* truck = PlayerTruck();
    if (!truck) return;
    const engine::Vector3 here = truck->transform().position();
    distanceFromCheckpoint = engine::Vector3::Distance(checkpointCollider->transform().position(), here);
    // A new closest distance is the proof of progress: it hides the warning and forgets the spot
    // where the truck had turned away.
    if (distanceFromCheckpoint < closestDistance) {
        closestDistance = distanceFromCheckpoint;
        wrongWay = false;
        SetActive(wrongWayParent, false);
        wrongWayStarted = false;
    }
    if (!wrongWayStarted) {
        // Standing still at the closest point does not start the measurement. The truck has to be
        // farther away than its best distance so far.
        if (distanceFromCheckpoint <= closestDistance) return;
        wrongWayStarted = true;
        wrongWayStartedPosition = here;
    }
    // If the closest distance was 50 and the truck is now at 51, this spot is marked. The warning
    // appears once the truck is more than 12 metres from the mark, unless it beats 50 before that.
    wrongWayDistance = engine::Vector3::Distance(wrongWayStartedPosition, here);
    if (wrongWayDistance <= kWrongWayMetres) return;
    FinishedScore();
    wrongWay = true;
    SetActive(wrongWayParent, true);
    SetActive(scorePopupParent, false);
}

// ---- completion ----

void UIManagerGamePlay::ResetCarInputs() {
    VehicleController* truck = PlayerTruck();
    if (!truck) return;
    // Clears the handbrake too. FinishedGameRoutine pulls it again a moment later to hold the
    // truck behind the result screen.
    truck->steerInput = 0;
    truck->gasInput = 0;
    truck->brakeInput = 0;
    truck->handbrakeInput = 0;
}

void UIManagerGamePlay::FinishedEvent() {
    ResetCarInputs();
    PlayOnEffectSource(engine::BuiltIn::Load<engine::AudioClip>(kFinishedClip).get());
    if (currentDashboardTitleLabel) currentDashboardTitleLabel->gameObject().SetActive(false);
    activateWrongWay = false;
    SetActive(wrongWayParent, false);
    // Read before the save: it destroys the starter that carries the event.
    const int reward = eventProperties ? eventProperties->cashReward : 0;
    SaveEvent();
    SetActive(gameplayParent, false);
    SetActive(leaveEventButton, false);
    // The reward is handed over as a value because the event it came from is gone by the time the
    // routine counts it up.
    StartRoutine(FinishedGameRoutine(reward));
    DestroyIfPresent(checkpointCollider);
    DestroyIfPresent(timerObject);
    eventMode = false;
}

void UIManagerGamePlay::SaveEvent() {
    SetActive(eventsParent, true);
    const EventKind* kind = eventProperties ? KindOf(eventProperties->eventType) : nullptr;
    // Filters out kinds without a name in the mission list, such as the titles-only street show,
    // for which there is no completion to report.
    if (!kind || !kind->listName) {
        engine::Log::Error("SaveEvent: no street event to save");
        return;
    }
    const EventProperties& event = *eventProperties;
    const std::string type = kind->eventType;
    SetText(cashRewardText, CurrencyText(event.cashReward));
    // Uses the mission-list name, not the event type: drift event "4" is reported as "DriftXNo4".
    if (PlayFabManager::Instance) PlayFabManager::Instance->pfAzure.EventCompleted(kind->listName + event.eventNo);
    const int maxLevel = GameplayManager::Instance ? GameplayManager::Instance->MaxLevelNumber : 0;
    // With a maximum level of 3, finishing level 2 prepares the level 3 starter, while finishing
    // level 3 prepares none. Without a gameplay manager the maximum counts as 0.
    if (kind->cardTitle && maxLevel >= event.EventLevel + 1) {
        const std::string path = std::string(kStarterRoot) + std::to_string(event.EventLevel + 1) + "/" +
                                 kind->starterFolder + "/" + event.eventNo;
        PlaceStarterWhenConfirmed(path, type == "TimeTrial" || type == "Parkour");
    }
    if (type == "SprintRace") {
        SetActive(sprintRaceDashboardParent, false);
        DestroyRacerCars();
    } else if (type == "TimeTrial") {
        SetActive(timerObject, false);
        SetActive(timeTrialParent, false);
        SetActive(timeTrialDashboardParent, false);
    } else if (type == "Parkour") {
        SetActive(returnParkourButton, false);
        SetActive(restartCarButton, true);
        SetActive(parkourDashboardParent, false);
        DestroyIfPresent(allGatesLockedParent);
    } else if (type == "DriftExtreme") {
        SetDriftPhysics(false);
        driftEventMode = false;
        SetActive(wrongWayParent, false);
        SetActive(driftDashboardParent, false);
    }
    // A speed camera stays in place after it is completed. For the other kinds the starter goes,
    // and with it the event, so nothing after this may read `event`.
    if (type != "SpeedCamera") {
        engine::GameObject& object = eventProperties->gameObject();
        // The event component may sit on a child of the placed starter. Destroying the parent
        // takes the whole starter away, and an object without a parent is destroyed itself.
        engine::GameObject* starter = object.parent() ? object.parent() : &object;
        engine::World::Destroy(starter);
    }
}

// A failed completion call shows the error dialog (the backend's error events) and places nothing: the next
// level exists for the player only once the backend has raised the event's level.
void UIManagerGamePlay::PlaceStarterWhenConfirmed(std::string path, bool logged) {
    // Only one placement can be pending. A later completion replaces hooks that are still waiting.
    completionHooks.RemoveAll();
    const auto place = [this, path, logged] {
        // RemoveAll can drop this callback together with its captures, so the path and the flag
        // are copied to locals first.
        const std::string where = path;
        const bool log = logged;
        completionHooks.RemoveAll();
        const auto starter = engine::BuiltIn::Load(where);
        if (!starter) return;
        if (log) engine::Log::Info("Event Starter Loaded:" + where);
        engine::BuiltIn::Instantiate(starter, eventsParent.get());
    };
    // After a failure the hooks must go, or the next successful completion of another event would
    // place this starter.
    const auto drop = [this] { completionHooks.RemoveAll(); };
    completionHooks.AddLinked(this, Events::PlayFab::OnEventComplete, place);
    completionHooks.AddLinked(this, Events::PlayFab::OnPlayFabError, drop);
    completionHooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionError, drop);
    completionHooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionContextError, drop);
}

engine::Routine UIManagerGamePlay::FinishedGameRoutine(int reward) {
    // Stays off until the reward has been counted up, so the screen cannot be continued halfway
    // through.
    if (finishedContinueButton) finishedContinueButton->setInteractable(false);
    SetActive(finishedParent, true);
    if (finishedTextRect && finishedStartPosition) finishedTextRect->setAnchorOffset(finishedStartPosition->anchorOffset());
    ShowFading(finishedTextPivot, 0, 1, kFadeSeconds);
    if (finishedTextRect && finishedEndPosition)
        engine::Tween::AnchorOffset(finishedTextRect.get(), finishedEndPosition->anchorOffset(), kFadeSeconds);
    SetActive(finalParent, false);
    SetActive(gameplayParent, false);
    SetActive(flashEvent, true);
    if (auto* flash = flashEvent ? flashEvent->Get<engine::TweenAnimation>() : nullptr) flash->Restart();
    co_await engine::Wait::RealSeconds(0.1);
    SetHandbrake(1);
    co_await engine::Wait::RealSeconds(2);
    FadeTo(finishedTextPivot, 0, kFadeSeconds);
    co_await engine::Wait::RealSeconds(1);
    ShowFading(finalParent, 0, 1, kFadeSeconds);
    SetActive(finishedContinueButtonParent, false);
    SetOpacity(finishedContinueButtonParent, 0);
    const float whole = static_cast<float>(reward);
    // Progress runs from 0 to 1 over two seconds of real time, whatever the frame rate. For a
    // reward of 5000, half a second gives 0.25 and shows 1,250.
    for (float progress = 0; progress < 1;) {
        SetText(finishedCashLabel, NumberFloatManager::NumberWithComma(std::clamp(progress * whole, 0.f, whole)));
        co_await engine::Wait::NextFrame();
        progress += static_cast<float>(engine::Time::realFrameDelta()) / kCountUpSeconds;
    }
    // The loop ends without drawing the full amount, so the exact reward is written here.
    SetText(finishedCashLabel, NumberFloatManager::NumberWithComma(reward));
    ShowFading(finishedContinueButtonParent, 0, 1, kFadeSeconds);
    if (finishedContinueButton) finishedContinueButton->setInteractable(true);
}

void UIManagerGamePlay::FinishedContinueButton() {
    AskForInterstitial();
    SetActive(finishedParent, false);
    SetHandbrake(0);
    // SaveEvent only hid parts of the course or left it standing behind the result screen. Its
    // removal waits until the player continues.
    DestroyCourses();
    DestroyRacerCars();
    raceStarted = false;
    RestoreFreeDrive();
}

void UIManagerGamePlay::ContinueEvent() {
    SetActive(gameplayParent, true);
    SetActive(finishedParent, false);
    CloseFinishedParentPanel();
    AskForInterstitial();
}

void UIManagerGamePlay::CloseFinishedParentPanel() {
    SetActive(finalParent, false);
    // Puts the text back where the slide in FinishedGameRoutine begins.
    if (finishedTextRect && finishedStartPosition) finishedTextRect->setAnchorOffset(finishedStartPosition->anchorOffset());
}

// ---- failure and retry ----

void UIManagerGamePlay::FailedEvent() {
    DestroyIfPresent(checkpointCollider);
    DestroyIfPresent(timerObject);
    // Holds the truck behind the failure screen. The retry and the leave both have to release it
    // again.
    SetHandbrake(1);
    ShowFading(failedEventParent, 0, 1, kFadeSeconds);
    ShowFading(failedEventTextParent, 0, 1, kFadeSeconds);
    if (currentDashboardTitleLabel) currentDashboardTitleLabel->gameObject().SetActive(false);
    // The starter and its event survive a failure, unlike a completion, and that is what lets
    // TryAgainButton start the same event again.
    StartRoutine(FailedGameRoutine(eventProperties ? eventProperties->eventType : std::string()));
    SetActive(leaveEventButton, false);
    activateWrongWay = false;
    SetActive(wrongWayParent, false);
}

engine::Routine UIManagerGamePlay::FailedGameRoutine(std::string eventType) {
    SetActive(failedEventFinalButtonParent, true);
    SetOpacity(failedEventFinalButtonParent, 0);
    co_await engine::Wait::RealSeconds(1);
    SetActive(failedEventTextParent, true);
    FadeTo(failedEventTextParent, 0, kFadeSeconds);
    co_await engine::Wait::RealSeconds(1);
    SetActive(failedEventTextParent, false);
    ShowFading(failedEventFinalButtonParent, 0, 1, kFadeSeconds);
    // Drift handling lasts through the two seconds of failure text and is switched off only when
    // the buttons fade in.
    if (eventType == "DriftExtreme") {
        SetDriftPhysics(false);
        driftEventMode = false;
    }
    // Called for every kind, so results left from an earlier sprint race are hidden after another
    // event fails.
    SetActive(sprintRaceFinishedResultsParent, eventType == EventProperties::kSprintRace);
}

void UIManagerGamePlay::TryAgainButton() {
    // Has to come first. TryAgainCo calls StartEvent, which stores a new handle in eventCo, and a
    // later stop would cancel the new run.
    StopEventRoutines();
    StartRoutine(TryAgainCo());
}

engine::Routine UIManagerGamePlay::TryAgainCo() {
    SetActive(failedEventFinalButtonParent, false);
    DestroyCourses();
    DestroyRacerCars();
    raceStarted = false;
    StartEvent();
    // Keeps the failure screen up for the second in which the cover fades in, so the player does
    // not see the world between the two runs.
    co_await engine::Wait::GameSeconds(1);
    SetHandbrake(0);
    SetActive(failedEventParent, false);
    SetActive(gameplayParent, true);
    AskForInterstitial();
}

void UIManagerGamePlay::CancelFailedEventButton() {
    SetHandbrake(1);
    SetActive(failedEventParent, false);
    SetActive(gameplayParent, true);
    DestroyRacerCars();
    raceStarted = false;
}

void UIManagerGamePlay::LeaveEventButtonFailed() {
    StopEventRoutines();
    AskForInterstitial();
    SetHandbrake(0);
    if (sprintRaceParent) DestroyRacerCars();
    DestroyCourses();
    RestoreFreeDrive();
    SetActive(failedEventParent, false);
    eventMode = false;
}

// ---- leaving ----

void UIManagerGamePlay::LeaveEventButton() {
    // Stops the start sequence and the countdown before cleaning up. Otherwise they would resume
    // after the cleanup and build the course or show the countdown again.
    StopEventRoutines();
    LeaveRunningEvent();
}

void UIManagerGamePlay::CheckAndLeaveEvents() {
    if (eventMode) LeaveEventButton();
}

void UIManagerGamePlay::StopEventRoutines() {
    StopRoutine(eventCo);
    StopRoutine(countdownCo);
    eventCo = {};
    countdownCo = {};
}

// Can be called at any stage of an event, including halfway through a failed start, so it undoes
// everything without asking how far the event got.
void UIManagerGamePlay::LeaveRunningEvent() {
    DestroyIfPresent(checkpointCollider);
    DestroyIfPresent(timerObject);
    DestroyCourses();
    DestroyRacerCars();
    RestoreFreeDrive();
    if (currentDashboardTitleLabel) currentDashboardTitleLabel->gameObject().SetActive(false);
    // The drift flags live in GameManager, outside this event, so they are touched only if this
    // event had switched them on.
    if (driftEventMode) {
        SetDriftPhysics(false);
        driftEventMode = false;
    }
    // A start sequence cut short leaves its cover, its countdown and the locked controls behind.
    SetActive(faderEvent, false);
    SetActive(starterWaitParent, false);
    SetCanControl(true);
    Events::UIGamePlay::SaveSettingsPanel.Call();
    Events::UIGamePlay::ResumeGame.Call();
    if (GameplayManager::Instance) GameplayManager::Instance->ClearFreezeTruck();
    if (PausePanel) PausePanel->gameObject().SetActive(false);
    SetActive(leaveEventButton, false);
    activateWrongWay = false;
    SetActive(wrongWayParent, false);
    eventMode = false;
    AskForInterstitial();
}

void UIManagerGamePlay::ResetParkourButton() {
    VehicleController* truck = PlayerTruck();
    if (!truck || !eventProperties) return;
    engine::Vector3 position = eventProperties->transform().position();
    engine::Quaternion rotation = eventProperties->transform().rotation();
    // The checkpoint passed last. With 3 checkpoints passed the collider stands on index 3 and the
    // truck returns to index 2. Before the first one the index is -1 and the starter's pose is
    // used, as it is when the checkpoint no longer exists.
    const int previous = currentCheckpointNumber - 1;
    if (previous >= 0 && previous < static_cast<int>(checkpoints.size()) && checkpoints[previous]) {
        const engine::Transform& pose = checkpoints[static_cast<std::size_t>(previous)]->transform();
        position = pose.position() + engine::Vector3{0, kParkourResetLift, 0};
        rotation = pose.rotation();
    }
    truck->transform().setPosition(position);
    truck->transform().setRotation(rotation);
    // Both the movement and the spin are cleared, or the truck would roll or tumble away from the
    // place it was just put.
    if (auto* body = truck->Get<engine::Rigidbody>()) {
        body->setVelocity(engine::Vector3{0, 0, 0});
        body->setAngularVelocity(engine::Vector3{0, 0, 0});
    }
}

// ---- shared steps ----

void UIManagerGamePlay::DestroyRacerCars() {
    // Goes through the addresses of the four fields, so the manager's own references are handled
    // and not copies of them.
    for (auto* car : {&racingCar1, &racingCar2, &racingCar3, &racingCar4}) DestroyIfPresent(*car);
}

void UIManagerGamePlay::DestroyCourses() {
    for (ObjectField course : kCourses) DestroyIfPresent(this->*course);
    DestroyIfPresent(allGatesLockedParent);
}

// The world as a free drive shows it: starters, the truck-reset buttons, no dashboards, the driving HUD.
void UIManagerGamePlay::RestoreFreeDrive() {
    SetActive(eventsParent, true);
    SetActive(returnParkourButton, false);
    SetActive(restartCarButton, true);
    for (ObjectField dashboard : kDashboards) SetActive(this->*dashboard, false);
    SetActive(gameplayParent, true);
    SetActive(topLeftParent, true);
}

void UIManagerGamePlay::SetDriftPhysics(bool drift) {
    // The flags are written before the wheels are called, so the new mode is in place when each
    // wheel sets its behaviour. Each call with true needs a later call with false, or the flags
    // and the smoke colour stay in drift mode.
    GameManager::driftExtremeMode = drift;
    GameManager::driftMode = drift;
    if (VehicleController* truck = PlayerTruck())
        for (const auto* wheel : {&truck->FrontLeftWheelCollider, &truck->FrontRightWheelCollider,
                                  &truck->RearLeftWheelCollider, &truck->RearRightWheelCollider})
            if (auto* own = *wheel ? (*wheel)->Get<VehicleWheel>() : nullptr) own->SetProperBehaviourSettings();
    const ::Jov::GamePlayPanel* hud = ::Jov::GamePlayPanel::Instance.get();
    if (hud && hud->smokeParticleMaterial)
        hud->smokeParticleMaterial->SetColor("_TintColor", drift ? hud->driftOnColor : hud->driftOffColor);
}

}  // namespace Jov
