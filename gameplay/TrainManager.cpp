/*
 * Runs a level crossing by events. The player touching the trigger raises trainSystemRun, whose
 * handler draws a first colour and starts the light routine. The routine waits out each phase and
 * raises the next colour, and the colour handler stores it in currentColor and moves the train,
 * block and barriers. The routine reads that same field to choose its next phase, so colours from
 * the bus also steer it.
 */
#include "gameplay/TrainManager.h"

#include "core/events/groups/GamePlay.h"
#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "gameplay/PlayerCollider.h"

namespace Jov {

namespace {

using engine::Tween;
using engine::Vector3;
using Color = TrainManager::TrafficLightColor;

// A jump replaces whatever move was still under way.
void Jump(const engine::Ref<engine::Transform>& target, Vector3 local) {
    if (!target) return;
    Tween::Kill(target.get());
    target->setLocalPosition(local);
}

void Move(const engine::Ref<engine::Transform>& target, Vector3 local, float seconds) {
    if (!target) return;
    // Without this, an older tween would go on pulling the same transform towards another place.
    Tween::Kill(target.get());
    Tween::MoveLocal(target.get(), local, seconds);
}

}  // namespace

void TrainManager::OnEnabled() {
    _hooks.Add(Events::GamePlay::trainSystemRun, {this, &TrainManager::OnTrainSystemRun});
    _hooks.Add(Events::GamePlay::trafficLightColor, {this, &TrainManager::OnTrafficLightColor});
}

void TrainManager::OnDisabled() {
    _hooks.RemoveAll();
    StopRoutine(_cycle);
    _cycle = {};
}

void TrainManager::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerCollider(other)) Events::GamePlay::trainSystemRun.Call(&transform(), true);
}

void TrainManager::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerCollider(other)) Events::GamePlay::trainSystemRun.Call(&transform(), false);
}

// Both arguments are ignored: any crossing's entry or exit restarts the cycle of each enabled
// crossing, with a draw of its own.
void TrainManager::OnTrainSystemRun(engine::Transform*, bool) { StartCycle(engine::Random::Int(0, 100)); }

void TrainManager::StartCycle(int draw) {
    StopRoutine(_cycle);
    // A draw of 30 gives green, 31 gives red. The colour is raised before the routine starts,
    // because its handler sets the currentColor that the routine begins with.
    Raise(draw < kGreenStartBelow ? Color::Green : Color::Red);
    _cycle = StartRoutine(LightCycle());
}

void TrainManager::Raise(TrafficLightColor color) { Events::GamePlay::trafficLightColor.Call(color); }

void TrainManager::TurnBarriers(float x, float seconds) {
    for (const auto& barrier : barriersTransform) {
        if (!barrier) continue;
        // Only the x angle is animated; y and z keep each barrier's own orientation.
        const Vector3 euler = barrier->localEulerAngles();
        Tween::Kill(barrier.get());
        Tween::RotateLocal(barrier.get(), {x, euler.y, euler.z}, seconds).SetEase(engine::Ease::OutSine);
    }
}

void TrainManager::OnTrafficLightColor(TrafficLightColor color) {
    currentColor = color;
    switch (color) {
        case Color::Red:
            Jump(blockTransform, {0, 0, kBlockDownZ});
            Move(trainTransform, {0, 0, kTrainEndZ}, kRedSeconds);
            TurnBarriers(0, kBarrierDownSeconds);
            break;
        case Color::Green:
            Jump(blockTransform, Vector3::zero());
            Jump(trainTransform, Vector3::zero());
            TurnBarriers(kBarrierUpAngle, kBarrierSeconds);
            break;
        case Color::Yellow:
            // The barriers take 2 s and the block 3 s, so both are in place before the 5 s of
            // yellow end and red sends the train.
            TurnBarriers(0, kBarrierSeconds);
            Move(blockTransform, {0, 0, kBlockDownZ}, kBlockMoveSeconds);
            break;
    }
}

// One routine runs the phases one after another; each phase reads the colour the one before it set.
engine::Routine TrainManager::LightCycle() {
    // Runs until StopRoutine ends it. Each case must wait, or the loop would never give control
    // back.
    for (;;) {
        switch (currentColor) {
            case Color::Yellow:
                Move(blockTransform, {0, 0, kBlockDownZ}, kBlockMoveSeconds);
                co_await engine::Wait::GameSeconds(kYellowSeconds);
                // Yellow lies on both sides of the cycle, so the colour before it decides: green,
                // yellow, red, then yellow and green again.
                if (previousColor == Color::Green) currentColor = Color::Red;
                else if (previousColor == Color::Red) currentColor = Color::Green;
                Raise(currentColor);
                break;
            case Color::Green:
                Jump(blockTransform, Vector3::zero());
                Jump(trainTransform, Vector3::zero());
                co_await engine::Wait::GameSeconds(kGreenSeconds);
                previousColor = Color::Green;
                currentColor = Color::Yellow;
                Raise(Color::Yellow);
                break;
            case Color::Red:
                Jump(blockTransform, {0, 0, kBlockDownZ});
                // Replaces the same move begun by the colour handler. From 0 the train covers
                // 372.7 units in 20 s, about 18.6 a second on average; the jump at green brings it
                // back.
                Move(trainTransform, {0, 0, kTrainEndZ}, kRedSeconds);
                co_await engine::Wait::GameSeconds(kRedSeconds);
                previousColor = Color::Red;
                currentColor = Color::Yellow;
                Raise(Color::Yellow);
                break;
        }
    }
}

}  // namespace Jov
