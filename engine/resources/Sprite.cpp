/*
 * Builds a sprite from its parts; rectangle and pivot are stored unchecked.
 */
#include "engine/resources/Sprite.h"

#include <utility>

namespace engine {

Sprite::Sprite(std::string name, Ref<Texture> texture, Rect rect, Vector2 pivot)
    : Object(std::move(name)), texture_(std::move(texture)), rect_(rect), pivot_(pivot) {}

}  // namespace engine
