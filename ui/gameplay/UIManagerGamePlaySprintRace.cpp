// The street events of the gameplay UI manager with parts of their own: the sprint race (its start, clock,
// arrivals and standings), the speed camera and the jump-X ramp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/gameplay/GameplayManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/resources/UnusedAssets.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "gameplay/CheckPointKeeper.h"
#include "gameplay/RacingAI.h"
#include "liveops/MediationManager.h"
#include "presentation/CameraManager.h"
#include "presentation/SoundManager.h"
#include "truck/VehicleController.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/PlayerTruck.h"
#include "ui/gameplay/TimerObject.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace {

using namespace screen_parts;

constexpr const char* kSpeedCapturedClip = "Audios/SpeedCaptured";
constexpr const char* kSpeedCameraView = "Misc/SpeedCameraCamera";
constexpr const char* kRaceStartCamera = "Misc/RaceStartCamera";
constexpr const char* kRacerIcon = "Misc/RacerIcon";
// Below this speed a pass by the speed camera has no effect on screen at all; from it up to the
// required speed the player is shown as too slow.
constexpr float kTooSlowFromKmh = 30;
constexpr float kJumpXFromKmh = 20;
constexpr double kJumpXWindowRealSeconds = 1.5;
constexpr float kSpeedCameraViewHeight = 2.5f;
// Opponents 1 to 4 stand this far along the starter's right vector.
constexpr float kGridOffsets[UIManagerGamePlay::kRacerCount] = {4, -4, -8, 8};
// The slot that leaves the truck on the starter.
constexpr int kStarterSlot = 2;
constexpr float kStartShotSeconds = 4;

// A name that came from outside goes into a markup text as written.
void SetName(const engine::Ref<engine::Text>& text, const std::string& name) {
    if (!text) return;
    // Escaping is needed just where the text reads markup: there a name with tag characters would
    // change the look of the label, while a plain text would show the escapes themselves.
    const auto* rich = dynamic_cast<const engine::RichText*>(text.get());
    text->setText(rich && rich->markup() ? engine::RichText::EscapeMarkup(name) : name);
}

void RestartTweens(engine::GameObject* object) {
    if (!object) return;
    for (engine::TweenAnimation* animation : object->FindAllBelow<engine::TweenAnimation>()) animation->Restart();
}

// CameraManager holds the reference, so the camera is still found after its object has been
// switched off, as StartSprintRace needs when it turns it back on.
engine::Camera* MainCamera() { return CameraManager::Instance ? CameraManager::Instance->mainCamera.get() : nullptr; }

std::string WholeText(double value) {
    // "#" of a whole number: the digits, and nothing at all for 0.
    const long long whole = static_cast<long long>(value);
    // A speed of 0 therefore leaves just the space and the unit name in the three speed texts
    // below.
    return whole == 0 ? std::string() : std::to_string(whole);
}

}  // namespace

// ---- texts ----

std::string UIManagerGamePlay::RaceTimeText(float seconds) { return TimerObject::TimeText(seconds); }

// The three speed texts round differently. With a multiplier of 1, a captured 100.2 reads 101,
// while a too slow 99.7 reads 99, so a failed pass at a required 100 never looks like a reached
// one.
std::string UIManagerGamePlay::CapturedSpeedText(float kmh, float multiplier) {
    return WholeText(std::ceil(static_cast<double>(kmh) * multiplier)) + " " + currentUnitName;
}

std::string UIManagerGamePlay::RequiredSpeedText(float kmh, float multiplier) {
    // Halves to the even one: the default rounding mode.
    return WholeText(std::nearbyint(static_cast<double>(kmh) * multiplier)) + " " + currentUnitName;
}

std::string UIManagerGamePlay::TooSlowSpeedText(float kmh, float multiplier) {
    return WholeText(std::floor(static_cast<double>(kmh) * multiplier)) + " " + currentUnitName;
}

// ---- the race ----

void UIManagerGamePlay::ClearFinishTexts() {
    // The dash stays in the rows of racers who have not arrived, since UpdateFinishNameTexts
    // writes just the rows that have a name.
    for (const auto* list : {&racerPlayerNameTexts, &racerPlayerNameTextsFinish, &racerTimesTextsFinish})
        for (const auto& text : *list) SetText(text, "-");
}

