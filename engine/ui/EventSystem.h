#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class Canvas;
class Collider;
class Component;
struct RectLayout;
class GameObject;
class Runtime;
struct PointerData;
class RectTransform;

// Hands the fingers and the primary pointer to the UI, at the start of the frame's per-frame stage (before any
// component's per-frame call, so a component reads this frame's answers).
//
// Hit testing: a point hits the input targets (InputTarget) that are on, on active objects with a rect
// transform, whose enclosing panel groups all block input, and whose screen rectangle holds the point (the part of
// it inside the viewport, for the content of a scroll view with one). The
// topmost wins: the higher canvas sort order, then the later in tree order (between canvases of one sort
// order, the canvas made later). A hidden screen (its group's switches off) is passed through.
//
// What goes where: down, up, click, enter and exit go to the nearest object at or above the hit that has an
// IPointerHandler. A click needs the release to land on the object that took the press. A drag starts with the
// first movement of a held pointer and goes to the nearest object at or above the pressed element whose handler
// takes the begin-drag (marks it used); drag and end-drag follow it there. Where a press hits no UI element,
// the nearest collider under the main camera's ray through the point is pressed instead (IColliderPressHandler):
// a drag call every frame the pointer stays down, the release when it lifts.
//
// A touch is a pointer with its finger's id; the primary pointer has kPrimaryPointer. A pointer takes part
// while it is down, like a finger: an unpressed pointer hovers over nothing.
class EventSystem {
public:
    static constexpr int kPrimaryPointer = -1;

    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current runtime's event system, made on first use (a canvas brings it in).
    static EventSystem& Current();

    // Whether the pointer was over a UI element at this frame's dispatch.
    static bool IsPointerOverUi(int pointerId = kPrimaryPointer);

    // What a press at a point reached.
    struct PressResult {
        Ref<GameObject> hit;       // the topmost UI element under the point; none: no UI element
        Ref<GameObject> pressed;   // the object whose handlers got the press
        bool clicked = false;      // a handler took the click (marked it used)
        Ref<Collider> collider;    // with no UI hit: the collider pressed
    };

    // The topmost UI element under a screen point; none when nothing is hit.
    GameObject* HitAt(Vector2 screenPoint);

    // One frame's dispatch of every pointer; the frame hook runs it.
    void Dispatch();

    // For tests and the script runner; game code never calls these.
    class Test {
    public:
        // A press and release at the centre of the object's screen rectangle, through hit testing, now: so a block
        // panel over it, a hidden screen or a locked group applies as it would to a finger. An object without a
        // rect transform is pressed nowhere (an empty result).
        static PressResult Tap(GameObject& object);
        static PressResult TapAt(Vector2 screenPoint);
        // A finger put down at `from` on the next frame's dispatch, moved in even steps over `frames` more frames
        // (at least one) and lifted at `to` on the last.
        static void Drag(Vector2 from, Vector2 to, int frames);
        // How many times the current event system has brought its targets up to date: a frame in which no layout,
        // object tree or screen size changed must not add to it.
        static long long TargetRebuilds();
        // How many of those collected every target afresh; the others moved the rectangles of moved elements in
        // place.
        static long long FullTargetRebuilds();
        // For benchmarks that time a frame without the UI: while skipped, the frames run no dispatch at all.
        static void SkipDispatch(bool skip);
    };

private:
    struct Target {
        Ref<GameObject> object;
        Ref<Camera> camera;  // the press camera of its canvas
    };
    struct Pointer {
        int id = 0;
        bool seen = false;  // reported this frame
        Vector2 position;
        bool overUi = false;
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;      // the handler object that took the press
        Ref<GameObject> pressedHit;   // the element the press hit, where a drag looks for its taker
        Ref<GameObject> dragged;      // the object that took the drag
        bool dragging = false;
        bool down = false;
        Ref<Collider> collider;
        Camera* pressCamera = nullptr;
    };
    struct Gesture {
        Vector2 from, to;
        int frames = 1;
        int frame = 0;
        int pointerId = 0;
    };
    enum class Phase { Down, Held, Up, Cancel };

    // What an object's components are to hit testing.
    struct Element {
        const RectTransform* rect = nullptr;  // the first
        const Canvas* ownCanvas = nullptr;    // the first
        const Canvas* enabledCanvas = nullptr;  // the last enabled one
        bool blocks = true;                   // its enabled groups all block input
        bool ignoreParents = false;           // one of them ignores the groups above
        bool target = false;                  // an input target is on
    };

    void RefreshTargets();
    void CollectAll();
    // Brings the rectangles at and under the rects moved since the targets were last brought up to date to where
    // they now are; false when that cannot be done in place (a moved rect is gone, or a viewport that clips
    // targets is among the moved).
    bool MoveInPlace();
    Element ElementOf(const GameObject& object);
    // `above` is the parent's layout (none: the parent has no rect transform); the walk's first object, whose
    // parent is not walked, is laid out on its own.
    static RectLayout LayoutOf(const Element& element, const RectLayout* above, bool first);
    void CollectTargets(GameObject& object, const Canvas* canvas, bool blocksAbove, const RectLayout* above, bool first,
                        std::vector<std::int64_t>& keys);
    void MoveTargets(GameObject& object, const RectLayout* above, bool first);
    // The screen rectangle of a target, clipped by the viewports above it; the viewports that clip are noted.
    Rect TargetRect(const GameObject& object, Rect rect);
    // What a component is to hit testing (rect, canvas, group or picture), by its type: learnt once per type, so
    // the walk casts each type once rather than each component four times.
    unsigned RoleOf(const Component& component);
    // Index of the topmost target holding the point, or -1.
    int HitIndex(Vector2 point) const;
    Pointer& PointerFor(int id);
    void Process(Pointer& pointer, Vector2 position, Phase phase, PressResult* record);
    void Hover(Pointer& pointer, GameObject* hit, PointerData& data);
    void Release(Pointer& pointer, GameObject* hit, PointerData& data, bool cancel, PressResult* record);
    void PressCollider(Pointer& pointer, Vector2 position, PressResult* record);

    Runtime& runtime_;
    int hookId_ = 0;
    bool dispatchSkipped_ = false;

    // The hittable targets, topmost first: their screen rectangles apart, so the per-frame scan reads only them.
    std::vector<Rect> rects_;
    std::vector<Target> targets_;
    std::unordered_map<const std::type_info*, unsigned> roles_;
    std::uint64_t layoutStamp_ = 0;
    std::uint64_t hierarchyStamp_ = 0;
    int screenWidth_ = -1;
    int screenHeight_ = -1;
    long long targetRebuilds_ = 0;
    long long fullTargetRebuilds_ = 0;
    // The objects of the viewports that clip some target: moving one changes targets outside its own tree.
    std::vector<Ref<GameObject>> clippingViewports_;
    // Where each target's object is in the lists; made when first needed after a collection.
    std::unordered_map<const GameObject*, std::size_t> targetIndex_;
    bool targetIndexMade_ = false;

    // Owned one by one: a handler may tap from inside a dispatch, adding a pointer while another is in use.
    std::vector<std::unique_ptr<Pointer>> pointers_;
    std::vector<Gesture> gestures_;
    int gesturesMade_ = 0;
};

}  // namespace engine
