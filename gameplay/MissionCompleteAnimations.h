#pragma once

#include <cstddef>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class Text;
class Tween;
}  // namespace engine

namespace Jov {

class MissionCompletePanel;

// The reveal of the mission-complete screen: the "job complete" banner rises and fades, the background slides
// in, the reward rows slide in one after the other with each row's experience counting up as it arrives, the
// top strip and the buttons come down, and the experience bar fills, with confetti at each level gained.
//
// Each step starts when the one before it has ended, and every tween is linked to the screen's object: the
// reveal ends with the screen, and nothing of it outlives the screen. A screen part the scene leaves out is
// passed over. On UI parts "local x" and "local y" are the element's place in its parent, which is what a
// finger meets.
class MissionCompleteAnimations : public engine::Component {
public:
    static constexpr float kBannerDelaySeconds = 1;
    static constexpr float kBannerFadeSeconds = 2;
    static constexpr float kCounterDelaySeconds = 0.2f;

    void OnCreated() override;

    // Starts the reveal from its first step.
    void StartMissionCompletedAnimation();
    // Counts the text's number up from 0 over `seconds`, after a short pause, with thousands separators, and
    // writes " XP" after it at the end. A text that holds no whole number keeps what it showed.
    void TextCounterAnimation(const engine::Ref<engine::Text>& text, float seconds);
    void PlayParticleEffect();

    engine::Ref<engine::GameObject> mainPanelBackground, topBackground, buttons;
    engine::Ref<engine::GameObject> baseRewardRow, talentBonusRow, truckPassRow, characterBonusRow, boostBonusRow,
        penaltiesRow, deliveryRow, sumRow;
    engine::Ref<engine::Image> excellentBadge;
    engine::Ref<engine::GameObject> jobCompleteText;
    engine::Ref<engine::Text> jobText, completeText;
    // Where every slide ends, and how long one slide takes.
    float endValue = 0;
    float duration = 0.3f;
    float topPanelOfsetY = -30;
    engine::Ref<MissionCompletePanel> _missionCompletePanel;
    engine::Ref<engine::ParticleSystem> _confettiParticle;

    ENGINE_COPYABLE_DECLARED;

private:
    void FadeBanner();
    void SlideBackground();
    // Slides the row of that place in the column, counts its experience, and goes on with the next.
    void SlideRow(std::size_t index);
    void LowerTopStrip();
    void LowerButtons();
    void FillBar();
    // Links the step's tween to the screen and goes on with `next` when it has ended; a step with nothing to
    // move goes on at once.
    template <class Next>
    void Then(const engine::Tween& step, Next next);
};

}  // namespace Jov