void UIManagerGamePlay::UpdateFinishNameTexts() {
    // The index is the place: finishList and finishListTimes are filled side by side in order of
    // arrival. The text lists may be shorter than the field, hence a bound check for each.
    for (std::size_t i = 0; i < finishList.size(); ++i) {
        // An empty name leaves its whole row as it was, the time included.
        if (finishList[i].empty()) continue;
        if (i < racerPlayerNameTexts.size()) SetName(racerPlayerNameTexts[i], finishList[i]);
        if (i < racerPlayerNameTextsFinish.size()) SetName(racerPlayerNameTextsFinish[i], finishList[i]);
        if (i < racerTimesTextsFinish.size() && i < finishListTimes.size())
            SetText(racerTimesTextsFinish[i], RaceTimeText(finishListTimes[i]));
    }
}

void UIManagerGamePlay::SprintRaceClockStep() {
    // The clock stops with the player's arrival, not with the last opponent's.
    if (!raceStarted || raceFinished) return;
    raceTime += static_cast<float>(engine::Time::frameDelta());
    SetText(sprintRaceTimerLabel, RaceTimeText(raceTime));
}

void UIManagerGamePlay::RacerArrivedAtFinish(const std::string& carPlayerName, float finishTime,
                                             int checkpointsFollowed) {
    constexpr int kCheckpointsToCount = 10;
    // More than ten checkpoints are needed: 10 is refused and 11 counts, so a racer touching the
    // finish early in the course is not placed.
    if (checkpointsFollowed <= kCheckpointsToCount) return;
    // An opponent crossing again keeps the first place and time. Names serve as the key, so
    // opponents must have different ones to be placed separately.
    if (std::find(finishList.begin(), finishList.end(), carPlayerName) != finishList.end()) return;
    finishList.push_back(carPlayerName);
    finishListTimes.push_back(finishTime);
    UpdateFinishNameTexts();
}

// The player's own arrival is kept apart from the names: an opponent named like the player neither hides it
// nor stands in for it.
void UIManagerGamePlay::PlayerArrivedAtFinish() {
    if (playerFinishedRace) return;
    playerFinishedRace = true;
    const std::string player =
        PlayFabManager::Instance ? PlayFabManager::Instance->pfAuthentication.DisplayName : std::string();
    finishList.push_back(player);
    finishListTimes.push_back(raceTime);
    const auto& rows = racerPlayerNameTextsFinish;
    if (finishedRaceGreenBackground && !rows.empty()) {
        // Third in a table of five rows gives row 2; a place beyond the table falls on its last
        // row. The subtraction cannot wrap, as the player was just added and the table is not
        // empty.
        const std::size_t row = std::min(finishList.size(), rows.size()) - 1;
        if (rows[row]) finishedRaceGreenBackground->transform().setPosition(rows[row]->transform().position());
    }
    // The player is already in the list, so a size of 1 means that no opponent arrived before.
    // Adding the player after this test would turn a second place into a win.
    if (finishList.size() == 1) FinishedEvent();
    else FailedEvent();
    UpdateFinishNameTexts();
    raceFinished = true;
}

