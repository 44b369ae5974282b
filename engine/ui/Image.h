#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Color.h"

namespace engine {

class Sprite;

// A picture: a sprite tinted by a colour, shown up to a fill amount (bars and gauges), and a target the pointer
// can hit unless told otherwise.
class Image : public Component {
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
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool target) { raycastTarget_ = target; }

    ENGINE_COPYABLE_DECLARED;

private:
    Ref<Sprite> sprite_;
    Color color_ = Color::white();
    float fill_ = 1;
    bool raycastTarget_ = true;
};

}  // namespace engine
