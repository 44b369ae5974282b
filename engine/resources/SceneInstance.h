#pragma once

#include <utility>

#include "engine/Operation.h"
#include "engine/Scenes.h"

namespace engine {

class Scene;

// What a scene load by key gives: the scene once it is active, and the switch that lets a load started with
// activation held back go live.
class SceneInstance {
public:
    SceneInstance() = default;
    explicit SceneInstance(SceneLoad load) : load_(std::move(load)) {}

    // None until activated, and again once unloaded.
    Scene* scene() const { return load_.scene(); }
    // The scene goes live at the end of this frame; the operation completes then.
    Operation Activate() const { return load_.Activate(); }

private:
    SceneLoad load_;
};

}  // namespace engine
