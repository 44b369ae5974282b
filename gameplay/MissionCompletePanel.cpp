/*
 * Turns experience totals into a place inside a level and animates the bar from the player's place
 * before the job to the place after it. The starting point is the statistic held by the backend
 * client, and `totalExperience` is added on top, so it must be set before the fill starts. If no
 * level is gained there is a single fill; otherwise a chain of passes shares one state object, and
 * each pass is started by the completion of the one before. Sums are made in 64 bits and clamped
 * when they return to int. The rest hooks up the buttons and fills in the violation count.
 */
#include "gameplay/MissionCompletePanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "backend/PF_Profile_Helper.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionManager.h"
#include "models/content/ExperienceRule.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/backend/levels/LevelWalk.h"
#include "ui/framework/ScreenParts.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

ENGINE_COPYABLE_DEFINE(MissionCompletePanel, JovPanel, acceptButton, _bonusAdButton, drivenDistanceVal, timeTakenVal,
                       baseRewardDistance, baseRewardPrice, baseRewardXP, baseRewardPriceImage,
                       baseRewardDistanceHypenImage, baseRewardPriceHypenImage, talentBonusLevel, talentBonusPrice,
                       talentBonusXP, talentPriceImage, talentBonusLevelHypenImage, talentBonusPriceHypenImage,
                       truckPassLevel, truckPassPrice, truckPassXP, truckPassPriceImage, truckPassLevelHypenImage,
                       truckPassPriceHypenImage, characterBonusLevel, characterBonusPrice, characterBonusXP,
                       characterBonusPriceImage, characterBonusLevelHypenImage, characterBonusPriceHypenImage,
                       boostBonusLevel, boostBonusPrice, boostBonusXP, boostBonusPriceImage,
                       boostBonusLevelHypenImage, boostBonusPriceHypenImage, penaltiesLevel, penaltiesPrice,
                       penaltiesXP, penaltiesPriceImage, penaltiesLevelHypenImage, penaltiesPriceHypenImage,
                       deliveryType, deliveryPrice, deliveryXP, deliveryPriceImage, deliveryTypeHypenImage,
                       deliveryPriceHypenImage, summaryLevel, summaryXP, rewardPrice1, rewardPrice2, rewardPrice3,
                       summaryPriceText1, summaryPriceText2, summaryPriceText3, summaryPriceImage1,
                       summaryPriceImage2, summaryPriceImage3, currentLevelText, nextLevelText, experienceText,
                       currentExpBar, earnExpBar, allCurrencyList, currencyList, totalExperience,
                       _missionCompleteTime, SKIP_PARKING_TEXT, REVERSE_PARKING_TEXT, PERPENDICULAR_PARKING_TEXT);

namespace {

// Values outside int stop at its limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The title's level rules as the backend client holds them; none before the title content is read.
const M::ExperienceRule& Rules() {
    // Static, so the returned reference stays valid after the call even when there is no backend
    // or no rules yet.
    static const M::ExperienceRule none;
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend && backend->pfContent.experienceRule ? *backend->pfContent.experienceRule : none;
}

// A bar's fill for `experience` of `maxExp`. A level that costs nothing has no progress to show.
float BarFill(std::int64_t experience, std::int64_t maxExp) {
    // Also keeps the division below from dividing by zero.
    if (maxExp <= 0) return 0;
    return static_cast<float>(std::clamp(static_cast<double>(experience) / static_cast<double>(maxExp), 0.0, 1.0));
}

// The experience a bar's text shows: past the top level the bar stands full, so the text stops at its end.
std::string ExperienceText(std::int64_t experience, std::int64_t maxExp) {
    // 1200 of 1000 shows as "1000/1000". When the level has no cost there is no end to stop at,
    // and the experience is shown as it is.
    const std::int64_t shown = maxExp > 0 ? std::min(experience, maxExp) : experience;
    return std::to_string(shown) + "/" + std::to_string(maxExp);
}

void SetFill(const engine::Ref<engine::Image>& bar, float fill) {
    if (bar) bar->setFill(fill);
}

}  // namespace

