/*
 * Plays the reveal as a chain in which each step starts a tween and names the step to run after
 * it. One helper joins the steps: it waits for the tween to complete, or goes straight on when
 * there is none. The row step calls itself with the next index until the rows run out, then the
 * chain moves on to the strip, the buttons and the panel's bar. The number counters run beside the
 * chain and nothing waits for them.
 */
#include "gameplay/MissionCompleteAnimations.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <system_error>

#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionCompletePanel.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(MissionCompleteAnimations, engine::Component, mainPanelBackground, topBackground, buttons,
                       baseRewardRow, talentBonusRow, truckPassRow, characterBonusRow, boostBonusRow, penaltiesRow,
                       deliveryRow, sumRow, excellentBadge, jobCompleteText, jobText, completeText, endValue, duration,
                       topPanelOfsetY, _missionCompletePanel, _confettiParticle);

namespace {

constexpr std::string_view kXpSuffix = " XP";

// An element's place in its parent moved along one axis to `to`; the other axis stays.
engine::Tween MoveLocal(const engine::Ref<engine::GameObject>& element, bool alongX, float to, float seconds) {
    // The empty tween is how a missing element is reported; the chain takes it as a step already
    // finished.
    if (!element) return {};
    if (auto* rect = element->Get<engine::RectTransform>()) {
        // The end point starts from the current offset, so the axis that is not moved keeps its
        // value.
        engine::Vector2 end = rect->anchorOffset();
        (alongX ? end.x : end.y) = to;
        return engine::Tween::AnchorOffset(rect, end, seconds);
    }
    engine::Vector3 end = element->transform().localPosition();
    (alongX ? end.x : end.y) = to;
    return engine::Tween::MoveLocal(&element->transform(), end, seconds);
}

// The number a counter counts to: the text without its " XP", as a 32-bit whole number.
bool CounterTarget(std::string text, int& target) {
    // The suffix is removed wherever it occurs, so "+250 XP" is read as 250.
    for (std::size_t at = text.find(kXpSuffix); at != std::string::npos; at = text.find(kXpSuffix))
        text.erase(at, kXpSuffix.size());
    const std::size_t first = text.find_first_not_of(" \t");
    const std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return false;
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over here.
    if (*begin == '+') ++begin;
    std::int32_t value = 0;
    const auto [stop, error] = std::from_chars(begin, end, value);
    // The number must use up the whole text and fit 32 bits. "1,200" is refused because parsing
    // stops at the comma, and the target is then left untouched.
    if (error != std::errc() || stop != end) return false;
    target = value;
    return true;
}

}  // namespace

void MissionCompleteAnimations::OnCreated() {
    // A panel already assigned is kept; the lookup on the same object only fills an empty
    // reference.
    if (!_missionCompletePanel) _missionCompletePanel = gameObject().Get<MissionCompletePanel>();
}

template <class Next>
void MissionCompleteAnimations::Then(const engine::Tween& step, Next next) {
    // With nothing to wait for, the next step runs inside this call, so several missing parts in a
    // row are passed within one frame.
    if (!step.IsActive()) {
        next();
        return;
    }
    // The steps capture a plain `this`, so this checked reference is what keeps them from running
    // on a component that no longer exists.
    const engine::Ref<MissionCompleteAnimations> self = this;
    step.SetLink(&gameObject()).OnComplete([self, next] {
        if (self) next();
    });
}

void MissionCompleteAnimations::StartMissionCompletedAnimation() {
    Then(MoveLocal(jobCompleteText, false, endValue * 10, duration).SetDelay(kBannerDelaySeconds),
         [this] { FadeBanner(); });
}

void MissionCompleteAnimations::FadeBanner() {
    // This fade does not go through the joining helper, so it has to be linked to the object here.
    // It starts together with the second one and lasts as long, so waiting for the second covers
    // both.
    if (jobText) engine::Tween::TextAlpha(jobText.get(), 0, kBannerFadeSeconds).SetEase(engine::Ease::Linear).SetLink(&gameObject());
    // The next step waits for the second text's fade.
    const engine::Tween last =
        completeText ? engine::Tween::TextAlpha(completeText.get(), 0, kBannerFadeSeconds).SetEase(engine::Ease::Linear)
                     : engine::Tween();
    Then(last, [this] { SlideBackground(); });
}

