#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector3.h"
#include "platform/crowd/CrowdPath.h"
#include "platform/crowd/IPathWalker.h"

namespace Jov {

// A pedestrian on a lane of a crowd path. It walks the lane's points in order (backward when started so), waits
// while something stands in front of it, keeps to the ground, and at the lane's end loops or hands over to a new
// walker from the lane's start. A death between 0.3 and 40 units away makes it run for 10 s of game time; then
// it walks again at its own speed, however many deaths it saw meanwhile.
class PathWalker : public engine::Component, public platform::crowd::IPathWalker {
public:
    static constexpr float kFleeNearest = 0.3f;
    static constexpr float kFleeFarthest = 40;
    static constexpr float kFleeSeconds = 10;

    engine::Ref<platform::crowd::CrowdPath> walkPath;
    int w = 0;
    int targetPoint = 0;
    int targetPointsTotal = 0;
    engine::Vector3 startPos;
    engine::Vector3 finishPos;
    float randXFinish = 0;
    float randZFinish = 0;
    std::string animName = "walk";
    std::string currentAnimationName = "walk";
    float walkSpeed = 1;
    float runSpeed = 3;
    bool loop = true;
    bool forward = true;
    bool _overrideDefaultAnimationMultiplier = false;
    float _customWalkAnimationMultiplier = 1;
    float _customRunAnimationMultiplier = 1;
    engine::LayerMask layersToHit;
    engine::LayerMask layersToHitWalking;
    engine::Ref<engine::Animator> animator;

    void MyStart(int w, int i, const std::string& anim, bool loop, bool forward, float walkSpeed,
                 float runSpeed) override;
    void InitializeAnimation(bool overrideFlag, float walkMultiplier, float runMultiplier) override;
    // Faces `finishPos` at its own height.
    void SetLookPosition();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, walkPath, w, targetPoint, targetPointsTotal, startPos, finishPos, randXFinish,
                    randZFinish, animName, currentAnimationName, walkSpeed, runSpeed, loop, forward,
                    _overrideDefaultAnimationMultiplier, _customWalkAnimationMultiplier, _customRunAnimationMultiplier,
                    layersToHit, layersToHitWalking, animator);

private:
    void PlayAnimation(const std::string& name);
    void OnCitizenDead(engine::Vector3 position);
    engine::Routine WalkAgain();
    // Reached finishPos: the next point, or the lane's end. False once it handed over and goes.
    bool NextPoint();
    engine::Vector3 Point(int i) const;

    EventHooks _hooks;
    // The walk speed before the flee; kept while a flee runs, so a second death does not save the running speed.
    float _ownWalkSpeed = 1;
    bool _fleeing = false;
    engine::RoutineHandle _flee;
};

}  // namespace Jov
