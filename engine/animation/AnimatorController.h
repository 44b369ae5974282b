#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimatorLayer.h"
#include "engine/animation/AnimatorParameterInfo.h"

namespace engine {

// An animation controller asset: its parameters in order and its layers. Content builds and registers them like
// any other asset; animators only read them.
class AnimatorController : public Object {
public:
    explicit AnimatorController(std::string name = {}) : Object(std::move(name)) {}

    std::vector<AnimatorParameterInfo> parameters;
    std::vector<AnimatorLayer> layers;
};

}  // namespace engine
