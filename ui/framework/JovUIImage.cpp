/*
 * Looks up the current sprite's name in the atlas and shows the sprite found there; without an
 * atlas or a sprite it only logs a warning.
 */
#include "ui/framework/JovUIImage.h"

#include "engine/Log.h"
#include "engine/resources/Sprite.h"

namespace Jov {

void JovUIImage::Test() {
    if (!atlas || !sprite()) {
        engine::Log::Warning("JovUIImage: '" + gameObject().name() + "' has no atlas or no sprite to look up");
        return;
    }
    engine::Log::Info("atlas " + atlas->name());
    engine::Log::Info("sprite " + sprite()->name());
    if (engine::Sprite* packed = atlas->SpriteNamed(sprite()->name())) setSprite(packed);
}

}  // namespace Jov
