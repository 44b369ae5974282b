#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/ui/Image.h"

namespace Jov {

// An image that can re-point its sprite to the atlas's sprite of the same name.
class JovUIImage : public engine::Image {
public:
    // A developer check: logs the atlas and the sprite, then swaps in the atlas's copy. An image whose sprite
    // the atlas lacks keeps the one it shows rather than going blank.
    void Test();

    engine::Ref<engine::SpriteAtlas> atlas;

    ENGINE_COPYABLE(engine::Image, atlas);
};

}  // namespace Jov
