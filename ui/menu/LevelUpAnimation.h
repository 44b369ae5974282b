#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/UIAnimationPlayer.h"

namespace engine {
class Text;
}

namespace Jov {

// The level-up flip-book: the new level's text fades and grows in once the last frame holds, and fades and
// swells away once the overlay has gone.
class LevelUpAnimation : public UIAnimationPlayer {
public:
    static constexpr float kTextStepSeconds = 0.5f;
    static constexpr float kTextGoneScale = 3;

    engine::Ref<engine::Text> levelText;

    ENGINE_COPYABLE_DECLARED;

protected:
    void OnPlayAnimation() override;
    void OnAnimationCompleted() override;

private:
    // Fades the text to `alpha`, then scales it to `scale`, each step linear.
    void FadeThenScale(float alpha, float scale);
};

}  // namespace Jov
