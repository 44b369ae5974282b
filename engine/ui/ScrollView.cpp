/*
 * Scrolls a content rect behind a viewport by changing the content's anchor offset. Drags, glides
 * and setNormalizedPosition all go through MoveBy, which applies the axis switches and the limits,
 * then updates the scrollbars and runs `changed`. Distances and velocity are in screen pixels
 * until MoveBy converts them to canvas units. A drag leaves its last velocity behind, and OnFrame
 * spends it once the drag has ended.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

// Below this a glide has stopped (pixels a second).
constexpr float kRestSpeed = 1;

// With the view's edge at 100, the content's at 0 and 400 pixels hidden, the result is 0.25.
// Nothing hidden gives 0 and avoids dividing by zero.
float Normalised(float viewMin, float contentMin, float hidden) {
    return hidden > 0 ? Mathf::Clamp01((viewMin - contentMin) / hidden) : 0.0f;
}

}  // namespace

ENGINE_COPYABLE_DEFINE(ScrollView, Component, horizontal, vertical, inertia, decelerationRate, content_, viewport_,
                       horizontalBar_, verticalBar_, changed);

void ScrollView::setHorizontalScrollbar(Scrollbar* bar) { horizontalBar_ = Ref<Scrollbar>(bar); }
void ScrollView::setVerticalScrollbar(Scrollbar* bar) { verticalBar_ = Ref<Scrollbar>(bar); }

const RectTransform* ScrollView::ViewRect() const {
    if (const RectTransform* view = viewport_.get()) return view;
    return gameObject().Get<RectTransform>();
}

Vector2 ScrollView::normalizedPosition() const {
    const RectTransform* view = ViewRect();
    const RectTransform* content = content_.get();
    if (!view || !content) return Vector2::zero();
    const Rect v = view->ScreenRect();
    const Rect c = content->ScreenRect();
    return {Normalised(v.xMin(), c.xMin(), c.width - v.width), Normalised(v.yMin(), c.yMin(), c.height - v.height)};
}

void ScrollView::setNormalizedPosition(Vector2 position) {
    const RectTransform* view = ViewRect();
    const RectTransform* content = content_.get();
    if (!view || !content || std::isnan(position.x) || std::isnan(position.y)) return;
    const Rect v = view->ScreenRect();
    const Rect c = content->ScreenRect();
    const Vector2 hidden{std::max(0.0f, c.width - v.width), std::max(0.0f, c.height - v.height)};
    // The inverse of Normalised: 0.25 of 400 hidden pixels with the view's edge at 100 puts the
    // content's edge at 0.
    const Vector2 wanted{v.xMin() - Mathf::Clamp01(position.x) * hidden.x, v.yMin() - Mathf::Clamp01(position.y) * hidden.y};
    MoveBy(wanted - c.min());
}

void ScrollView::MoveBy(Vector2 pixels) {
    RectTransform* content = content_.get();
    const RectTransform* view = ViewRect();
    if (!content || !view) return;
    if (!horizontal) pixels.x = 0;
    if (!vertical) pixels.y = 0;
    const Rect v = view->ScreenRect();
    const Rect c = content->ScreenRect();
    // The content's edges stay outside the viewport's: its left edge between (view left - hidden) and view left.
    const auto kept = [](float contentMin, float viewMin, float hidden, float move) {
        // With the view's left at 100 and 400 hidden, low is -300, so content at -290 asked to
        // move -50 moves only -10. Content that fits has low equal to viewMin and is held at the
        // left or bottom edge.
        const float low = viewMin - std::max(0.0f, hidden);
        return Mathf::Clamp(contentMin + move, low, viewMin) - contentMin;
    };
    const Vector2 move{kept(c.xMin(), v.xMin(), c.width - v.width, pixels.x),
                       kept(c.yMin(), v.yMin(), c.height - v.height, pixels.y)};
    // An axis stopped by its limit loses its speed, while the other can glide on.
    if (move.x != pixels.x) velocity_.x = 0;
    if (move.y != pixels.y) velocity_.y = 0;
    if (move == Vector2::zero()) return;
    const Canvas* canvas = gameObject().FindAbove<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Anchor offsets are in canvas units: 30 pixels at scale 2 are 15 units.
    content->setAnchorOffset(content->anchorOffset() + move / scale);
    const Vector2 now = normalizedPosition();
    // Set without notifying, so a listener that scrolls this view from the bar is not called back
    // by the view's own move.
    if (Scrollbar* bar = horizontalBar_.get()) bar->SetValueWithoutNotify(now.x);
    if (Scrollbar* bar = verticalBar_.get()) bar->SetValueWithoutNotify(now.y);
    changed.Invoke(now);
}

void ScrollView::OnBeginDrag(PointerData& data) {
    data.used = true;
    dragging_ = true;
    // Catches a glide still running, so it does not carry into the new drag.
    StopMovement();
}

void ScrollView::OnDrag(PointerData& data) {
    data.used = true;
    const double dt = Time::realFrameDelta();
    // Set before MoveBy, which may clear an axis that has reached its limit. A delta of 12 pixels
    // in 0.02 seconds gives 600 pixels a second; a zero frame time gives no velocity.
    velocity_ = dt > 0 ? data.delta / static_cast<float>(dt) : Vector2::zero();
    MoveBy(data.delta);
}

void ScrollView::OnEndDrag(PointerData& data) {
    data.used = true;
    dragging_ = false;
    if (!inertia) StopMovement();
}

void ScrollView::OnFrame() {
    if (dragging_ || velocity_ == Vector2::zero()) return;
    const auto dt = static_cast<float>(Time::realFrameDelta());
    MoveBy(velocity_ * dt);
    // Raising the rate to the frame time makes the slowdown independent of the frame rate: at
    // 0.135, 13.5% of the speed is left after one second, however many frames it took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    // The decay alone only approaches zero; an exact zero lets the check at the top skip later
    // frames.
    if (velocity_.Magnitude() < kRestSpeed) StopMovement();
}

}  // namespace engine
