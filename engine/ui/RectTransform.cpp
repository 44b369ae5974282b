/*
 * Turns anchors, pivot, offset and size into a pivot on the screen, a scale and a rectangle in the
 * element's own units. Layout() climbs through the parents that have a rect transform, then
 * RectLayout::Of places one level at a time on the way back down. The rectangle, corner and hit
 * queries all read that result, and no layout is stored here, so each query walks the chain again.
 */
#include "engine/ui/RectTransform.h"

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(App::ScreenWidth()), static_cast<float>(App::ScreenHeight())}; }

}  // namespace

RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = gameObject().parent();
    return parent ? parent->Get<RectTransform>() : nullptr;
}

// A parent with a rect transform wins over the element's own canvas, so a nested canvas is placed
// by its anchors like any other element.
const Canvas* RectTransform::DrivingCanvas() const {
    if (ParentRect()) return nullptr;
    const Canvas* canvas = gameObject().Get<Canvas>();
    return canvas && canvas->enabled() ? canvas : nullptr;
}

RectLayout RectLayout::Of(const RectTransform& element, const RectLayout* parent, const Canvas* canvas) {
    if (!parent && canvas) {
        const float scale = canvas->ScaleFactor();
        const Vector2 units = ScreenSize() / scale;
        // On a 1920x1080 screen at scale 2 the rect is 960x540 from (-480, -270) with its pivot at
        // (960, 540), which Screen() maps back to the full 1920x1080.
        return {ScreenSize() * 0.5f, scale, Rect::FromPositionSize(-0.5f * units, units)};
    }
    const Vector2 origin = parent ? parent->pivot : Vector2{0, 0};
    const float scale = parent ? parent->scale : 1;
    const Rect parentRect = parent ? parent->rect : Rect::FromPositionSize({0, 0}, ScreenSize());
    const Vector2 anchorMin = element.anchorMin();
    const Vector2 anchorMax = element.anchorMax();
    const Vector2 pivot = element.pivot();
    // In a parent 400 wide, anchors 0..1 with size -20 give 380, and equal anchors leave just the
    // size.
    const Vector2 actual = element.size() + (anchorMax - anchorMin) * parentRect.size();
    // The pivot sits at its own share of the span between the anchors, moved by the offset.
    const Vector2 anchorPoint = anchorMin + (anchorMax - anchorMin) * pivot;
    const Vector2 local = parentRect.min() + anchorPoint * parentRect.size() + element.anchorOffset();
    // Only the offset from the parent's pivot is scaled; the rect stays in units, so children can
    // measure against it.
    return {origin + local * scale, scale, Rect::FromPositionSize(-(pivot * actual), actual)};
}

// Every rect read settles the layout groups first, so no reader sees a row where it stood before its list moved.
RectLayout RectTransform::Layout() const {
    UiLayoutStamp::Settle();
    if (const RectTransform* parent = ParentRect()) {
        const RectLayout above = parent->Layout();
        return RectLayout::Of(*this, &above, nullptr);
    }
    return RectLayout::Of(*this, nullptr, DrivingCanvas());
}

Rect RectTransform::rect() const { return Layout().rect; }

Rect RectTransform::ScreenRect() const { return Layout().Screen(); }

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect r = ScreenRect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const {
    UiLayoutStamp::Settle();
    Vector2 point = screenPoint;
    const Canvas* canvas = gameObject().FindAbove<Canvas>();
    if (canvas && canvas->renderMode() == Canvas::RenderMode::Camera) {
        if (!camera) camera = canvas->worldCamera();
        if (!camera) return false;
        // The canvas fills the camera's view: where the point falls in that view is where it falls on the canvas.
        const Vector3 viewport = camera->ScreenToViewportPoint({screenPoint.x, screenPoint.y, 0});
        // A view point of (0.5, 0.5) on a 1920x1080 screen becomes (960, 540), the same pixel
        // space as the layout's pivot.
        point = Vector2{viewport.x, viewport.y} * ScreenSize();
    }
    const RectLayout place = Layout();
    // Leaves before the division, with `local` still unwritten.
    if (place.scale == 0) return false;
    local = (point - place.pivot) / place.scale;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    // The conversion must come first, as it fills `local`; both sides are then in the element's
    // own units.
    return ScreenPointToLocalPoint(screenPoint, camera, local) && rect().Contains(local);
}

}  // namespace engine
