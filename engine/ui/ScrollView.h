#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A window (the viewport; none: its own rect) onto a larger content rect, moved by dragging on it or on any
// child that does not take drags itself (the event system forwards those up). The normalised position is 0..1
// on each axis: 0 shows the content's left (bottom) edge, 1 its right (top) edge; an axis whose content fits the
// viewport reads 0. The content never leaves the viewport's span. After a drag it glides on at the drag's last
// velocity, slowing by `decelerationRate` a second, unless inertia is off; StopMovement ends the glide. The
// scrollbars, when set, follow the position.
class ScrollView : public Component, public IPointerHandler {
public:
    ScrollView() = default;

    RectTransform* content() const { return content_.get(); }
    // The viewport clips what of the content a finger can press, so changing either changes the UI's hit testing.
    void setContent(RectTransform* content) { Write(content_, content); }
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* viewport) { Write(viewport_, viewport); }
    void setHorizontalScrollbar(Scrollbar* bar);
    void setVerticalScrollbar(Scrollbar* bar);

    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    // Screen pixels a second.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::zero(); }
    bool dragging() const { return dragging_; }

    // Runs with the normalised position whenever a drag, a glide or a set moves the content.
    UIEvent<Vector2> changed;

    void OnBeginDrag(PointerData& data) override;
    void OnDrag(PointerData& data) override;
    void OnEndDrag(PointerData& data) override;
    void OnFrame() override;

    // A copy is at rest: the drag and the glide belong to the pointer that made them.
    ENGINE_COPYABLE_DECLARED;

private:
    // Moves the content by a distance in screen pixels along the axes that scroll, kept inside the viewport's span.
    void MoveBy(Vector2 pixels);
    const RectTransform* ViewRect() const;
    static void Write(Ref<RectTransform>& field, RectTransform* rect) {
        if (field.get() == rect) return;
        field = Ref<RectTransform>(rect);
        UiLayoutStamp::Touch();
    }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    Vector2 velocity_;
    bool dragging_ = false;
};

}  // namespace engine