void MissionCompletePanel::OnEnabled() {
    // Hooked on enabling and removed on disabling, as a pair, so that opening the screen again
    // does not add a second set of handlers.
    _controls.Click(acceptButton, {this, &MissionCompletePanel::Accept});
    _controls.Click(_bonusAdButton, {this, &MissionCompletePanel::CalculateBonusReward});
}

void MissionCompletePanel::OnDisabled() {
    _controls.RemoveAll();
    // Goes further than the hooks above: the accept button also loses listeners that were added to
    // it elsewhere.
    if (acceptButton) acceptButton->onClick.RemoveAllListeners();
}

// ---- level arithmetic ----

MissionCompletePanel::LevelData MissionCompletePanel::ExpLevelCalculate(int totalExperience) {
    // The walk works in wider numbers than the screen's int fields, so each part is clamped on its
    // own.
    const platform::backend::LevelProgress progress = PF_Profile_Helper::ExpLevelProgress(totalExperience, Rules());
    return {ClampToInt(progress.level), ClampToInt(progress.currentExp), ClampToInt(progress.maxExp)};
}

int MissionCompletePanel::GetLevelExperience(int level) {
    return ClampToInt(platform::backend::LevelExperience(PF_Profile_Helper::LevelRules(Rules()), level));
}

int MissionCompletePanel::CheckLevelUp(const LevelData& data, int earnedExperience) {
    // `data` has to describe the player's current statistic, because the earned amount is added to
    // that statistic here. Standing at level 3 with a sum that reaches level 5 gives 2.
    const int after = ClampToInt(std::int64_t{earnedExperience} + PlayerExperience());
    return ExpLevelCalculate(after).level - data.level;
}

int MissionCompletePanel::PlayerExperience() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& statistics = backend ? backend->pfProfile.profileStatistics : nullptr;
    return statistics ? statistics->Experience : 0;
}

// ---- the bar ----

void MissionCompletePanel::StartLevelBarFillAnimation(std::function<void()> onCompleted) {
    // The statistic is taken as not yet holding the job's experience; if it already did, the job
    // would be counted twice on the bar.
    const LevelData start = ExpLevelCalculate(PlayerExperience());
    const int levelsGained = CheckLevelUp(start, totalExperience);
    ShowLevel(start.level);
    screen_parts::SetText(experienceText, ExperienceText(start.currentExp, start.maxExp));
    SetFill(currentExpBar, BarFill(start.currentExp, start.maxExp));
    // Both bars begin at the same fill. Only the earned one is animated, so the stretch beyond the
    // other shows what the job added.
    SetFill(earnExpBar, BarFill(start.currentExp, start.maxExp));

    // Covers a job that earned nothing and a player already at the top level. The text jumps to
    // its final value at once while the bar is still moving, and the callback runs once, when the
    // fill ends.
    if (levelsGained <= 0) {
        const std::int64_t after = std::int64_t{start.currentExp} + totalExperience;
        screen_parts::SetText(experienceText, ExperienceText(after, start.maxExp));
        FillEarnBar(BarFill(after, start.maxExp), kSingleFillSeconds, std::move(onCompleted));
        return;
    }
    // The state is shared because each pass finishes in a tween completion, long after this call
    // has returned. The completions keep it alive between them.
    LevelUpPass(std::make_shared<Passes>(Passes{levelsGained, totalExperience, start.currentExp, start.maxExp,
                                                start.level, std::move(onCompleted)}));
}