engine::Routine UIManagerGamePlay::StartSprintRace() {
    // A reference of its own, so the routine keeps to the event it was started for even if
    // eventProperties is set to another during the waits.
    const engine::Ref<EventProperties> event = eventProperties;
    // The start shared by the carded events.
    co_await engine::Wait::RealSeconds(1);
    // The event's object and the truck are looked up after each wait: either may have gone meanwhile.
    VehicleController* truck = PlayerTruck();
    if (!event || !truck) {
        engine::Log::Error("StartSprintRace: no event or no truck");
        co_return;
    }
    FadeTo(faderEvent, 0, 1);
    CloseEventInfo();
    RemoveCloseTrafficVehicles();
    SetActive(topLeftParent, false);
    engine::UnusedAssets::Free();
    engine::UnusedAssets::CollectGarbage();
    // What the last race left is cleared before the new course and racers exist, so no early
    // arrival is lost or mixed with old ones.
    racingCheckpointNo = 0;
    finishList.clear();
    finishListTimes.clear();
    raceTime = 0;
    raceFinished = false;
    playerFinishedRace = false;
    ClearFinishTexts();
    currentTimerLabel = sprintRaceTimerLabel;
    engine::Time::setTimeScale(1);
    if (SoundManager::Instance) SoundManager::Instance->EnableCarSounds(true);
    SetActive(eventsParent, false);
    SetActive(sprintRaceDashboardParent, true);
    // The course of an earlier race goes first, or two would stand in the world together.
    DestroyIfPresent(sprintRaceParent);
    const std::string level = std::to_string(event->EventLevel);
    // Level 2 with an eventNo of 3 gives Events/2/SprintRaces/3_SprintRace.
    const std::string coursePath = "Events/" + level + "/SprintRaces/" + event->eventNo + "_SprintRace";
    sprintRaceParent = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(coursePath));
    // A missing course is reported and the start goes on with an empty checkpoint list.
    if (!sprintRaceParent) engine::Log::Error("StartSprintRace: no course " + coursePath);
    const CheckPointKeeper* course = sprintRaceParent ? sprintRaceParent->Get<CheckPointKeeper>() : nullptr;
    const std::vector<engine::Ref<engine::GameObject>> courseCheckpoints =
        course ? course->checkpoints : std::vector<engine::Ref<engine::GameObject>>{};

    // The opponents. Short content is reported and the missing racers left out.
    const engine::Transform& starter = event->transform();
    // The shorter list decides, so an index below racers is valid in both. Four cars and three
    // names give three opponents, and the fourth member stays null.
    const std::size_t racers = std::min(event->racerCars.size(), event->racerNames.size());
    if (racers < static_cast<std::size_t>(kRacerCount) || randomColorList.size() < kRacerColourCount)
        engine::Log::Error("StartSprintRace: content error: " + std::to_string(event->racerCars.size()) +
                           " racer cars, " + std::to_string(event->racerNames.size()) + " racer names, " +
                           std::to_string(randomColorList.size()) + " colours");
    // Pointers to the members themselves, so the loops below fill racingCar1 to racingCar4
    // directly. Each is set to null before its car is loaded, which keeps a car of an earlier race
    // from being taken for a new one.
    engine::Ref<engine::GameObject>* cars[kRacerCount] = {&racingCar1, &racingCar2, &racingCar3, &racingCar4};
    for (int k = 0; k < kRacerCount; ++k) {
        *cars[k] = nullptr;
        if (static_cast<std::size_t>(k) >= racers) continue;
        const std::string path = "Misc/RacingCars/Level" + level + "/" + event->racerCars[k];
        // The opponents stand in one line across the starter, facing its way: 4 and 8 to either
        // side, with the middle left free for the truck.
        engine::GameObject* car = engine::BuiltIn::Instantiate(
            engine::BuiltIn::Load(path), starter.position() + starter.right() * kGridOffsets[k], starter.rotation());
        if (!car) {
            engine::Log::Error("StartSprintRace: no racer " + path);
            continue;
        }
        *cars[k] = car;
        if (auto* ai = car->Get<RacingAI>()) {
            ai->followCheckpoints = courseCheckpoints;
            ai->carPlayerName = event->racerNames[k];
        }
        if (GameManager::Instance && !randomColorList.empty()) {
            // The second call names no car: it colours the materials gathered by this one, so the
            // two must stay together for each car.
            GameManager::Instance->FindAllInstancedMaterials(car);
            // The smaller of the two limits keeps the index inside a short list. Each car draws
            // for itself, so two may share a colour.
            const int r = engine::Random::Int(0, std::min(kRacerColourCount, static_cast<int>(randomColorList.size())));
            GameManager::Instance->SetAllInstancedMaterials(randomColorList[static_cast<std::size_t>(r)]);
        }
    }

    // The grid slot: on the starter, or in the place of one opponent, who takes the starter.
    const int slot = engine::Random::Int(0, kRacerCount + 1);
    engine::Transform& truckPose = truck->transform();
    if (slot == kStarterSlot) {
        truckPose.setPosition(starter.position());
    } else {
        engine::GameObject* swapped = cars[slot < kStarterSlot ? slot : slot - 1]->get();
        if (swapped) {
            // The truck takes the opponent's position before the opponent is moved; the other way
            // round both would end on the starter.
            truckPose.setPosition(swapped->transform().position());
            swapped->transform().setPosition(starter.position());
        } else {
            // With that opponent left out, the truck takes the empty place and nobody stands on
            // the starter.
            truckPose.setPosition(starter.position() + starter.right() * kGridOffsets[slot < kStarterSlot ? slot : slot - 1]);
        }
    }
    truckPose.setRotation(starter.rotation());
    engine::Camera* camera = MainCamera();
    if (camera) camera->transform().setRotation(truckPose.rotation());
    const auto icon = engine::BuiltIn::Load(kRacerIcon);
    for (int k = 0; k < kRacerCount; ++k) {
        engine::GameObject* car = cars[k]->get();
        // A car exists just for an index below racers, so racerNames[k] is in range here.
        if (!car || !icon) continue;
        engine::GameObject* tag = engine::BuiltIn::Instantiate(icon, car);
        if (tag)
            for (engine::Text* text : tag->FindAllBelow<engine::Text>(true)) text->setText(event->racerNames[k]);
    }
    SetText(currentTimerLabel, "00:00:00");
    truck->canControl = true;
    // Moving the truck does not stop it: without this it would roll off its slot with the speed it
    // arrived at.
    if (truck->rigid) truck->rigid->setVelocity(engine::Vector3{0, 0, 0});
    checkpoints = courseCheckpoints;
    currentCheckpointNumber = 0;
    truck->canControl = false;

    // The start camera's two shots, then the countdown.
    if (camera) camera->gameObject().SetActive(false);
    engine::GameObject* rig = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(kRaceStartCamera),
                                                           starter.position(), starter.rotation());
    SetActive(gameplayParent, false);
    SetActive(sprintAnimationParent, true);
    co_await engine::Wait::GameSeconds(kStartShotSeconds);
    engine::Ref<engine::GameObject> shots = rig;
    // Child 0 is the first shot and child 1 the second, 4 s each. A rig with fewer children skips
    // the change but not the wait.
    if (shots && shots->ChildCount() >= 2) {
        shots->Child(0)->SetActive(false);
        shots->Child(1)->SetActive(true);
    }
    // Cleared again after each shot, as traffic may have come close during the wait.
    RemoveCloseTrafficVehicles();
    co_await engine::Wait::GameSeconds(kStartShotSeconds);
    if (shots && shots->ChildCount() >= 2) shots->Child(1)->SetActive(false);
    if (engine::Camera* main = MainCamera()) main->gameObject().SetActive(true);
    SetActive(gameplayParent, true);
    SetActive(sprintAnimationParent, false);
    RemoveCloseTrafficVehicles();
    countdownCo = StartRoutine(CountDownChallenge());
    // The fader goes 1 s into the countdown and the handbrake 2.5 s later, so the truck is let go
    // 3.5 s after the countdown began.
    co_await engine::Wait::GameSeconds(1);
    SetActive(faderEvent, false);
    co_await engine::Wait::GameSeconds(2.5);
    if (VehicleController* released = PlayerTruck()) released->handbrakeInput = 0;
}

