#pragma once

#include "world/JovSceneManager.h"

namespace Jov {

// Profile creation happens only in the start-up scene. That scene is loaded without the scene events, so no
// completed load yet also means it is the current one.
inline bool InStartupScene() {
    if (!JovSceneManager::Instance) return false;
    const JovSceneType current = JovSceneManager::Instance->currentSceneType;
    return current == JovSceneType::Initialize || current == JovSceneType::None;
}

}  // namespace Jov