// Each pass that the remaining experience pays for fills the bar, and at the end of that fill the next level
// begins from an empty bar. The next pass starts from that completion, so a tween linked to the screen runs
// from the first pass to the last fill: the whole roll-over ends with the screen's object.
void MissionCompletePanel::LevelUpPass(const std::shared_ptr<Passes>& passes) {
    // The loop below drops passes that the experience cannot pay for. Its condition does not
    // change while it runs, so once it is true the count goes straight to 0 and the closing fill
    // follows.
    Passes& p = *passes;
    while (p.left > 0 && p.remaining + p.current < p.maxExp) --p.left;
    // The closing fill shows what is left in the level reached. After a full pass `current` is 0,
    // so `remaining` alone is the place in that level. No callback is passed on, so `onCompleted`
    // runs for full passes only.
    if (p.left <= 0) {
        engine::Log::Info("remainingExp " + std::to_string(p.remaining));
        engine::Log::Info("after level up levelMaxExp " + std::to_string(p.maxExp));
        screen_parts::SetText(experienceText, ExperienceText(p.remaining, p.maxExp));
        FillEarnBar(BarFill(p.remaining, p.maxExp), kPassFillSeconds, {});
        return;
    }
    --p.left;
    SetFill(currentExpBar, BarFill(p.current, p.maxExp));
    // A checked reference, so a completion that finds the screen gone stops the chain instead of
    // touching it.
    const engine::Ref<MissionCompletePanel> self = this;
    FillEarnBar(1, kPassFillSeconds, [self, passes] {
        if (!self) return;
        Passes& q = *passes;
        ++q.level;
        self->ShowLevel(q.level);
        SetFill(self->currentExpBar, 0);
        SetFill(self->earnExpBar, 0);
        // Must come before the next two lines, which overwrite the values it needs. Standing at 80
        // of 100 with 90 earned, the pass leaves 90 + 80 - 100 = 70; if the next level costs 120,
        // the closing text reads "70/120".
        q.remaining = q.remaining + q.current - q.maxExp;
        q.current = 0;
        q.maxExp = GetLevelExperience(q.level);
        // Runs with the new level already shown and the bars emptied, before the next pass starts
        // to fill.
        if (q.onCompleted) q.onCompleted();
        self->LevelUpPass(passes);
    });
}

void MissionCompletePanel::FillEarnBar(float fill, float seconds, std::function<void()> then) {
    // Without a bar the continuation still runs, at once, so levels and texts roll over to the
    // end.
    if (!earnExpBar) {
        if (then) then();
        return;
    }
    engine::Tween fillTween = engine::Tween::Fill(earnExpBar.get(), fill, seconds).SetLink(&gameObject());
    if (then) fillTween.OnComplete(std::move(then));
}

void MissionCompletePanel::ShowLevel(int level) {
    screen_parts::SetText(currentLevelText, std::to_string(level));
    // Widened before adding, since a level clamped to the int limit would overflow.
    screen_parts::SetText(nextLevelText, std::to_string(std::int64_t{level} + 1));
}

// ---- the buttons and the penalties ----

void MissionCompletePanel::CalculateBonusReward() { Events::UIGamePlay::MissionCompleteVideo.Call(); }

void MissionCompletePanel::Accept() {
    // Without a mission manager the event is still sent, with None as the type, so accepting
    // always reaches the listeners.
    const MissionManager* missions = MissionManager::Instance.get();
    Events::UIGamePlay::MissionCompletedAccept.Call(missions ? missions->missionType : M::MissionType::None);
}

void MissionCompletePanel::UpdateViolationCount() {
    // The delayed call can outlast the screen's use, so it checks this reference before it touches
    // the texts.
    const engine::Ref<MissionCompletePanel> self = this;
    engine::Tween::DelayedCall(
        kViolationCountDelaySeconds,
        [self] {
            if (!self) return;
            GameplayManager* gameplay = GameplayManager::Instance.get();
            // Reads the count and sets it to 0 in one step. A second call would show 0 unless new
            // violations were counted in between, and without a gameplay manager the row shows 0.
            const int count = gameplay ? std::exchange(gameplay->CurrentMissionViolationCount, 0) : 0;
            screen_parts::SetText(self->penaltiesLevel, std::to_string(count));
            screen_parts::SetActive(self->penaltiesLevel, true);
            screen_parts::SetActive(self->penaltiesLevelHypenImage, false);
        },
        true)
        .SetLink(&gameObject());
}

}  // namespace Jov
