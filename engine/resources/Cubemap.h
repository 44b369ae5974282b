#pragma once

#include <string>

#include "engine/Object.h"

namespace engine {

// A six-faced texture (sky reflections). Only its name and face size are kept.
class Cubemap : public Object {
public:
    Cubemap(std::string name, int size) : Object(std::move(name)), size(size) {}

    int size;
};

}  // namespace engine
