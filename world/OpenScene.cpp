/*
 * Starts the load by build index, then ends a frame later.
 */
#include "world/OpenScene.h"

#include "engine/Scenes.h"

namespace Jov {

engine::Routine OpenScene::LoadNext() {
    engine::Scenes::LoadAsync(kNextBuildIndex);
    co_await engine::Wait::NextFrame();
}

}  // namespace Jov
