/*
 * Moves a walker along its lane, one target point at a time. MyStart picks the first target, and
 * OnFrame then checks for obstacles, settles the height, turns and steps, in that order. Coming
 * close to the target calls NextPoint, which advances, loops, or spawns a successor and destroys
 * this walker. A nearby death swaps the running speed into walkSpeed until the WalkAgain routine
 * restores it, so the frame code needs no separate flee branch.
 */
#include "gameplay/PathWalker.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "presentation/EnvironmentManagerGame.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

namespace {
constexpr float kObstacleRayHeight = 0.4f;
constexpr float kObstacleRayLength = 1;
constexpr float kGroundRayHeight = 2;
constexpr float kGroundRayLength = 1000;
constexpr float kReached = 1;
constexpr float kTurnRadiansPerSecond = 2;

// Height is ignored, so a slope or step between walker and target doesn't delay arrival.
float Horizontal(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}
}  // namespace

engine::Vector3 PathWalker::Point(int i) const { return walkPath ? walkPath->Point(w, i) : transform().position(); }

void PathWalker::MyStart(int lane, int i, const std::string& anim, bool loops, bool forwards, float walk, float run) {
    if (!walkPath) walkPath = gameObject().FindAbove<platform::crowd::CrowdPath>();
    w = lane;
    animName = anim;
    loop = loops;
    forward = forwards;
    walkSpeed = walk;
    runSpeed = run;
    _ownWalkSpeed = walk;
    // The highest index a walker heads for: a path of 10 points gives 8.
    targetPointsTotal = (walkPath ? walkPath->PointCount() : 0) - 2;
    if (loop) {
        // A looping start outside 1 to targetPointsTotal - 1 falls back to an end of the lane.
        // With a total of 8, going forward, 7 becomes 8 but 8 becomes 1; going backward, 5 stays
        // 5.
        if (i < 1 || i > targetPointsTotal - 1)
            i = forward ? 1 : targetPointsTotal;
        else if (forward)
            ++i;
    } else if (forward) {
        ++i;
    }
    targetPoint = i;
    startPos = transform().position();
    finishPos = Point(i);
}

void PathWalker::InitializeAnimation(bool overrideFlag, float walkMultiplier, float runMultiplier) {
    _overrideDefaultAnimationMultiplier = overrideFlag;
    _customWalkAnimationMultiplier = walkMultiplier;
    _customRunAnimationMultiplier = runMultiplier;
}

void PathWalker::SetLookPosition() {
    const engine::Vector3 at{finishPos.x, transform().position().y, finishPos.z};
    // A target at the walker's own position gives no direction to face, so the rotation is kept.
    if (engine::Vector3::Distance(at, transform().position()) > 1e-5f) transform().LookAt(at);
}

void PathWalker::OnEnabled() {
    _hooks.Add(UIManagerGamePlay::OnCitizenDead, {this, &PathWalker::OnCitizenDead});
}

void PathWalker::OnDisabled() { _hooks.RemoveAll(); }

void PathWalker::OnStarted() {
    if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get()) {
        layersToHit = environment->layersForCitizens;
        layersToHitWalking = environment->layersForCitizensWalking;
    }
    if (!animator) animator = gameObject().FindBelow<engine::Animator>();
    currentAnimationName = animName;
    if (!animator) return;
    // The random start offset keeps walkers that share a clip from stepping in unison.
    animator->CrossFade(animName, 0.1f, -1, engine::Random::Unit());
    // Playback follows movement speed: by default walking at 1 plays at 1.2, and running at 3
    // plays at 1. Other animations keep the animator's speed.
    if (animName == "walk")
        animator->setSpeed(_overrideDefaultAnimationMultiplier ? walkSpeed * _customWalkAnimationMultiplier
                                                               : walkSpeed * 1.2f);
    else if (animName == "run")
        animator->setSpeed(_overrideDefaultAnimationMultiplier ? runSpeed * _customRunAnimationMultiplier
                                                               : runSpeed / 3);
}

void PathWalker::PlayAnimation(const std::string& name) {
    currentAnimationName = name;
    if (animator) animator->CrossFade(name, 0.1f);
}

