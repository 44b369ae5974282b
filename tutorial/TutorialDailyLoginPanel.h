#pragma once

#include "engine/Ref.h"
#include "tutorial/TutorialGuideStep.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// The last step, over the daily-login page: its claim button claims today's prize from the tutorial (without
// the page's own test whether today is claimed already) and ends the local tutorial. The press starts the
// step's fade-out, which takes touches away at once, so a second press cannot follow.
class TutorialDailyLoginPanel : public TutorialGuideStep {
public:
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> claimText;

protected:
    void AddHandlers() override;

private:
    void OnShow();
    void OnClaim();
};

}  // namespace Jov
