#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// A shader as content names it. Nothing is compiled; materials only need to tell one shader from another.
class Shader : public Object {
public:
    explicit Shader(std::string name) : Object(std::move(name)) {}
};

}  // namespace engine
