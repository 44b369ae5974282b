// The score pop-ups and records of the gameplay UI manager: jumps and drifts graded on a pop-up, the best
// jump, best drift and top speed kept in the game profile, and the banners of collected cash and diamonds.
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/framework/ScreenParts.h"
#include "ui/gameplay/PlayerTruck.h"

#include <climits>
#include <cmath>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/PanelGroup.h"
#include "models/profile/PlayerPrefsData.h"
#include "models/profile/ProfileGame.h"
#include "truck/CarCollision.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"
#include "ui/framework/GroupFade.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using namespace screen_parts;

// A jump is shown from 10 m; a drift opens the pop-up from 3 m and keeps it from 10 m.
constexpr float kJumpShownAbove = 10;
// Both drift limits act in the same frame: StartedScore opens the pop-up above 3 m, then
// DriftingScore hides it again below 10 m. At 5 m the scale and the score type are therefore set
// while nothing can be seen yet.
constexpr float kDriftOpensAbove = 3;
constexpr float kDriftShownFrom = 10;
// A drift stays the same drift through breaks shorter than this.
constexpr float kDriftEndsAfterSeconds = 2.5f;
constexpr float kDriftXScale = 1.2f;
constexpr float kJumpXScale = 1.4f;
// Metres of drift per unit of nitro gained.
constexpr float kDriftMetresPerNitro = 5;
constexpr float kSpeedSaveSeconds = 10;
constexpr float kBannerInSeconds = 0.5f;
constexpr float kBannerHoldSeconds = 4;
constexpr float kBannerOutSeconds = 1;
constexpr float kCashHoldSeconds = 2;
constexpr float kCashOutSeconds = 2;
constexpr float kDiamondHoldSeconds = 2.5f;
constexpr float kDiamondOutSeconds = 1;
constexpr float kPopupHideSeconds = 2;

struct Grade {
    float above;
    const char* label;
    engine::Color color;
};

// Each row overrides the one above it; a length on a boundary keeps what it had.
constexpr Grade kJumpGrades[] = {
    {kJumpShownAbove, "GOOD JUMP!", engine::Color::yellow()},
    {20, "AWESOME JUMP!", engine::Color::green()},
    {50, "AMAZING JUMP!", engine::Color::red()},
    {100, "INSANE JUMP!", engine::Color::magenta()},
    {200, "OUTRAGEOUS JUMP!", engine::Color::cyan()},
    {300, "YOU ARE FLYING!", engine::Color::grey()},
};
constexpr Grade kDriftGrades[] = {
    {kDriftShownFrom, "DRIFT", engine::Color::white()},
    {40, "GOOD DRIFT!", engine::Color::yellow()},
    {70, "AWESOME DRIFT!", engine::Color::green()},
    {100, "AMAZING DRIFT!", engine::Color::red()},
    {200, "INSANE DRIFT!", engine::Color::magenta()},
    {500, "OUTRAGEOUS DRIFT!", engine::Color::cyan()},
    {1000, "WOW!!!", engine::Color::red()},
};

// N is taken from the table, so a row can be added without touching a count. A score that passes
// no row leaves the label's old text and colour in place.
template <std::size_t N>
void ShowGrade(const engine::Ref<engine::Text>& label, float score, const Grade (&grades)[N]) {
    if (!label) return;
    // The loop runs to the end and the last match wins, so a table must stay in rising order. A
    // jump of 60 m passes the rows of 10, 20 and 50 and ends as AMAZING JUMP! in red; at exactly
    // 50 m the strict comparison leaves it at AWESOME JUMP!
    for (const Grade& grade : grades) {
        if (score > grade.above) {
            label->setText(grade.label);
            label->setColor(grade.color);
        }
    }
}

// Whole metres, grouped, then " m".
std::string MetresText(float score) {
    // The pop-up rounds while the records truncate: 49.6 m reads 50 m here but is stored as 49.
    return NumberFloatManager::NumberWithComma(static_cast<int>(std::lround(score))) + " m";
}

PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

// The records of the game profile, when the profile was read.
M::PlayerPrefsData* Records() {
    PlayFabManager* backend = Backend();
    if (!backend || !backend->pfProfile.profileGame) return nullptr;
    // Taken by reference, so a block made for a profile without records is stored in the profile
    // itself and goes out with the next SaveRecords. The profile stays the owner; callers write
    // through the returned pointer at once and don't keep it.
    auto& records = backend->pfProfile.profileGame->playerPrefsData;
    if (!records) records = std::make_shared<M::PlayerPrefsData>();
    return records.get();
}

}  // namespace

