#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {

class Camera;
class Canvas;

// The layout of a UI element inside its parent's rectangle, kept beside the object's Transform (which layout
// does not move).
//
// - anchorMin / anchorMax: where in the parent's rectangle (0..1 on each axis) the element's corners are
//   pinned. Equal anchors pin a point; spread anchors stretch the element with its parent.
// - size: the element's size on top of the anchors' spread, so with equal anchors it is simply the size, and
//   with anchors 0..1 and size zero the element fills its parent.
// - pivot: the point of the element (0..1 on each axis) that sits at the anchors plus anchorOffset, and the
//   origin of rect().
//
// The parent's rectangle is its RectTransform's. An element with no RectTransform above it lays out on the
// screen (App's screen size, pixel units); one that also carries a Canvas is that canvas's root and is
// sized by it: it covers the whole screen in canvas units, whatever its own fields say. Canvases of either
// render mode are taken to cover the screen, and the Transforms' rotation and scale are not applied.
class RectTransform final : public Component {
public:
    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vector2 anchor) { Write(anchorMin_, anchor); }
    Vector2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vector2 anchor) { Write(anchorMax_, anchor); }
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) { Write(pivot_, pivot); }
    Vector2 anchorOffset() const { return anchorOffset_; }
    void setAnchorOffset(Vector2 offset) { Write(anchorOffset_, offset); }
    Vector2 size() const { return size_; }
    void setSize(Vector2 size) { Write(size_, size); }

    // The element's rectangle in its own units, with the pivot at the origin.
    Rect rect() const;
    // Its pivot on the screen, its scale and rect(), from the canvas down.
    RectLayout Layout() const;
    // The element's rectangle on the screen, in pixels from the bottom-left corner.
    Rect ScreenRect() const;
    // The screen rectangle's corners (z 0): bottom-left, top-left, top-right, bottom-right. A canvas over the
    // screen puts its world space in screen pixels.
    std::array<Vector3, 4> WorldCorners() const;

    // Screen points are in screen pixels from the bottom-left corner, whatever the canvas's scale. `camera` is
    // the camera the element's canvas is seen through: it is ignored for a canvas over the screen; for a canvas
    // in camera mode the point is taken through that camera's view (none: the canvas's own camera), so a camera
    // drawing into a texture of another size scales it. Without any camera to see a camera canvas through, the
    // conversion fails.
    //
    // The point in this element's own units, with the pivot at the origin (the space of rect()). False, and
    // `local` untouched, when the conversion fails.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, const Camera* camera, Vector2& local) const;
    // Whether the point lies inside rect(); false when the conversion fails.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

    void OnEnabled() override { UiLayoutStamp::Touch(); }
    void OnDisabled() override { UiLayoutStamp::Touch(); }

    ENGINE_COPYABLE(Component, anchorMin_, anchorMax_, pivot_, anchorOffset_, size_);

private:
    // A write of the value already held changes nothing, so it leaves the event system's targets alone: callers
    // that place an element every frame cost nothing while it stands still. Exact, unlike Vector2's ==. A real
    // change moves this element and those under it, and nothing else.
    void Write(Vector2& field, Vector2 value) {
        if (field.x == value.x && field.y == value.y) return;
        field = value;
        UiLayoutStamp::Moved(*this);
    }
    RectTransform* ParentRect() const;
    // The canvas that sizes this element: one on its own object when nothing above lays it out.
    const Canvas* DrivingCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchorOffset_{};
    Vector2 size_{100, 100};
};

}  // namespace engine
