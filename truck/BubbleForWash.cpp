/*
 * Clones the environment's bubble templates once, then one routine moves the clones in turn onto
 * the surfaces the nozzles hit until a second routine stops it. The pool doesn't grow, so a long
 * spray takes back its earliest bubbles.
 */
#include "truck/BubbleForWash.h"

#include "engine/Random.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/resources/BuiltIn.h"
#include "presentation/EnvironmentManagerGame.h"

namespace Jov {

void BubbleForWash::OnStarted() {
    for (const auto& bubble : bubbles)
        if (bubble) engine::World::Destroy(&bubble->gameObject());
    bubbles.clear();
    if (const EnvironmentManagerGame* environment = EnvironmentManagerGame::Instance.get()) {
        for (const auto& source : environment->bubbles) {
            engine::GameObject* bubble = engine::BuiltIn::Instantiate(source);
            if (!bubble) continue;
            bubble->SetActive(true);
            bubbles.push_back(&bubble->transform());
        }
        layerMask = environment->layerMaskCarWash;
    }
    wash = StartRoutine(PlaceBubbles());
    StartRoutine(StopAfterFoaming());
}

engine::Routine BubbleForWash::PlaceBubbles() {
    for (;;) {
        for (const auto& point : raycastPoints) {
            if (!point) continue;
            hit = engine::Physics::Ray(point->position(), point->forward(), kRayLength, layerMask);
            if (!hit || bubbles.empty()) continue;
            // Copied before the wait, as the member may change while the routine is suspended.
            const engine::RaycastHit landed = *hit;
            // Advances before placing: with three bubbles and i at 0 the order is 1, 2, 0.
            i = (i + 1) % static_cast<int>(bubbles.size());
            co_await engine::Wait::GameSeconds(engine::Random::Float(kMinBubbleWait, kMaxBubbleWait));
            // The list may have shrunk or the bubble gone during the wait.
            if (i >= static_cast<int>(bubbles.size()) || !bubbles[i]) continue;
            engine::Transform& bubble = *bubbles[i];
            bubble.setPosition(landed.point + landed.normal * kSurfaceOffset);
            const float scale = engine::Random::Float(kMinBubbleScale, kMaxBubbleScale);
            bubble.setLocalScale({scale, scale, scale});
        }
        // Also keeps the endless loop yielding when no ray hits anything.
        co_await engine::Wait::GameSeconds(kPassWait);
    }
}

engine::Routine BubbleForWash::StopAfterFoaming() {
    co_await engine::Wait::GameSeconds(kFoamSeconds);
    StopRoutine(wash);
}

}  // namespace Jov
