#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/physics/ITriggerHandler.h"
#include "world/ScenePartColliderType.h"

namespace Jov {

// A trigger volume of a grid cell that asks the scene loader to switch to its grid-part scene when the player
// (collider tag "Player") enters it. It asks at most once in 5 s of real time.
class ScenePartCollider : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr const char* kPlayerTag = "Player";
    static constexpr float kRearmSeconds = 5.f;
    static constexpr double kColliderDelaySeconds = 0.5;

    int scenePartNumber = 0;
    ScenePartColliderType _scenePartColliderType = ScenePartColliderType::Enter;

    void OnStarted() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ScenePartColliderTrigger();
    int GetPartNumber() const { return scenePartNumber; }

    ENGINE_COPYABLE(engine::Component, scenePartNumber, _scenePartColliderType);

private:
    // Keeps the volume off for a moment after its scene comes, so the truck standing in it does not ask at once.
    engine::Routine EnableColliderLater();

    bool _isTriggered = false;
};

}  // namespace Jov
