#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Jov {

// A tween of an image's alpha alone, its colour kept; it ends quietly once the image is gone.
inline engine::Tween FadeImageAlpha(engine::Image* image, float end, float duration) {
    return engine::Tween::Fade(
        image, [image] { return image->color().a; },
        [image](float alpha) {
            engine::Color color = image->color();
            color.a = alpha;
            image->setColor(color);
        },
        end, duration);
}

}  // namespace Jov
