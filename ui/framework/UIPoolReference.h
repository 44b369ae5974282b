#pragma once

#include <string>

#include "engine/resources/LoadHandle.h"
#include "engine/resources/Sprite.h"

namespace Jov {

// One entry of a sprite pool: the asset key and the load handle the pool owns. Every request for the key
// shares the handle, loading or loaded.
struct UIPoolReference {
    std::string Key;
    engine::LoadHandle<engine::Sprite> Sprite;
};

}  // namespace Jov
