#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {

class Camera;

// The root of a UI tree. Nothing is drawn; the canvas keeps how it would be (over the screen or through a
// camera, and in which order among canvases) and how its units map to screen pixels.
//
// Scaling: with a reference size set, the canvas is laid out as if the screen were that size, and one canvas
// unit is ScaleFactor() pixels. With no reference size (the default) a unit is a pixel.
class Canvas final : public Component {
public:
    enum class RenderMode { ScreenOverlay, Camera };

    Canvas() = default;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode) {
        if (renderMode_ == mode) return;
        renderMode_ = mode;
        UiLayoutStamp::Touch();
    }
    // The camera a canvas in camera mode is seen through; it is the press camera of the pointer events on it.
    Camera* worldCamera() const { return worldCamera_.get(); }
    void setWorldCamera(Camera* camera);
    // Higher sort orders are drawn (and hit) on top of lower ones.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) {
        if (sortOrder_ == order) return;
        sortOrder_ = order;
        UiLayoutStamp::Touch();
    }

    Vector2 referenceSize() const { return referenceSize_; }
    // Zero (or negative) on either axis: no scaling.
    void setReferenceSize(Vector2 size) {
        if (referenceSize_.x == size.x && referenceSize_.y == size.y) return;
        referenceSize_ = size;
        UiLayoutStamp::Touch();
    }
    // How far the height rather than the width decides the scale: 0 the width alone, 1 the height alone.
    float match() const { return match_; }
    // Clamped to 0..1; a NaN is ignored.
    void setMatch(float match);

    // (w / rw)^(1 - m) * (h / rh)^m for a screen of w x h and a reference size of rw x rh.
    float ScaleFactor() const;

    // Input reaches the UI through the event system, which a canvas brings into the run.
    void OnEnabled() override;
    void OnDisabled() override { UiLayoutStamp::Touch(); }

    ENGINE_COPYABLE_DECLARED;

private:
    RenderMode renderMode_ = RenderMode::ScreenOverlay;
    int sortOrder_ = 0;
    Vector2 referenceSize_{};
    float match_ = 0;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
