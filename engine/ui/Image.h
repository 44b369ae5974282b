#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/InputTarget.h"

namespace engine {

class Sprite;

// A picture: a sprite tinted by a colour, shown up to a fill amount (bars and gauges), and a target the pointer
// can hit unless told otherwise.
class Image : public InputTarget {
public:
    Image() = default;

    // None when none was set or the sprite has been unloaded.
    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    // 0..1: how much of the picture shows.
    float fill() const { return fill_; }
    // Clamped to 0..1; a NaN is ignored.
    void setFill(float fill);

    ENGINE_COPYABLE_DECLARED;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    float fill_ = 1;
};

}  // namespace engine