// Sends the cash still waiting on the counter now, without the rest of the 4 s that CashPlusCo
// would let pass.
void UIManagerGamePlay::SettleScores() { SaveCash(); }

bool UIManagerGamePlay::ScorePopupShown() const { return scorePopupParent && scorePopupParent->activeSelf(); }

// Only a profile that was read goes back: an empty one would overwrite the player's.
void UIManagerGamePlay::SaveRecords() {
    PlayFabManager* backend = Backend();
    if (backend && backend->pfProfile.profileGame) backend->pfProfile.UpdateGameProfile(gameObject().name());
}

// ---- every frame ----

void UIManagerGamePlay::SpeedRecordStep() {
    const VehicleController* car = PlayerTruck();
    if (!car || car->speed <= static_cast<float>(speedRecord)) return;
    // The cast drops the fraction: 87.9 is kept as 87.
    speedRecord = static_cast<int>(car->speed);
    // One routine at a time: while BestSpeedRoutine waits, later frames just raise speedRecord,
    // which it reads when it wakes. Speeds of 80 and then 95 during the wait make one save of 95.
    if (!isSpeedRoutineEnabled) StartRoutine(BestSpeedRoutine());
}

// A jump and a drift share scoreToShow, so jumpActivated and driftActivated shut each other out.
// The landing is settled first: that zeroes the score before a drift beginning in the same frame
// adds to it.
void UIManagerGamePlay::ScoringStep() {
    const CarCollision* hub = CarCollision::Instance.get();
    VehicleController* car = PlayerTruck();
    if (!hub || !car) return;
    const engine::Vector3 position = hub->transform().position();

    if (jumpActivated && !driftActivated && (hub->grounded || hub->touched)) {
        FinishedJumpScore();
        jumpActivated = false;
    }
    if (!hub->grounded && hub->firstTimeGrounded && !hub->touched && !resetingCar && !driftActivated) {
        // Set anew in each airborne frame, not added up: the score is the straight line from the
        // jump's starting point to the truck, height included.
        scoreToShow = engine::Vector3::Distance(jumpedPoint, position);
        JumpedScore();
        jumpActivated = true;
        scoreType = "jump";
        if (scoreToShow > kJumpShownAbove && !ScorePopupShown()) StartedScore();
    }
    if (car->driftingNow && !jumpActivated) {
        if (!driftActivated) {
            // Starting from the current position makes the first frame add 0 m instead of the gap
            // from where the last drift ended.
            prevDriftPoint = position;
            driftActivated = true;
        }
        // A drift adds up its path frame by frame, so a bend counts along its length. When a drift
        // resumes after a short break, the straight line across the break is added too, since
        // prevDriftPoint stood still meanwhile.
        scoreToShow += engine::Vector3::Distance(prevDriftPoint, position);
        prevDriftPoint = position;
        // Driving the wrong way in a drift event holds the score at zero, so the metres gained
        // before the turn are lost as well.
        if (driftEventMode && wrongWay) {
            scoreToShow = 0;
        } else if (scoreToShow > kDriftOpensAbove && !ScorePopupShown()) {
            StartedScore();
            scoreType = "drift";
        }
        DriftingScore();
        driftTime = 0;
    } else if (!car->driftingNow) {
        driftTime += static_cast<float>(engine::Time::frameDelta());
        // Until the break is long enough driftActivated stays on, which also keeps a jump from
        // starting in between.
        if (driftTime > kDriftEndsAfterSeconds && driftActivated) FinalizeDrifting();
    }
}

// ---- the pop-up ----

void UIManagerGamePlay::JumpedScore() {
    // Short jumps need a text of their own: the label may still show the grade of an earlier
    // score, and the table says nothing below 10 m.
    if (scoreTypeLabel && scoreToShow < kJumpShownAbove) {
        scoreTypeLabel->setText("JUMP");
        scoreTypeLabel->setColor(engine::Color::white());
    }
    ShowGrade(scoreTypeLabel, scoreToShow, kJumpGrades);
    if (scoreLabel) scoreLabel->setText(MetresText(scoreToShow));
}

