#pragma once

#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace content {

// A trigger volume of `size` at `position` under `parent` (none: a root of the scene being built), with the
// tag its readers test.
engine::GameObject* Trigger(engine::GameObject* parent, std::string name, engine::Vector3 position,
                            engine::Vector3 size, std::string tag = {});

}  // namespace content
