#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/resources/Texture.h"

namespace Jov {

// A list of road textures kept as a content setting; it starts empty and the game does not read it yet.
struct RoadTexturePool {
    std::vector<engine::Ref<engine::Texture>> Textures;
};

}  // namespace Jov
