#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class LoadStatus { None, Succeeded, Failed };

namespace detail {

// One load by key, shared by its handles and the streaming system of the run that made it.
struct LoadState {
    enum class Purpose { Asset, Copy, Scene };

    std::string key;
    std::uint64_t owner = 0;  // the streaming system that made it
    Purpose purpose = Purpose::Asset;
    const std::type_info* kind = &typeid(void);
    std::int64_t requestFrame = 0;
    std::int64_t dueFrame = 0;

    bool done = false;
    bool released = false;
    bool holdsReference = false;
    LoadStatus status = LoadStatus::None;
    float progress = 0;
    Ref<Object> result;
    std::vector<std::function<void()>> callbacks;

    // Copies: where the copy goes.
    bool posed = false;
    Vector3 position;
    Quaternion rotation;
    bool parented = false;
    Ref<GameObject> parent;

    // Scenes.
    std::string sceneName;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool activate = true;
    SceneLoad scene;
};

}  // namespace detail
}  // namespace engine
