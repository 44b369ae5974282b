/*
 * Keeps the fill within 0..1 and ignores NaN, and names the fields an image's copy takes over.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/resources/Sprite.h"

namespace engine {

ENGINE_COPYABLE_DEFINE(Image, InputTarget, sprite_, color_, fill_);

void Image::setSprite(Sprite* sprite) { sprite_ = Ref<Sprite>(sprite); }

void Image::setFill(float fill) {
    if (std::isnan(fill)) return;
    fill_ = Mathf::Clamp01(fill);
}

}  // namespace engine
