#pragma once

#include <string>

#include "engine/math/Vector2Int.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/SceneInstance.h"

namespace Jov {

// Where one grid scene's load stands. Only Loading and Loaded are ever set.
enum class SceneLoadType : int { None = 0, Loading = 1, Loaded = 2, Unloading = 3, Unloaded = 4 };

// One grid cell's scene: the cell, its load request and, once loaded, the scene itself.
struct GridScene {
    std::string SceneName;
    engine::Vector2Int ScenePart;
    SceneLoadType sceneLoadType = SceneLoadType::None;
    engine::LoadHandle<engine::SceneInstance> AsyncOperationHandle;
    engine::SceneInstance GridSceneInstance;
    engine::SceneInstance GridSecondSceneInstance;
};

}  // namespace Jov
