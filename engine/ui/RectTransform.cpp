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

const Canvas* RectTransform::DrivingCanvas() const {
    if (ParentRect()) return nullptr;
    const Canvas* canvas = gameObject().Get<Canvas>();
    return canvas && canvas->enabled() ? canvas : nullptr;
}

Rect RectTransform::rect() const {
    UiLayoutStamp::Settle();
    if (const Canvas* canvas = DrivingCanvas()) {
        const Vector2 units = ScreenSize() / canvas->ScaleFactor();
        return Rect::FromPositionSize(-0.5f * units, units);
    }
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : ScreenSize();
    const Vector2 actual = size_ + (anchorMax_ - anchorMin_) * parentSize;
    return Rect::FromPositionSize(-(pivot_ * actual), actual);
}

RectTransform::Placement RectTransform::Place() const {
    if (const Canvas* canvas = DrivingCanvas()) return {ScreenSize() * 0.5f, canvas->ScaleFactor()};
    Placement origin{{0, 0}, 1};
    Rect parentRect = Rect::FromPositionSize({0, 0}, ScreenSize());
    if (const RectTransform* parent = ParentRect()) {
        origin = parent->Place();
        parentRect = parent->rect();
    }
    // The pivot sits at its own share of the span between the anchors, moved by the offset.
    const Vector2 anchorPoint = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    const Vector2 local = parentRect.min() + anchorPoint * parentRect.size() + anchorOffset_;
    return {origin.pivot + local * origin.scale, origin.scale};
}

Rect RectTransform::ScreenRect() const {
    UiLayoutStamp::Settle();
    const Placement place = Place();
    const Rect local = rect();
    return Rect::FromPositionSize(place.pivot + local.min() * place.scale, local.size() * place.scale);
}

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
        point = Vector2{viewport.x, viewport.y} * ScreenSize();
    }
    const Placement place = Place();
    if (place.scale == 0) return false;
    local = (point - place.pivot) / place.scale;
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, camera, local) && rect().Contains(local);
}

}  // namespace engine
