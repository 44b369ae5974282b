#include "gameplay/DancingGirlsAnimationRandomizer.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"

namespace Jov {

void DancingGirlsAnimationRandomizer::OnStarted() {
    if (!animator) animator = gameObject().FindBelow<engine::Animator>();
    if (animator) animator->SetFloat(kBlendTreeKey, static_cast<float>(engine::Random::Int(0, 4)));
}

void RoadWorker::OnStarted() {
    if (!animator) animator = gameObject().FindBelow<engine::Animator>();
    if (digging) {
        if (animator) animator->Play("Digging");
        return;
    }
    if (animator) animator->Play("Talking");
    if (shovel) shovel->gameObject().SetActive(false);
}

}  // namespace Jov