void UIManagerGamePlay::DriftingScore() {
    if (scoreLabel) scoreLabel->setColor(engine::Color::white());
    // Visibility follows the score in each drifting frame, so a score put back to 0 hides the
    // pop-up again.
    if (scorePopupParent) scorePopupParent->SetActive(scoreToShow >= kDriftShownFrom);
    ShowGrade(scoreTypeLabel, scoreToShow, kDriftGrades);
    if (scoreLabel) scoreLabel->setText(MetresText(scoreToShow));
}

void UIManagerGamePlay::StartedScore() {
    if (scorePopupParent) scorePopupParent->SetActive(true);
    float scale = 1;
    // The drift event is asked first, so no jump-X attempt begins while one is on.
    if (driftEventMode) {
        scale = kDriftXScale;
        if (wrongWay) {
            if (scorePopupParent) scorePopupParent->SetActive(false);
            scoreToShow = 0;
        }
    } else if (jumpXActivated) {
        // This flag outlives the short window that JumpXCo opens, so a landing after the window
        // has closed is still judged.
        jumpXStarted = true;
        scale = kJumpXScale;
        if (jumpXStartedParent) jumpXStartedParent->SetActive(true);
    }
    if (scorePopupParentScale) scorePopupParentScale->setLocalScale(engine::Vector3{scale, scale, scale});
}

// A record counts in whole metres, as it is stored: a longer jump that truncates to the stored best is none.
void UIManagerGamePlay::FinishedJumpScore() {
    const int jumped = static_cast<int>(scoreToShow);
    if (jumped > bestJumpScore) {
        // Raised in memory even without a profile, so an equal jump later does not bring up the
        // banner again.
        bestJumpScore = jumped;
        if (M::PlayerPrefsData* records = Records()) records->BestJump = bestJumpScore;
        SaveRecords();
        StartRoutine(BestJumpCo());
    }
    // A jump off a jump-X ramp is that event's verdict.
    if (jumpXStarted) JumpXLanded(scoreToShow);
    // Zeroed after the verdict, which needs the distance; otherwise the next drift would start
    // with these metres.
    scoreToShow = 0;
}

void UIManagerGamePlay::FinalizeDrifting() {
    VehicleController* car = PlayerTruck();
    // A truck that is gone counts as no longer drifting, so its score is still settled. A second
    // call finds driftActivated off and does nothing.
    if (!driftActivated || (car && car->driftingNow)) return;
    FinishedScore();
    driftActivated = false;
    if (GameManager::driftExtremeMode || !car) return;
    for (const auto* wheel : {&car->FrontLeftWheelCollider, &car->FrontRightWheelCollider, &car->RearLeftWheelCollider,
                              &car->RearRightWheelCollider})
        if (auto* grip = *wheel ? (*wheel)->gameObject().Get<VehicleWheel>() : nullptr) grip->SetProperBehaviourSettings();
}

void UIManagerGamePlay::FinishedScore() {
    const int drifted = static_cast<int>(scoreToShow);
    if (drifted > bestDriftScore) {
        bestDriftScore = drifted;
        if (M::PlayerPrefsData* records = Records()) records->BestDrift = bestDriftScore;
        SaveRecords();
        StartRoutine(BestDriftCo());
    }
    // The event total takes the exact metres, not the truncated number used for the record.
    if (driftEventMode) currentDriftPoints += scoreToShow;
    VehicleController* car = PlayerTruck();
    // A drift of 40 m adds 8 units of nitro; one under 1 m adds none.
    if (car && scoreToShow >= 1 && car->useNOS) car->NoS += scoreToShow / kDriftMetresPerNitro;
    scoreToShow = 0;
}

void UIManagerGamePlay::DisableScorePopup() { StartRoutine(DisableScorePopupCo()); }

engine::Routine UIManagerGamePlay::DisableScorePopupCo() {
    co_await engine::Wait::GameSeconds(kPopupHideSeconds);
    if (scorePopupParent) scorePopupParent->SetActive(false);
    scoreToShow = 0;
}

// ---- the record banners and the speed record ----

engine::Routine UIManagerGamePlay::BestJumpCo() { return RecordBannerCo(bestJumpParent); }
engine::Routine UIManagerGamePlay::BestDriftCo() { return RecordBannerCo(bestDriftParent); }

