#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;

// Where a rect transform lies: its pivot on the screen, how many pixels one of its units is, and its rectangle
// in its own units (pivot at the origin). A walk down the tree lays each element out from its parent's layout
// in one step, where asking each element on its own walks up to the canvas every time.
struct RectLayout {
    Vector2 pivot;
    float scale = 1;
    Rect rect;

    // The rectangle on the screen, in pixels from the bottom-left corner.
    Rect Screen() const { return Rect::FromPositionSize(pivot + rect.min() * scale, rect.size() * scale); }

    // The element's layout inside its parent's; none when the parent object has no rect transform, and then
    // `canvas` (the element's own enabled canvas, or none) makes it cover the screen in canvas units.
    static RectLayout Of(const RectTransform& element, const RectLayout* parent, const Canvas* canvas);
};

}  // namespace engine