void PathWalker::OnFrame() {
    engine::Transform& self = transform();
    const engine::Vector3 position = self.position();
    // A hit ends the frame before any movement. The "idle1" name doubles as the waiting state,
    // which the first clear frame turns back into "walk".
    if (engine::Physics::Ray(position + engine::Vector3{0, kObstacleRayHeight, 0}, self.forward(), kObstacleRayLength,
                             layersToHitWalking)) {
        if (currentAnimationName == "walk") PlayAnimation("idle1");
        return;
    }
    if (currentAnimationName == "idle1") PlayAnimation("walk");
    // The ray starts above the feet so that it also finds ground slightly higher than the walker.
    // The target takes the same height, which keeps the step below level.
    if (auto ground = engine::Physics::Ray(position + engine::Vector3{0, kGroundRayHeight, 0}, engine::Vector3::down(),
                                           kGroundRayLength, layersToHit)) {
        self.setPosition({position.x, ground->point.y, position.z});
        finishPos.y = ground->point.y;
    }
    const engine::Vector3 here = self.position();
    const engine::Vector3 arrival = finishPos + engine::Vector3{randXFinish, 0, randZFinish};
    const float d = Horizontal(here, arrival);
    engine::Vector3 look = arrival;
    const bool hasNext = loop || (targetPoint > 0 && targetPoint < targetPointsTotal);
    if (d < (animName == "walk" ? 0.2f : 0.5f) && hasNext) {
        // The index wraps at both ends: with a total of 8, forward from 8 looks at 0, and backward
        // from 0 looks at 8.
        const int next = forward ? (targetPoint + 1 > targetPointsTotal ? 0 : targetPoint + 1)
                                 : (targetPoint - 1 < 0 ? targetPointsTotal : targetPoint - 1);
        look = Point(next);
        look.y = here.y;
    }
    const float dt = static_cast<float>(engine::Time::frameDelta());
    engine::Vector3 towards{look.x - here.x, 0, look.z - here.z};
    // A vector of almost no length can't be normalized into a direction, so the walker keeps its
    // facing.
    if (towards.SqrMagnitude() > 1e-8f) {
        const engine::Vector3 facing = engine::Vector3::RotateTowards(self.forward(), towards.Normalized(),
                                                                      kTurnRadiansPerSecond * dt, 0);
        if (facing.SqrMagnitude() > 1e-8f) self.setRotation(engine::Quaternion::LookRotation(facing));
    }
    if (d > kReached) {
        if (dt > 0)
            self.setPosition(engine::Vector3::MoveTowards(here, finishPos, dt * (animName == "walk" ? walkSpeed : runSpeed)));
        return;
    }
    // On false this walker is already being destroyed, so its target is left alone.
    if (NextPoint()) finishPos = Point(targetPoint);
}

bool PathWalker::NextPoint() {
    const bool atEnd = forward ? targetPoint >= targetPointsTotal : targetPoint <= 0;
    if (!atEnd) {
        targetPoint += forward ? 1 : -1;
        return true;
    }
    if (loop) {
        if (forward) {
            // A forward loop jumps straight to the lane's start instead of walking back.
            transform().setPosition(walkPath ? walkPath->StartPoint(w) : transform().position());
            targetPoint = 0;
        } else {
            targetPoint = targetPointsTotal;
        }
        return true;
    }
    // During a flee walkSpeed holds the running speed, so the successor gets the saved one.
    if (walkPath) walkPath->SpawnWalker(w, forward, _fleeing ? _ownWalkSpeed : walkSpeed, runSpeed);
    engine::World::Destroy(&gameObject());
    return false;
}

void PathWalker::OnCitizenDead(engine::Vector3 position) {
    const float distance = engine::Vector3::Distance(transform().position(), position);
    if (distance <= kFleeNearest || distance >= kFleeFarthest) return;
    if (!_fleeing) _ownWalkSpeed = walkSpeed;
    _fleeing = true;
    PlayAnimation("run");
    // animName isn't changed by a flee, so a walker started with "walk" still moves by walkSpeed.
    walkSpeed = runSpeed;
    // Restarting the wait counts from the latest death: deaths at 0 s and 6 s end the flee at 16
    // s.
    StopRoutine(_flee);
    _flee = StartRoutine(WalkAgain());
}

engine::Routine PathWalker::WalkAgain() {
    co_await engine::Wait::GameSeconds(kFleeSeconds);
    PlayAnimation("walk");
    walkSpeed = _ownWalkSpeed;
    _fleeing = false;
}

}  // namespace Jov
