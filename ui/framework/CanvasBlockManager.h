#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// The full-screen panel that swallows every touch for a moment after a press-animated button's click. One per
// scene: the first live one registers, so a new scene's manager takes over once the old scene's is destroyed.
//
// Each block schedules its own lift and none cancels another, so the panel goes at the earliest pending lift.
// Lifts count real time: a click on a paused screen (a street event's pause, the speed-camera capture) must
// not leave every touch on the panel until the game resumes.
class CanvasBlockManager : public engine::Component {
public:
    static constexpr float kDefaultBlockSeconds = 0.5f;

    static inline engine::Ref<CanvasBlockManager> instance;

    void OnCreated() override;

    void BlockCanvas() { BlockCanvas(kDefaultBlockSeconds); }
    void BlockCanvas(float duration);
    void EnableBlockPanel();
    void DisableBlockPanel();

    engine::Ref<engine::GameObject> _blockPanel;

    ENGINE_COPYABLE(engine::Component, _blockPanel);
};

}  // namespace Jov
