/*
 * Loads the scene named by kSceneName when this component starts.
 */
#include "core/scene/FirstSceneLoader.h"

#include "engine/Scenes.h"

namespace Jov {

void FirstSceneLoader::OnStarted() { engine::Scenes::Load(kSceneName); }

}  // namespace Jov