// ---- the speed camera ----

void UIManagerGamePlay::PlaySpeedCapturedClip() {
    // Loaded on first use and kept; after a failed load the next call tries again.
    if (!speedCapturedClip) speedCapturedClip = engine::BuiltIn::Load<engine::AudioClip>(kSpeedCapturedClip);
    if (SoundManager::Instance && SoundManager::Instance->effectAudioSource && speedCapturedClip)
        SoundManager::Instance->effectAudioSource->PlayOnce(speedCapturedClip.get());
}

void UIManagerGamePlay::ShowFlash() {
    SetActive(flashEvent, true);
    // Switching on an object that is already on replays nothing, so the animations are restarted
    // by hand.
    RestartTweens(flashEvent.get());
}

void UIManagerGamePlay::SpeedCamera(engine::GameObject* camera) {
    const VehicleController* truck = PlayerTruck();
    currentSpeed = truck ? truck->speed : 0;
    // Reaching the required speed exactly is enough. This branch stops time and leaves the screen
    // up until ContinueSpeedCapturedButton undoes it.
    if (currentSpeed >= requiredSpeed) {
        engine::Time::setTimeScale(0);
        SaveEvent();
        const EventProperties* event = eventProperties.get();
        // The next level's starter is placed just when that level exists: with a MaxLevelNumber of
        // 5, level 4 brings up level 5 and level 5 brings up nothing.
        if (event && GameplayManager::Instance && GameplayManager::Instance->MaxLevelNumber >= event->EventLevel + 1) {
            const std::string next = "Events/EventStarters/" + std::to_string(event->EventLevel + 1) + "/" +
                                     event->eventType + "/" + event->eventNo;
            if (auto starter = engine::BuiltIn::Load(next)) engine::BuiltIn::Instantiate(starter, eventsParent.get());
        }
        PlaySpeedCapturedClip();
        SetActive(gameplayParent, false);
        Show(speedCapturedParent, true);
        SetText(speedCamCapturedCashLabel, std::to_string(event ? event->cashReward : 0));
        SetText(speedCapturedSpeedLabel, CapturedSpeedText(currentSpeed, mileMultiplier));
        ShowFlash();
        if (SoundManager::Instance) SoundManager::Instance->EnableCarSounds(false);
        if (engine::Camera* main = MainCamera()) main->setEnabled(false);
        if (camera) {
            const engine::Transform& pose = camera->transform();
            speedCameraCamera = engine::BuiltIn::Instantiate(engine::BuiltIn::Load(kSpeedCameraView),
                                                             pose.position() + engine::Vector3{0, kSpeedCameraViewHeight, 0},
                                                             pose.rotation());
            // Seen from 2.5 above the roadside camera and turned to the truck, which stands still
            // because time is stopped.
            if (speedCameraCamera && truck) speedCameraCamera->transform().LookAt(truck->transform().position());
        }
        // This level of this camera is done; its event object goes.
        if (eventProperties) engine::World::Destroy(&eventProperties->gameObject());
        return;
    }
    if (currentSpeed < kTooSlowFromKmh) return;
    PlaySpeedCapturedClip();
    Show(tooSlowParent, true);
    SetText(tooSlowRequiredSpeedLabel, RequiredSpeedText(requiredSpeed, mileMultiplier));
    SetText(tooSlowCapturedSpeedLabel, TooSlowSpeedText(currentSpeed, mileMultiplier));
    ShowFlash();
    StartRoutine(SpeedCameraCo());
}

