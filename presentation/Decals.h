#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"
#include "engine/resources/Texture.h"

namespace Jov {

// One road or ground decal material that snow and dust may cover. The game environment keeps a list of them and
// switches each one's shader as the snow comes and goes.
struct Decals {
    // The material's own name, taken when it is processed.
    std::string name;
    engine::Ref<engine::Material> defaultMaterial;
    // This decal's own snow and dust pictures; without one the environment's fallback is used.
    engine::Ref<engine::Texture> snowTexture;
    engine::Ref<engine::Texture> dustTexture;
    bool cutout = false;
    bool bumpSpecular = false;
    // Grass keeps its own shader when the snow has gone.
    bool grass = false;
    // Whether snow or dust covered it when it was last processed.
    bool snow = false;
    bool dust = false;
    // The shader it had before snow or dust first covered it: a grass decal gets it back when they go.
    engine::Ref<engine::Shader> ownShader;
};

}  // namespace Jov
