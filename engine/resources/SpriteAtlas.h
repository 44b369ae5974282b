#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"

namespace engine {

// Sprites packed together and found by name. A look-up gives the sprite itself, with its own name.
class SpriteAtlas : public Object {
public:
    explicit SpriteAtlas(std::string name = {}) : Object(std::move(name)) {}

    void Add(Sprite* sprite) { sprites_.emplace_back(sprite); }
    // None when the atlas holds no live sprite of that name.
    Sprite* SpriteNamed(std::string_view name) const {
        for (const Ref<Sprite>& sprite : sprites_)
            if (sprite && sprite->name() == name) return sprite.get();
        return nullptr;
    }
    std::size_t spriteCount() const { return sprites_.size(); }

private:
    std::vector<Ref<Sprite>> sprites_;
};

}  // namespace engine
