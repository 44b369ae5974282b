#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialStepPanel.h"

namespace engine {
class PanelGroup;
class TweenAnimation;
}

namespace Jov {

// A step that plays its tween animations once its part manager has faded it in. A second show while the reveal
// still waits starts a second one; both play when the group becomes ready. Switching the step's object off ends
// a waiting reveal.
class TutorialGuideStep : public TutorialStepPanel {
public:
    // The step's animations as the scene configured them, played in order.
    std::vector<engine::Ref<engine::TweenAnimation>> animationList;

    // Starts the reveal: waits, checking once a frame, until the group on this object takes touches (the end of
    // the tutorial fade-in), then plays every animation from its start.
    void PlayAnimation();

protected:
    // Whether the step's group is far enough in for the animations to play.
    virtual bool Revealed(const engine::PanelGroup& group) const;
    // True when the list is empty or holds an empty entry.
    bool AnimationListIncomplete() const;

private:
    engine::Routine Reveal();
};

}  // namespace Jov
