#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/rendering/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

// A sprite shown in the world, tinted by a colour. Nothing is drawn; the sprite is read back.
class SpriteRenderer : public Renderer {
public:
    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite) { sprite_ = sprite; }

    Color color = Color::white();

private:
    Ref<Sprite> sprite_;

public:
    ENGINE_COPYABLE(Renderer, sprite_, color);
};

}  // namespace engine
