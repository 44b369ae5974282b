/*
 * Sets the dance blend value once at start, to 0, 1, 2 or 3, as the upper bound is excluded.
 */
#include "gameplay/DancingGirlsAnimationRandomizer.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace Jov {

void DancingGirlsAnimationRandomizer::OnStarted() {
    if (!animator) animator = gameObject().FindBelow<engine::Animator>();
    if (animator) animator->SetFloat(kBlendTreeKey, static_cast<float>(engine::Random::Int(0, 4)));
}

}  // namespace Jov