// The hold is counted from the start of the fade-in, so the banner stands at full strength for
// about 3.5 s of the 4 and is switched off after 5 s in all.
engine::Routine UIManagerGamePlay::RecordBannerCo(engine::Ref<engine::PanelGroup> banner) {
    if (!banner) co_return;
    Show(banner, true);
    GroupFade::To(banner, 1, kBannerInSeconds);
    co_await engine::Wait::GameSeconds(kBannerHoldSeconds);
    GroupFade::To(banner, 0, kBannerOutSeconds);
    co_await engine::Wait::GameSeconds(kBannerOutSeconds);
    Show(banner, false);
}

// Every speed above the record within the 10 s goes into the one save.
engine::Routine UIManagerGamePlay::BestSpeedRoutine() {
    isSpeedRoutineEnabled = true;
    co_await engine::Wait::GameSeconds(kSpeedSaveSeconds);
    if (M::PlayerPrefsData* records = Records()) records->SpeedRecord = speedRecord;
    SaveRecords();
    // Cleared after the save, so the next higher speed can start a new wait.
    isSpeedRoutineEnabled = false;
}

// ---- cash and diamonds ----

// Pickups within 4 s of each other add up on one counter and go out as one sum, 4 s after the last.
void UIManagerGamePlay::CashPlus(int cashToAdd) {
    if (cashToAdd <= 0) {
        engine::Log::Warning("CashPlus: ignored an amount of " + std::to_string(cashToAdd));
        return;
    }
    if (policeChase) earnedCashPoliceChase += static_cast<float>(cashToAdd);
    // Stopping the running routine drops its timer but not the money, which is held in
    // cashPlusTotal. Pickups of 50 and, 3 s later, 70 show +120 and are sent as 120.
    StopRoutine(cashPlusCo);
    // The limit is tested before adding: INT_MAX minus a positive amount cannot overflow, and the
    // sum stops at INT_MAX.
    cashPlusTotal = cashPlusTotal > INT_MAX - cashToAdd ? INT_MAX : cashPlusTotal + cashToAdd;
    if (cashPlusText) cashPlusText->setText("+" + std::to_string(cashPlusTotal));
    cashPlusCo = StartRoutine(CashPlusCo());
}

engine::Routine UIManagerGamePlay::CashPlusCo() {
    // A fade begun by a stopped routine would otherwise go on pulling the fresh banner towards 0.
    if (fadeTween.IsActive()) fadeTween.Kill();
    const engine::Ref<engine::PanelGroup> banner = cashPlusParent;
    if (banner) {
        banner->setOpacity(1);
        Show(banner, true);
    }
    co_await engine::Wait::GameSeconds(kCashHoldSeconds);
    if (banner) fadeTween = GroupFade::To(banner, 0, kCashOutSeconds);
    co_await engine::Wait::GameSeconds(kCashOutSeconds);
    Show(banner, false);
    SaveCash();
}

void UIManagerGamePlay::SaveCash() {
    if (cashPlusTotal <= 0) return;
    const int total = cashPlusTotal;
    // Emptied before the call, so a sum sent by SettleScores is not sent again when CashPlusCo
    // ends.
    cashPlusTotal = 0;
    if (PlayFabManager* backend = Backend()) backend->pfAzure.EditCurrency(M::CurrencyCode::CM, total);
}

void UIManagerGamePlay::DiamondCollected() {
    // Diamonds are not gathered like cash: each pickup is sent at once as 1, even when there is no
    // banner to show.
    if (PlayFabManager* backend = Backend()) backend->pfAzure.EditCurrency(M::CurrencyCode::DM, 1);
    if (!diamondCollectedParent) return;
    Show(diamondCollectedParent, true);
    GroupFade::To(diamondCollectedParent, 1, kBannerInSeconds);
    StartRoutine(DiamondCollectedCo());
}

engine::Routine UIManagerGamePlay::DiamondCollectedCo() {
    const engine::Ref<engine::PanelGroup> banner = diamondCollectedParent;
    // Counted from the start of the fade-in, so the banner is switched off 3.5 s after the pickup.
    co_await engine::Wait::GameSeconds(kDiamondHoldSeconds);
    if (!banner) co_return;
    GroupFade::To(banner, 0, kDiamondOutSeconds);
    co_await engine::Wait::GameSeconds(kDiamondOutSeconds);
    Show(banner, false);
}

}  // namespace Jov
