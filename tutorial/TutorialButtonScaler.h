#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Jov {

// Makes a button of a game screen pulse so the player presses it: its shine sweeps over and over while the
// button grows to 1.1 and back, each cycle after `delay`, on game time. A stop lets the running cycle finish
// (a stop during the delay still sees that cycle grow and shrink), then the button stays at scale 1 with its
// shine off. The pulse runs once per lifetime: a start after a stop is ignored.
class TutorialButtonScaler : public engine::Component {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kHalfCycleSeconds = 1.f;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ScaleButtonAnimation();

    // The object carrying the shine.
    engine::Ref<engine::GameObject> effectImage;
    // Seconds before each cycle grows.
    float delay = 0;
    // The pulse ends after its current cycle.
    bool isStopped = false;
    // The pulse has been started once.
    bool isWorked = false;
    engine::Ref<engine::RectTransform> buttonRectTransform;

protected:
    virtual void AddHandlers() = 0;
    void StartPulse();
    void StopPulse() { isStopped = true; }

    EventHooks _hooks;

private:
    void SetShine(bool on);
};

}  // namespace Jov
