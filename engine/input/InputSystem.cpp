/*
 * Gathers input reports in next_ and copies them once a frame, from a hook on the Begin stage,
 * into sample_, the snapshot readers see. Reports touch only next_, so nothing read during a frame
 * changes under the reader. Levels such as held keys, axes and the pointer position carry over
 * from frame to frame, while edges are wiped from next_ after each copy. Focus and pause notices
 * queue on their own and go out last.
 */
#include "engine/input/InputSystem.h"

#include <utility>

#include "engine/Runtime.h"

namespace engine {
namespace {
// The position here is the index into Sample::axes, so the order must stay in step with
// AxisIndex's documented numbers.
constexpr std::string_view kAxisNames[InputSystem::kAxisCount] = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
constexpr std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
}  // namespace

InputSystem::InputSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the destructor has to remove it.
    hookId_ = runtime_.AddStageHook(FrameStage::Begin, [this] { SampleNow(); });
}

InputSystem::~InputSystem() { runtime_.RemoveStageHook(hookId_); }

InputSystem& InputSystem::Current() { return Runtime::Current().System<InputSystem>(); }

int InputSystem::AxisIndex(std::string_view name) {
    for (int i = 0; i < kAxisCount; ++i)
        if (kAxisNames[i] == name) return i;
    return -1;
}

void InputSystem::PressKey(Key key) {
    // Count is tested first because it equals the bitset's size, and test() throws for it. A
    // repeated press while held makes no second down edge.
    if (key == Key::Count || next_.keysHeld.test(Bit(key))) return;
    next_.keysHeld.set(Bit(key));
    next_.keysDown.set(Bit(key));
}

void InputSystem::ReleaseKey(Key key) {
    if (key == Key::Count || !next_.keysHeld.test(Bit(key))) return;
    next_.keysHeld.reset(Bit(key));
    next_.keysUp.set(Bit(key));
}

void InputSystem::SetTouches(std::vector<Touch> touches) {
    next_.touches = std::move(touches);
    touchesReported_ = true;
}

void InputSystem::PressPointer(Vector2 position) {
    next_.pointerPosition = position;
    if (next_.pointer.held) return;
    next_.pointer.held = true;
    next_.pointer.down = true;
}

void InputSystem::MovePointer(Vector2 position) { next_.pointerPosition = position; }

void InputSystem::ReleasePointer() {
    if (!next_.pointer.held) return;
    next_.pointer.held = false;
    next_.pointer.up = true;
}

void InputSystem::SampleNow() {
    // Taken from the previous snapshot, so it must be read before sample_ is overwritten.
    const bool fireWasHeld = sample_.fire.held;
    std::vector<Touch> previousTouches = std::move(sample_.touches);

    sample_ = next_;
    next_.keysDown.reset();
    next_.keysUp.reset();
    next_.pointer.down = next_.pointer.up = false;

    // The flag, not an empty list, tells whether touches were reported: an empty report means that
    // no finger is left.
    if (touchesReported_) {
        touchesReported_ = false;
    } else {
        // Nothing new reported: the fingers that stayed on the screen are held still.
        sample_.touches.clear();
        for (Touch touch : previousTouches) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
            touch.phase = TouchPhase::Stationary;
            touch.deltaPosition = Vector2::zero();
            sample_.touches.push_back(touch);
        }
    }
    next_.touches.clear();

    const std::size_t control = Bit(Key::Control);
    // Two sources act as one button: with Control held, pressing and releasing the pointer gives
    // neither down nor up.
    sample_.fire.held = sample_.keysHeld.test(control) || sample_.pointer.held;
    sample_.fire.down = !fireWasHeld && (sample_.keysDown.test(control) || sample_.pointer.down);
    // Held last frame and not now, or pressed and released since then.
    sample_.fire.up = !sample_.fire.held && (fireWasHeld || sample_.fire.down);

    // Delivered after the sampling, so a handler reads this frame's input.
    const std::vector<Notice> notices = std::exchange(notices_, {});
    // The queue was emptied beforehand, so a notice sent by a handler waits for the next sampling.
    for (const Notice& notice : notices) {
        if (notice.kind == Notice::Focus)
            runtime_.NotifyFocus(notice.value);
        else
            runtime_.NotifyPause(notice.value);
    }
}

}  // namespace engine
