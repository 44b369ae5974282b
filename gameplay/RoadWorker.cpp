/*
 * Chooses the starting animation from `digging`; an animator already set is kept, otherwise one is
 * looked up below the object.
 */
#include "gameplay/RoadWorker.h"

#include "engine/GameObject.h"

namespace Jov {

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
