/*
 * Works out whether an object in a scrolling list can be touched and, if not, drags the list
 * towards it with a simulated finger. Everything rests on finding the scroll view around the
 * object and comparing screen rectangles with its viewport. One drag covers a limited stretch, so
 * a distant object can need several, each measured afresh from where the list then stands. Nothing
 * is remembered between calls.
 */
#include "content/play/ListScroll.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace content::play::list_scroll {
namespace {

// A drag covers at most this share of the window, so the finger starts and ends over the list.
constexpr float kMostOfTheWindow = 0.8f;

// The part of `rect` inside `window`. Rectangles that only touch or lie apart give an empty one,
// which DragTowards recognises by its width.
engine::Rect Clipped(const engine::Rect& rect, const engine::Rect& window) {
    const float xMin = std::max(rect.xMin(), window.xMin());
    const float yMin = std::max(rect.yMin(), window.yMin());
    const float xMax = std::min(rect.xMax(), window.xMax());
    const float yMax = std::min(rect.yMax(), window.yMax());
    if (xMax <= xMin || yMax <= yMin) return {};
    return engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

float Within(float value, float limit) { return std::clamp(value, -limit, limit); }

}  // namespace

engine::ScrollView* ListAround(const engine::GameObject& object) {
    // The walk goes outwards from the parent, so with nested lists the innermost fitting one wins.
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        for (engine::ScrollView* scroll : o->GetAll<engine::ScrollView>()) {
            const engine::RectTransform* content = scroll->content();
            if (!scroll->isActiveAndEnabled() || !scroll->viewport() || !content) continue;
            const engine::GameObject& holder = content->gameObject();
            // Being below the scroll view is not enough: a part of it outside the content does not
            // move with the list, so it counts as lying in no list here.
            if (&object == &holder || object.IsUnder(holder)) return scroll;
        }
    return nullptr;
}

bool Shows(const engine::GameObject& object) {
    const engine::ScrollView* scroll = ListAround(object);
    const engine::RectTransform* rect = object.Get<engine::RectTransform>();
    if (!scroll || !rect) return true;
    // Only the middle counts: a row cut by the window's edge still shows while its centre is
    // inside.
    return scroll->viewport()->ScreenRect().Contains(rect->ScreenRect().center());
}

bool DragTowards(const engine::GameObject& object) {
    engine::ScrollView* scroll = ListAround(object);
    const engine::RectTransform* rect = object.Get<engine::RectTransform>();
    if (!scroll || !rect || Shows(object)) return false;
    const engine::Rect window = scroll->viewport()->ScreenRect();
    const engine::Vector2 wanted = window.center() - rect->ScreenRect().center();
    // The limit is 0.4 of the window each way: in a window 500 high, a row 450 from the middle is
    // brought 200 nearer by this drag. An axis the list does not scroll along stays 0.
    engine::Vector2 shift{scroll->horizontal ? Within(wanted.x, window.width * kMostOfTheWindow / 2) : 0,
                          scroll->vertical ? Within(wanted.y, window.height * kMostOfTheWindow / 2) : 0};
    if (shift == engine::Vector2::zero()) return false;

    // Already at the end that way: the content's edge is at the window's.
    const engine::Rect content = scroll->content()->ScreenRect();
    // A positive shift moves the content towards larger coordinates, which brings in what lies
    // beyond its lower edge; once that edge is at or inside the window's, nothing is left to bring
    // in. The negative case mirrors it. Each axis is dropped on its own, so the other can still
    // move.
    if ((shift.x > 0 && content.xMin() >= window.xMin()) || (shift.x < 0 && content.xMax() <= window.xMax())) shift.x = 0;
    if ((shift.y > 0 && content.yMin() >= window.yMin()) || (shift.y < 0 && content.yMax() <= window.yMax())) shift.y = 0;
    if (shift == engine::Vector2::zero()) return false;

    // The window's empty parts take no touch: the finger goes down on the middle of a row that shows, one from
    // which the drag's end stays on the screen.
    const engine::Rect screen{0, 0, static_cast<float>(engine::App::ScreenWidth()),
                              static_cast<float>(engine::App::ScreenHeight())};
    for (const auto& row : scroll->content()->gameObject().children()) {
        if (!row->activeInHierarchy()) continue;
        const engine::RectTransform* rowRect = row->Get<engine::RectTransform>();
        if (!rowRect) continue;
        const engine::Rect seen = Clipped(rowRect->ScreenRect(), window);
        if (seen.width <= 0 || !screen.Contains(seen.center() + shift)) continue;
        // Something drawn over the row could take the touch instead, so the hit must be the row
        // itself or something below it.
        const engine::GameObject* hit = engine::EventSystem::Current().HitAt(seen.center());
        if (!hit || !(hit == row.get() || hit->IsUnder(*row))) continue;
        engine::EventSystem::Test::Drag(seen.center(), seen.center() + shift, kDragFrames);
        return true;
    }
    return false;
}

void Hold(const engine::GameObject& object) {
    if (engine::ScrollView* scroll = ListAround(object)) scroll->StopMovement();
}

}  // namespace content::play::list_scroll
