#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"

namespace engine {

class Curve;
class GameObject;
class Image;
class Object;
class RectTransform;
class Text;
class Transform;
struct Vector2;

namespace detail {
struct TweenState;
}

enum class LoopType {
    Restart,  // each cycle starts again from the start value
    Yoyo,     // every other cycle plays backwards
};

enum class RotateMode {
    Shortest,  // spherical interpolation of the rotations, the short way round
    Euler,     // each Euler angle interpolated on its own, so a turn may go past 360 degrees
};

// A handle to a tween: a value animated from its current value to an end value over a duration, on game time
// (standing still at time scale 0) unless SetUpdate(true) puts it on real time. Every tween is evaluated in the
// frame's tween stage, in the order the tweens were made, from the frame it was made in (from the next frame when
// made during that stage). The start value is read when the tween starts running, after its delay. Completion
// callbacks run in the tween stage, never inside the call that made the tween.
//
// The setters return the handle, so they chain. A handle is weak: an empty or finished one does nothing, and a
// finished tween is freed unless auto-kill is off (SetDefaultAutoKill). A tween whose target or linked object is
// destroyed ends quietly: it never touches the target again and does not complete.
class Tween {
public:
    Tween() = default;

    // A float read and written through a getter and a setter.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    // A float from `from` to `to`, handed to onValue at every update.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    // The opacity or alpha of `target`, read and written through get and set. The tween ends quietly once the
    // target is destroyed; a null target means no such guard.
    static Tween Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                      float duration);
    static Tween ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                         float duration);
    // Transform tweens; their target is the transform (so Kill(transform) stops them). A null transform gives an
    // empty handle.
    static Tween Move(Transform* transform, Vector3 end, float duration);       // world position
    static Tween MoveLocal(Transform* transform, Vector3 end, float duration);  // local position
    static Tween Scale(Transform* transform, Vector3 end, float duration);      // local scale
    static Tween Rotate(Transform* transform, Vector3 endEuler, float duration,
                        RotateMode mode = RotateMode::Shortest);  // world rotation
    static Tween RotateLocal(Transform* transform, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Along a path of local positions: from where the transform stands through each point in turn, straight
    // between them, at an even speed over the whole length (so the ease applies to the whole path). Fewer than
    // one point gives an empty handle.
    static Tween PathLocal(Transform* transform, std::vector<Vector3> points, float duration);
    // The local z angle alone, towards endZ degrees: the shortest way round (at most half a turn), or with Euler
    // straight from the start angle to endZ, so a turn may go beyond 360 degrees.
    static Tween RotateLocalZ(Transform* transform, float endZ, float duration,
                              RotateMode mode = RotateMode::Shortest);
    // Shakes the local position by up to `strength` on each axis, `vibrato` jolts over the duration, fading out,
    // and ends where it started. The jolts come from the engine's random source.
    static Tween ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato = 10);
    // Swells the local scale by `punch` and springs back `vibrato` times, fading out, and ends where it started.
    static Tween PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato = 10);
    // UI targets. The fill is clamped by the image; the text's alpha alone moves, its colour stays.
    static Tween Fill(Image* image, float end, float duration);
    static Tween AnchorOffset(RectTransform* rect, Vector2 end, float duration);
    static Tween TextAlpha(Text* text, float end, float duration);
    // Calls fn once `seconds` have passed, on game time unless ignoreTimeScale. It is a tween without a target:
    // fn is its completion callback, and the handle's options and controls apply.
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale = false);

    // Kill every tween of `target`, every tween with `id`, or every tween and delayed call. Without `complete`
    // nothing completes; with it each jumps to its end and completes first, in the order they were made.
    // Each returns how many it killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    // Every live tween of `target` plays towards its start, or towards its end again. Each returns how many
    // it turned.
    static int PlayBackwards(const Object* target);
    static int PlayForward(const Object* target);
    // The handle's controls for every live tween with `id`, in the order they were made. Each returns how many.
    static int RestartById(const std::string& id);
    static int RewindById(const std::string& id);
    static int PlayById(const std::string& id);
    static int PauseById(const std::string& id);
    // Whether tweens made from now on are freed when they finish (default true). A tween kept after finishing
    // stays active and can be restarted or rewound.
    static void SetDefaultAutoKill(bool autoKill);

    // Options.
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    // The curve is stretched over the tween's duration: its last key's time maps to the end.
    Tween SetEase(const Curve& curve) const;
    // Cycles in all (-1: for ever). A tween of duration 0 cannot loop: it completes in one cycle.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Tween SetUpdate(bool realTime) const;
    Tween SetId(std::string id) const;
    // Whether this tween is freed when it finishes (the default is SetDefaultAutoKill's). A kept tween can be
    // played backwards, rewound or restarted after it finished.
    Tween SetAutoKill(bool autoKill) const;
    // The tween ends with `object`: once it is destroyed, quietly, without completing.
    Tween SetLink(GameObject* object) const;
    // Callbacks: when it starts running (after the delay, once), after every write, at the end of every cycle,
    // and when it completes.
    Tween OnStart(std::function<void()> fn) const;
    Tween OnUpdate(std::function<void()> fn) const;
    Tween OnStepComplete(std::function<void()> fn) const;
    Tween OnComplete(std::function<void()> fn) const;

    // Controls. Kill(true) and Complete() jump to the end and run the completion inside the call.
    void Kill(bool complete = false) const;
    void Complete() const;
    // Alive: not killed, not freed after finishing, its target and link not destroyed.
    bool IsActive() const;
    // Active, not paused and not finished (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    // Back to the start (the start value is written again if it was read) and playing; the delay counts again.
    void Restart() const;
    // Back to the start like Restart, but paused.
    void Rewind() const;
    // Plays from where it stands towards its start, writing the values on the way, and stands there paused;
    // nothing completes on the way back. PlayForward plays towards the end again and completes there.
    void PlayBackwards() const;
    void PlayForward() const;
    // Runs back to the start over as long as it took to get here instead of jumping there, and then reads as
    // rewound: paused at the start, and playing forwards when played again. Nothing completes.
    void SmoothRewind() const;

protected:
    friend class Sequence;
    explicit Tween(std::shared_ptr<detail::TweenState> state);
    std::shared_ptr<detail::TweenState> Lock() const;

private:
    std::weak_ptr<detail::TweenState> state_;
};

}  // namespace engine