engine::Routine UIManagerGamePlay::SpeedCameraCo() {
    if (tooSlowCapturedSpeedLabel) RestartTweens(&tooSlowCapturedSpeedLabel->gameObject());
    FadeFrom(tooSlowParent, 0, 1, 0.5f);
    Show(tooSlowCapturedSpeedParent, true);
    // The previous run faded this part to 0, so it would stay unseen without the reset.
    if (tooSlowCapturedSpeedParent) tooSlowCapturedSpeedParent->setOpacity(1);
    co_await engine::Wait::GameSeconds(2);
    if (tooSlowCapturedSpeedParent) GroupFade::To(tooSlowCapturedSpeedParent, 0, 0.5f);
    co_await engine::Wait::GameSeconds(0.28);
    Show(tooSlowRequiredSpeedParent, true);
    FadeFrom(tooSlowRequiredSpeedParent, 0, 1, 0.5f);
    co_await engine::Wait::GameSeconds(2);
    if (tooSlowParent) GroupFade::To(tooSlowParent, 0, 1);
    co_await engine::Wait::GameSeconds(1);
    Show(tooSlowParent, false);
    Show(tooSlowCapturedSpeedParent, false);
    Show(tooSlowRequiredSpeedParent, false);
}

void UIManagerGamePlay::ContinueSpeedCapturedButton() {
    Show(speedCapturedParent, false);
    SetActive(gameplayParent, true);
    engine::Time::setTimeScale(1);
    // The view camera goes before the main one is enabled, so the two don't both draw the scene.
    if (speedCameraCamera) engine::World::Destroy(speedCameraCamera.get());
    speedCameraCamera = nullptr;
    if (engine::Camera* main = MainCamera()) main->setEnabled(true);
    if (SoundManager::Instance) SoundManager::Instance->EnableCarSounds(true);
    if (MediationManager::Instance) MediationManager::Instance->ShowInterstitial();
}

// ---- the jump-X ramp ----

void UIManagerGamePlay::JumpX() {
    const VehicleController* truck = PlayerTruck();
    currentSpeed = truck ? truck->speed : 0;
    // Too slow a run-up opens no window, so a jump from it is scored as an ordinary one.
    if (currentSpeed < kJumpXFromKmh) return;
    PlaySpeedCapturedClip();
    SetActive(flashEvent, true);
    StartRoutine(JumpXCo());
}

engine::Routine UIManagerGamePlay::JumpXCo() {
    // StartedScore must run within these 1.5 s, which means the jump has to pass 10 m in that time
    // to count as a jump-X attempt. Closing the window leaves jumpXStarted alone.
    jumpXActivated = true;
    co_await engine::Wait::RealSeconds(kJumpXWindowRealSeconds);
    jumpXActivated = false;
}

void UIManagerGamePlay::JumpXLanded(float meters) {
    SetActive(jumpXStartedParent, false);
    // Cleared before the verdict, so the next ordinary landing is not judged as a ramp jump.
    jumpXStarted = false;
    // The exact distance is compared, and strictly: with 50 required, 50.3 wins and 50 itself
    // fails.
    if (meters > requiredMeter) {
        FinishedEvent();
        return;
    }
    Show(jumpXFailedParent, true);
    StartRoutine(JumpXFailedCo());
}

engine::Routine UIManagerGamePlay::JumpXFailedCo() {
    // The last failure left the panel at opacity 0. It now holds for 4 s, fades for 1 s and is
    // then switched off.
    if (jumpXFailedParent) jumpXFailedParent->setOpacity(1);
    co_await engine::Wait::GameSeconds(4);
    if (jumpXFailedParent) GroupFade::To(jumpXFailedParent, 0, 1);
    co_await engine::Wait::GameSeconds(1);
    Show(jumpXFailedParent, false);
}

}  // namespace Jov
