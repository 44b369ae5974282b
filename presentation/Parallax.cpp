#include "presentation/Parallax.h"

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Jov {

void Parallax::OnStarted() {
    _rectTransform = Get<engine::RectTransform>();
    engine::Input::setGyroEnabled(true);
}

void Parallax::OnFrame() {
    engine::RectTransform* rect = _rectTransform.get();
    if (!rect) return;
    // The rate is rounded before the modifier scales it, so a modifier moves the layer by whole rate steps; no
    // shift writes nothing, so a still phone changes no layout.
    const float shift = shifmodofier * engine::Mathf::RoundHalfEven(engine::Input::gyroRotationRate().y);
    if (shift != 0) rect->setAnchorOffset(rect->anchorOffset() + engine::Vector2{shift, 0});
}

}  // namespace Jov
