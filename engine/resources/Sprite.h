#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/resources/Texture.h"

namespace engine {

// A region of a texture shown by UI images. The rectangle is in texture pixels; the pivot is relative to the
// rectangle (0..1 on each axis, the centre by default).
class Sprite : public Object {
public:
    Sprite(std::string name, Ref<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f});

    // None once the texture has been unloaded.
    Texture* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }

private:
    Ref<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
};

}  // namespace engine
