/*
 * Turns touches, the primary pointer and scripted gestures into pointer calls on UI elements or,
 * where no element is hit, into press calls on colliders. Dispatch runs at the input stage: it
 * brings the hit targets up to date, then hands each pointer's phase to Process, which finds the
 * topmost element, updates the hover and sends the down, drag or release calls. The targets are
 * two lists with matching indexes, rebuilt only when the layout, the hierarchy or the screen size
 * has changed. Each pointer keeps its press, drag and hover between frames until a release clears
 * them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/IColliderPressHandler.h"
#include "engine/ui/IPointerHandler.h"
#include "engine/ui/InputTarget.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayoutStamp.h"

namespace engine {
namespace {

// Scripted presses use pointer ids no finger or mouse has.
constexpr int kScriptedTap = -2;
// Each gesture counts down from here, the first using -100 and the next -101, so gestures running
// at the same time keep separate pointers and presses.
constexpr int kFirstGesture = -100;

// Runs the call on every enabled handler of the object; a handler that throws is logged and the others still run.
template <class Handler, class Call>
void SendTo(GameObject* object, Call call) {
    if (!object) return;
    for (Component* component : object->GetAll<Component>()) {
        if (!component->isActiveAndEnabled()) continue;
        auto* handler = dynamic_cast<Handler*>(component);
        if (!handler) continue;
        try {
            call(*handler);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

bool HasPointerHandler(const GameObject& object) {
    for (Component* component : object.GetAll<Component>())
        if (component->isActiveAndEnabled() && dynamic_cast<IPointerHandler*>(component)) return true;
    return false;
}

// A press on a picture inside a button goes to the button, the nearest object with an enabled
// handler. With no handler up to the root the result is null and nobody gets the press, though the
// element still counts as hit.
GameObject* HandlerAtOrAbove(GameObject* object) {
    for (GameObject* o = object; o; o = o->parent())
        if (HasPointerHandler(*o)) return o;
    return nullptr;
}

bool AtOrUnder(const GameObject* object, const GameObject& ancestor) {
    return object && (object == &ancestor || object->IsUnder(ancestor));
}

// The search starts at the parent, so the object's own canvas is not counted. A disabled canvas
// above is passed over, which lets an enabled one below it be collected as a root.
bool EnabledCanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        for (const Canvas* canvas : o->GetAll<Canvas>())
            if (canvas->enabled()) return true;
    return false;
}

// A scroll view with a viewport shows its content only inside the viewport: a point outside it reaches none of
// the content's elements, as a finger cannot press what the viewport hides. Each viewport that clips is noted.
template <class Note>
Rect ClippedByViewports(const GameObject& object, Rect rect, Note note) {
    for (const GameObject* o = object.parent(); o; o = o->parent())
        for (const ScrollView* scroll : o->GetAll<ScrollView>()) {
            const RectTransform* viewport = scroll->viewport();
            const RectTransform* content = scroll->content();
            // Only elements at or under the content are clipped; a scroll bar beside the content
            // keeps its whole rectangle.
            if (!scroll->enabled() || !viewport || !content || !AtOrUnder(&object, content->gameObject())) continue;
            note(viewport->gameObject());
            const Rect view = viewport->ScreenRect();
            const float xMin = std::max(rect.xMin(), view.xMin());
            const float yMin = std::max(rect.yMin(), view.yMin());
            // With a view from x 40 to 80, a rect from 0 to 60 becomes 40 to 60. A rect from 0 to
            // 30 misses the view: its upper end is raised to 40, giving zero width instead of a
            // negative one.
            rect = Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(rect.xMax(), view.xMax())),
                                    std::max(yMin, std::min(rect.yMax(), view.yMax())));
        }
    return rect;
}

}  // namespace

// The hook captures this object, so the destructor has to remove it. The skip flag is read on each
// run, so SkipDispatch takes effect without touching the hook.
EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Input, [this] {
        if (!dispatchSkipped_) Dispatch();
    });
}

EventSystem::~EventSystem() { runtime_.RemoveStageHook(hookId_); }

EventSystem& EventSystem::Current() { return Runtime::Current().System<EventSystem>(); }

// Answers from the pointer's last processed position and does no hit test. A lifted pointer stays
// listed until a later Dispatch no longer sees it, so it keeps its answer in the frame of the
// lift. An unknown id gives false.
bool EventSystem::IsPointerOverUi(int pointerId) {
    for (const auto& pointer : Current().pointers_)
        if (pointer->id == pointerId) return pointer->overUi;
    return false;
}

void EventSystem::RefreshTargets() {
    const std::uint64_t layout = UiLayoutStamp::Value();
    const bool sameTree = hierarchyStamp_ == GameObject::HierarchyStamp() && screenWidth_ == App::ScreenWidth() &&
                          screenHeight_ == App::ScreenHeight();
    if (layoutStamp_ == layout && sameTree) return;
    // Only rects moved since the targets were collected: which elements are hit and in which order stays, and
    // only the rectangles under the moved rects change.
    const bool onlyMoved = sameTree && layoutStamp_ != 0 && UiLayoutStamp::Whole() <= layoutStamp_;
    ++targetRebuilds_;
    // With targets collected at stamp 10 and Whole at 8, only the moves stamped after 10 need
    // applying. With Whole at 11 something other than a moved rect has changed, and everything is
    // collected again.
    if (!onlyMoved || !MoveInPlace()) CollectAll();
    layoutStamp_ = layout;
    hierarchyStamp_ = GameObject::HierarchyStamp();
    screenWidth_ = App::ScreenWidth();
    screenHeight_ = App::ScreenHeight();
}

void EventSystem::CollectAll() {
    ++fullTargetRebuilds_;
    rects_.clear();
    targets_.clear();
    clippingViewports_.clear();
    // The index maps objects to positions in the two lists, so it must go when they do.
    // MoveInPlace makes it again when it first needs it.
    targetIndex_.clear();
    targetIndexMade_ = false;
    std::vector<std::int64_t> keys;
    for (Canvas* canvas : World::FindAll<Canvas>()) {
        // A canvas inside another is walked with the tree it sits in.
        if (!canvas->enabled() || EnabledCanvasAbove(canvas->gameObject())) continue;
        CollectTargets(canvas->gameObject(), canvas, true, nullptr, true, keys);
    }
    // Topmost first: keys hold the sort order above the walk's running count, so the later wins within one order.
    std::vector<std::size_t> order(rects_.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // No two keys are equal, since each includes the number of targets before it, so the order is
    // fixed although std::sort is not stable.
    std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] > keys[b]; });
    std::vector<Rect> rects;
    std::vector<Target> targets;
    rects.reserve(order.size());
    targets.reserve(order.size());
    for (std::size_t i : order) {
        // Both lists go through the same order, so that index i names one element in each.
        rects.push_back(rects_[i]);
        targets.push_back(std::move(targets_[i]));
    }
    rects_ = std::move(rects);
    targets_ = std::move(targets);
}

// Checks all the new moves before writing any rectangle, so a false leaves the lists untouched and
// the caller can collect everything instead. A destroyed rect can no longer lead to the elements
// it moved, and a moved viewport may clip content outside the moved subtree, so both give false.
bool EventSystem::MoveInPlace() {
    const auto& moves = UiLayoutStamp::Moves();
    // The moves since the last update are the newest ones.
    auto since = moves.end();
    while (since != moves.begin() && std::prev(since)->stamp > layoutStamp_) --since;
    for (auto move = since; move != moves.end(); ++move) {
        const RectTransform* rect = move->rect.get();
        if (!rect) return false;
        for (const auto& viewport : clippingViewports_)
            if (!viewport || AtOrUnder(viewport.get(), rect->gameObject())) return false;
    }
    // Made on the first move after a full collection and good until the next one, because moves
    // change rectangles but not positions in the lists.
    if (!targetIndexMade_) {
        targetIndex_.reserve(targets_.size());
        for (std::size_t i = 0; i < targets_.size(); ++i)
            if (const GameObject* object = targets_[i].object.get()) targetIndex_.emplace(object, i);
        targetIndexMade_ = true;
    }
    for (auto move = since; move != moves.end(); ++move) MoveTargets(move->rect->gameObject(), nullptr, true);
    return true;
}

namespace {

constexpr unsigned kRect = 1, kCanvas = 2, kGroup = 4, kInputTarget = 8;

}  // namespace

// The role depends only on the component's dynamic type, so the four casts run once per type and
// later calls reuse the answer. ElementOf relies on these bits for its static casts.
unsigned EventSystem::RoleOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (const auto found = roles_.find(type); found != roles_.end()) return found->second;
    const unsigned role = (dynamic_cast<const RectTransform*>(&component) ? kRect : 0) |
                          (dynamic_cast<const Canvas*>(&component) ? kCanvas : 0) |
                          (dynamic_cast<const PanelGroup*>(&component) ? kGroup : 0) |
                          (dynamic_cast<const InputTarget*>(&component) ? kInputTarget : 0);
    roles_.emplace(type, role);
    return role;
}

EventSystem::Element EventSystem::ElementOf(const GameObject& object) {
    // One pass over the components, taking what GameObject::Get and GetAll would: the first rect transform and
    // canvas, the last enabled canvas, every enabled group and whether any picture is on.
    Element element;
    for (const auto& owned : object.components()) {
        const Component* component = owned.get();
        if (component->IsDestroyed()) continue;
        const unsigned role = RoleOf(*component);
        if (role & kRect) {
            if (!element.rect) element.rect = static_cast<const RectTransform*>(component);
        } else if (role & kCanvas) {
            const auto* nested = static_cast<const Canvas*>(component);
            if (!element.ownCanvas) element.ownCanvas = nested;
            if (nested->enabled()) element.enabledCanvas = nested;
        } else if (role & kGroup) {
            // As PanelGroup::BlocksInputAt: the groups here must all block, and so must those above unless one of
            // these ignores its parents.
            const auto* group = static_cast<const PanelGroup*>(component);
            if (!group->enabled()) continue;
            element.blocks = element.blocks && group->blocksInput();
            element.ignoreParents = element.ignoreParents || group->ignoreParents();
        } else if (role & kInputTarget) {
            const auto* picture = dynamic_cast<const InputTarget*>(component);
            element.target = element.target || (picture->enabled() && picture->raycastTarget());
        }
    }
    return element;
}

// An object without a rect transform gets an empty layout. The first object of a walk asks its
// rect transform, as no parent layout has been worked out; deeper ones build on the parent's. The
// object's own canvas is passed only when it is enabled and there is no layout above.
RectLayout EventSystem::LayoutOf(const Element& element, const RectLayout* above, bool first) {
    if (!element.rect) return {};
    if (first) return element.rect->Layout();
    const Canvas* own = element.ownCanvas;
    return RectLayout::Of(*element.rect, above, above || !own || !own->enabled() ? nullptr : own);
}

// Notes each clipping viewport once, because MoveInPlace reads that list to tell whether a move
// could change what is clipped.
Rect EventSystem::TargetRect(const GameObject& object, Rect rect) {
    return ClippedByViewports(object, rect, [this](const GameObject& viewport) {
        for (const auto& noted : clippingViewports_)
            if (noted.get() == &viewport) return;
        clippingViewports_.emplace_back(const_cast<GameObject*>(&viewport));
    });
}

void EventSystem::CollectTargets(GameObject& object, const Canvas* canvas, bool blocksAbove, const RectLayout* above,
                                 bool first, std::vector<std::int64_t>& keys) {
    if (!object.activeInHierarchy()) return;
    const Element element = ElementOf(object);
    // A nested enabled canvas takes over here and for everything below, with its own sort order
    // and camera.
    if (element.enabledCanvas) canvas = element.enabledCanvas;
    const RectLayout layout = LayoutOf(element, above, first);
    // A group that does not block takes the elements below it out of the targets, until a deeper
    // object's groups block and one of them ignores its parents; from there down elements can be
    // hit again.
    const bool blocks = element.blocks && (element.ignoreParents || blocksAbove);
    if (blocks && element.rect && element.rect->enabled() && element.target) {
        rects_.push_back(TargetRect(object, layout.Screen()));
        Camera* camera = canvas->renderMode() == Canvas::RenderMode::Camera ? canvas->worldCamera() : nullptr;
        targets_.push_back(Target{Ref<GameObject>(&object), Ref<Camera>(camera)});
        // The sort order sits above the low 32 bits, which hold the number of earlier targets. The
        // third target at order 1 gets 4294967298 and beats the tenth at order 0, which gets 9.
        // Within one order children lie above their parent and later siblings above earlier ones.
        keys.push_back((static_cast<std::int64_t>(canvas->sortOrder()) << 32) + static_cast<std::int64_t>(keys.size()));
    }
    // Children are walked even when this object is no target. An object without a rect transform
    // passes null, so the layout chain starts afresh below it.
    for (const auto& child : object.children())
        CollectTargets(*child, canvas, blocks, element.rect ? &layout : nullptr, false, keys);
}

// The same walk as CollectTargets' below a moved rect, laying out as it does; only the rectangles change.
void EventSystem::MoveTargets(GameObject& object, const RectLayout* above, bool first) {
    if (!object.activeInHierarchy()) return;
    const Element element = ElementOf(object);
    const RectLayout layout = LayoutOf(element, above, first);
    // An element that is no target has no index entry and only passes its layout down. The stored
    // object is compared as well, because the index is keyed by address and a new object may
    // occupy a destroyed one's.
    if (element.rect)
        if (const auto found = targetIndex_.find(&object);
            found != targetIndex_.end() && targets_[found->second].object.get() == &object)
            rects_[found->second] = ClippedByViewports(object, layout.Screen(), [](const GameObject&) {});
    for (const auto& child : object.children()) MoveTargets(*child, element.rect ? &layout : nullptr, false);
}

// With the lists sorted topmost first, the first rectangle holding the point wins. A target
// destroyed since the collection is passed over, so the one beneath it can be hit.
int EventSystem::HitIndex(Vector2 point) const {
    const std::size_t count = rects_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (rects_[i].Contains(point) && targets_[i].object) return static_cast<int>(i);
    return -1;
}

GameObject* EventSystem::HitAt(Vector2 screenPoint) {
    RefreshTargets();
    const int index = HitIndex(screenPoint);
    return index < 0 ? nullptr : targets_[static_cast<std::size_t>(index)].object.get();
}

// Each pointer is its own heap object, so the returned reference stays valid when the list grows
// during a handler's call.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (auto& pointer : pointers_)
        if (pointer->id == id) return *pointer;
    pointers_.push_back(std::make_unique<Pointer>());
    pointers_.back()->id = id;
    return *pointers_.back();
}

void EventSystem::Dispatch() {
    RefreshTargets();
    for (auto& pointer : pointers_) pointer->seen = false;

    for (const Touch& touch : Input::touches()) {
        Pointer& pointer = PointerFor(touch.fingerId);
        pointer.seen = true;
        switch (touch.phase) {
            case TouchPhase::Began: Process(pointer, touch.position, Phase::Down, nullptr); break;
            case TouchPhase::Ended: Process(pointer, touch.position, Phase::Up, nullptr); break;
            case TouchPhase::Canceled: Process(pointer, touch.position, Phase::Cancel, nullptr); break;
            default: Process(pointer, touch.position, Phase::Held, nullptr); break;
        }
    }

    if (Input::GetPointerDown() || Input::GetPointer() || Input::GetPointerUp()) {
        Pointer& pointer = PointerFor(kPrimaryPointer);
        pointer.seen = true;
        const Vector2 position = Input::pointerPosition();
        const bool down = Input::GetPointerDown();
        const bool held = Input::GetPointer();
        const bool up = Input::GetPointerUp();
        // Released and pressed again since the last frame: the old press ends first.
        if (down && pointer.down) Process(pointer, position, Phase::Up, nullptr);
        if (down) Process(pointer, position, Phase::Down, nullptr);
        if (held && !down) Process(pointer, position, Phase::Held, nullptr);
        // Down and up without held is a tap within one frame, so both are sent. All three together
        // mean the pointer is pressed again after a release, and an up sent here would end the new
        // press.
        if (up && !(down && held)) Process(pointer, position, Phase::Up, nullptr);
    }

    // The size is read again on each round, so a gesture added by a handler starts within this
    // same pass.
    for (std::size_t g = 0; g < gestures_.size(); ++g) {
        // A copy: a handler may start another gesture, which moves the list.
        const Gesture gesture = gestures_[g];
        ++gestures_[g].frame;
        Pointer& pointer = PointerFor(gesture.pointerId);
        pointer.seen = true;
        if (gesture.frame == 0) {
            Process(pointer, gesture.from, Phase::Down, nullptr);
        } else {
            // With 4 frames from x 0 to 100, the first pass presses at 0 and the next four hold at
            // 25, 50, 75 and 100, the last also lifting there. The stored frame is then 5, past 4,
            // and the gesture is erased below.
            const float t = static_cast<float>(gesture.frame) / static_cast<float>(gesture.frames);
            const Vector2 at = gesture.from + (gesture.to - gesture.from) * t;
            Process(pointer, at, Phase::Held, nullptr);
            if (gesture.frame == gesture.frames) Process(pointer, gesture.to, Phase::Up, nullptr);
        }
    }
    std::erase_if(gestures_, [](const Gesture& g) { return g.frame > g.frames; });

    // A pointer that went away without lifting (its finger no longer reported) is let go without a click.
    for (auto& pointer : pointers_)
        if (!pointer->seen && pointer->down) Process(*pointer, pointer->position, Phase::Cancel, nullptr);
    std::erase_if(pointers_, [](const auto& pointer) { return !pointer->seen; });
}

void EventSystem::Process(Pointer& pointer, Vector2 position, Phase phase, PressResult* record) {
    if (phase == Phase::Held && !pointer.down) phase = Phase::Down;  // held since before we saw it go down
    // A second up or cancel finds the press already cleared and sends nothing.
    if ((phase == Phase::Up || phase == Phase::Cancel) && !pointer.down) return;

    const int index = HitIndex(position);
    GameObject* hit = index < 0 ? nullptr : targets_[static_cast<std::size_t>(index)].object.get();
    Camera* camera = index < 0 ? nullptr : targets_[static_cast<std::size_t>(index)].camera.get();
    PointerData data;
    data.position = position;
    data.delta = phase == Phase::Down ? Vector2::zero() : position - pointer.position;
    data.pointerId = pointer.id;
    // On a down the pointer does not yet hold this press's camera, so it comes from the element
    // just hit; later phases keep it even over another canvas.
    data.pressCamera = phase == Phase::Down ? camera : pointer.pressCamera;
    pointer.position = position;
    pointer.overUi = hit != nullptr;
    if (record) record->hit = Ref<GameObject>(hit);

    // Runs before the phase is handled, so an element gets its enter before its down, and a
    // release elsewhere sends the exit before the up.
    Hover(pointer, hit, data);

    switch (phase) {
        case Phase::Down: {
            pointer.down = true;
            pointer.pressCamera = camera;
            pointer.dragging = false;
            // Colliders are tried only when no element is hit; an element without any handler
            // still keeps the press from them.
            if (!hit) {
                PressCollider(pointer, position, record);
                break;
            }
            GameObject* handler = HandlerAtOrAbove(hit);
            pointer.pressed = Ref<GameObject>(handler);
            pointer.pressedHit = Ref<GameObject>(hit);
            if (record) record->pressed = Ref<GameObject>(handler);
            SendTo<IPointerHandler>(handler, [&data](IPointerHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case Phase::Held: {
            const bool moved = data.delta != Vector2::zero();
            if (moved && !pointer.dragging) {
                // Any movement starts a drag. The flag is set even if nobody takes it, so
                // OnBeginDrag is offered once per press. A taker also gets OnDrag in this same
                // call, with the same delta.
                pointer.dragging = true;
                // The first object up from the pressed element that takes the drag keeps it.
                for (GameObject* o = pointer.pressedHit.get(); o; o = o->parent()) {
                    data.used = false;
                    SendTo<IPointerHandler>(o, [&data](IPointerHandler& h) { h.OnBeginDrag(data); });
                    if (data.used) {
                        pointer.dragged = Ref<GameObject>(o);
                        break;
                    }
                }
            }
            if (moved && pointer.dragged) {
                data.used = false;
                SendTo<IPointerHandler>(pointer.dragged.get(), [&data](IPointerHandler& h) { h.OnDrag(data); });
            }
            // Sent on each held phase, moved or not, to the collider first pressed, whatever the
            // pointer is over now.
            if (pointer.collider)
                SendTo<IColliderPressHandler>(&pointer.collider->gameObject(),
                                              [](IColliderPressHandler& h) { h.OnColliderDrag(); });
            break;
        }
        case Phase::Up:
        case Phase::Cancel: Release(pointer, hit, data, phase == Phase::Cancel, record); break;
    }
}

void EventSystem::Hover(Pointer& pointer, GameObject* hit, PointerData& data) {
    // Moving from A/B/x to A/C/y exits x and B, then enters y and C; A holds both and hears
    // nothing. With no old element the enters run up to the root, and with no new one the exits
    // do.
    GameObject* old = pointer.hovered.get();
    if (old == hit) return;
    pointer.hovered = Ref<GameObject>(hit);
    // Exits from the old element up to the first object the new one is also under, then enters likewise.
    for (GameObject* o = old; o && !AtOrUnder(hit, *o); o = o->parent())
        SendTo<IPointerHandler>(o, [&data](IPointerHandler& h) { h.OnPointerExit(data); });
    for (GameObject* o = hit; o && !AtOrUnder(old, *o); o = o->parent())
        SendTo<IPointerHandler>(o, [&data](IPointerHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Release(Pointer& pointer, GameObject* hit, PointerData& data, bool cancel, PressResult* record) {
    // The order is up, click, end of drag, collider release, then hover exits. The pointer's
    // fields are cleared last because these calls still read them.
    if (GameObject* pressed = pointer.pressed.get()) {
        SendTo<IPointerHandler>(pressed, [&data](IPointerHandler& h) { h.OnPointerUp(data); });
        // A drag taken by something else (a list scrolled with the finger on one of its rows) is no press of the
        // row: lifting the finger over it again clicks nothing.
        const bool draggedAway = pointer.dragged && pointer.dragged.get() != pressed;
        // The release must lead to the same handler as the press, so sliding from a button's label
        // to its picture still clicks. An element that took its own drag can click too.
        if (!cancel && !draggedAway && HandlerAtOrAbove(hit) == pressed) {
            data.used = false;
            SendTo<IPointerHandler>(pressed, [&data](IPointerHandler& h) { h.OnPointerClick(data); });
            if (record) record->clicked = data.used;
        }
    }
    if (GameObject* dragged = pointer.dragged.get()) {
        data.used = false;
        SendTo<IPointerHandler>(dragged, [&data](IPointerHandler& h) { h.OnEndDrag(data); });
    }
    if (pointer.collider)
        SendTo<IColliderPressHandler>(&pointer.collider->gameObject(),
                                      [](IColliderPressHandler& h) { h.OnColliderRelease(); });
    // The finger lifts: it is over nothing any more.
    Hover(pointer, nullptr, data);
    pointer.down = false;
    pointer.dragging = false;
    pointer.pressed = {};
    pointer.pressedHit = {};
    pointer.dragged = {};
    pointer.collider = {};
    pointer.pressCamera = nullptr;
}

// Without a main camera or a collider under the ray the press goes to nobody. The collider found
// is kept until the release, wherever the pointer moves, and handlers are looked for on its own
// object, not on its parents.
void EventSystem::PressCollider(Pointer& pointer, Vector2 position, PressResult* record) {
    Camera* camera = Cameras::Main();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenPointToRay({position.x, position.y, 0});
    const auto found = Physics::Ray(ray.origin, ray.direction);
    if (!found || !found->collider) return;
    pointer.collider = found->collider;
    if (record) record->collider = found->collider;
    SendTo<IColliderPressHandler>(&found->collider->gameObject(), [](IColliderPressHandler& h) { h.OnColliderPress(); });
}

// Presses and lifts at once, without waiting for a frame and even while dispatch is skipped. There
// is no held phase, so no drag starts. Both phases write the same record: the up overwrites hit,
// while pressed and collider come from the down.
EventSystem::PressResult EventSystem::Test::TapAt(Vector2 screenPoint) {
    EventSystem& system = Current();
    system.RefreshTargets();
    Pointer& pointer = system.PointerFor(kScriptedTap);
    PressResult result;
    system.Process(pointer, screenPoint, Phase::Down, &result);
    system.Process(pointer, screenPoint, Phase::Up, &result);
    std::erase_if(system.pointers_, [](const auto& p) { return p->id == kScriptedTap; });
    return result;
}

// Taps the centre of the rect, where another element may lie on top, so the result can name a
// different object. Without a rect transform nothing is sent and the result is empty.
EventSystem::PressResult EventSystem::Test::Tap(GameObject& object) {
    const RectTransform* rect = object.Get<RectTransform>();
    if (!rect) return {};
    return TapAt(rect->ScreenRect().center());
}

// Only queues the gesture; it plays over frames + 1 dispatches. The count is at least 1 because
// Dispatch divides by it: with 1, one dispatch presses and the next moves to the end and lifts.
void EventSystem::Test::Drag(Vector2 from, Vector2 to, int frames) {
    EventSystem& system = Current();
    system.gestures_.push_back(Gesture{from, to, std::max(1, frames), 0, kFirstGesture - system.gesturesMade_++});
}

long long EventSystem::Test::TargetRebuilds() { return Current().targetRebuilds_; }

long long EventSystem::Test::FullTargetRebuilds() { return Current().fullTargetRebuilds_; }

// While set, gestures wait and held presses stay as they are, but HitAt and taps still work.
void EventSystem::Test::SkipDispatch(bool skip) { Current().dispatchSkipped_ = skip; }

}  // namespace engine