void MissionCompleteAnimations::SlideBackground() {
    Then(MoveLocal(mainPanelBackground, true, endValue, 2 * duration), [this] { SlideRow(0); });
}

void MissionCompleteAnimations::SlideRow(std::size_t index) {
    // Without a panel the rows still slide in; their texts are empty references, which the counter
    // ignores.
    MissionCompletePanel* panel = _missionCompletePanel.get();
    // The rows in the order they come in, each with the experience that counts when it has arrived.
    const std::array<std::pair<const engine::Ref<engine::GameObject>*, engine::Ref<engine::Text>>, 8> rows{{
        {&baseRewardRow, panel ? panel->baseRewardXP : nullptr},
        {&talentBonusRow, panel ? panel->talentBonusXP : nullptr},
        {&truckPassRow, panel ? panel->truckPassXP : nullptr},
        {&characterBonusRow, panel ? panel->characterBonusXP : nullptr},
        {&boostBonusRow, panel ? panel->boostBonusXP : nullptr},
        {&penaltiesRow, panel ? panel->penaltiesXP : nullptr},
        {&deliveryRow, panel ? panel->deliveryXP : nullptr},
        {&sumRow, panel ? panel->summaryXP : nullptr},
    }};
    // Index 8, one past the last row, ends the recursion and hands over to the top strip.
    if (index >= rows.size()) {
        LowerTopStrip();
        return;
    }
    // Copied out of the local table because the completion runs after this call has returned and
    // the table is gone.
    const engine::Ref<engine::Text> experience = rows[index].second;
    Then(MoveLocal(*rows[index].first, true, endValue, duration), [this, index, experience] {
        // The counter is started and not awaited: with its pause of 0.2 s and the default 0.3 s of
        // counting, it is still running while the next row slides in.
        TextCounterAnimation(experience, duration);
        SlideRow(index + 1);
    });
}

void MissionCompleteAnimations::LowerTopStrip() {
    Then(MoveLocal(topBackground, false, endValue + topPanelOfsetY, duration), [this] { LowerButtons(); });
}

void MissionCompleteAnimations::LowerButtons() {
    Then(MoveLocal(buttons, false, endValue, duration), [this] { FillBar(); });
}

void MissionCompleteAnimations::FillBar() {
    if (!_missionCompletePanel) return;
    const engine::Ref<MissionCompleteAnimations> self = this;
    // The panel may call this more than once, one time for each level gained, so it must stay
    // repeatable.
    _missionCompletePanel->StartLevelBarFillAnimation([self] {
        if (self) self->PlayParticleEffect();
    });
}

void MissionCompleteAnimations::TextCounterAnimation(const engine::Ref<engine::Text>& text, float seconds) {
    if (!text) return;
    int target = 0;
    // A text that is not a number stays as it was, rather than blank.
    if (!CounterTarget(text->text(), target)) return;
    // The target has been read by now, so clearing the text loses nothing.
    text->setText("");
    // The tween works in float, which cannot hold each whole number above 16,777,216. The
    // completion below therefore writes the integer target itself, and the last figure is exact.
    engine::Tween::Value(0, static_cast<float>(target), seconds,
                         [text](float value) {
                             if (text) text->setText(NumberFloatManager::NumberWithComma(static_cast<int>(std::lround(value))));
                         })
        .SetDelay(kCounterDelaySeconds)
        .SetLink(&gameObject())
        .OnComplete([text, target] {
            if (text) text->setText(NumberFloatManager::NumberWithComma(target) + std::string(kXpSuffix));
        });
}

void MissionCompleteAnimations::PlayParticleEffect() {
    if (_confettiParticle) _confettiParticle->Play();
}

}  // namespace Jov
