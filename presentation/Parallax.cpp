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
    const float shift = engine::Mathf::RoundHalfEven(shifmodofier * engine::Input::gyroRotationRate().y);
    if (shift != 0) rect->setAnchorOffset(rect->anchorOffset() + engine::Vector2{shift, 0});
}

}  // namespace Jov
