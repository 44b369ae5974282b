#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"

namespace platform::rendering {

// A sprite shown in the world. Nothing is drawn; the sprite is read back.
class SpriteRenderer : public engine::Component {
public:
    engine::Sprite* sprite() const { return sprite_.get(); }
    void setSprite(engine::Sprite* sprite) { sprite_ = sprite; }

    ENGINE_COPYABLE(engine::Component, sprite_);

private:
    engine::Ref<engine::Sprite> sprite_;
};

}  // namespace platform::rendering
