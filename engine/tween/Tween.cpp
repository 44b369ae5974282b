/*
 * Makes tweens and controls them through light handles. Each factory builds a capture function,
 * which stores the start value, and an apply function, which writes the value for an eased
 * fraction; it hands both to the TweenSystem with the target and wraps the returned state in a
 * handle. The two functions share the start through a shared pointer. Options write straight into
 * the state, while killing, completing, rewinding and changing direction go through the system.
 * The handle's methods first call Lock, so on a dead tween they do nothing. The static controls
 * pick tweens by target or id and return how many matched.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/detail/TweenState.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// What a tween is made of: capture reads the start value, apply writes the value at a fraction.
// Capture has to run before apply, which otherwise blends from a default start.
struct Closures {
    std::function<void()> capture;
    std::function<void(float)> apply;
};

// Unclamped, so overshooting eases overshoot.
float Lerp(float a, float b, float t) { return Mathf::LerpUnclamped(a, b, t); }
Color Lerp(Color a, Color b, float t) { return Color::LerpUnclamped(a, b, t); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }
// Written out without a clamp, so t = 1.1 goes a tenth past b here as well.
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// The start lives on the heap because the two functions are stored apart and must see the same
// value. It is read when capture runs, not here, so a tween starts from wherever the value is by
// then. From 2 to 6, t = 0.25 writes 3 and t = 1.1 writes 6.4.
template <class T>
Closures GetterSetter(std::function<T()> get, std::function<void(T)> set, T end) {
    auto start = std::make_shared<T>();
    return {[start, get = std::move(get)] { *start = get(); },
            [start, set = std::move(set), end](float t) { set(Lerp(*start, end, t)); }};
}

// The tween system only calls these while the transform (the tween's target) is alive, so the raw pointer is
// safe inside them.
template <class T, class Read, class Write>
Closures OnTransform(Transform* transform, T end, Read read, Write write) {
    // T is named outright, because it cannot be deduced from lambdas passed as std::function.
    return GetterSetter<T>([transform, read] { return (transform->*read)(); },
                           [transform, write](T value) { (transform->*write)(value); }, end);
}

// Euler mode blends the three angles as plain numbers, so 350 to 10 passes through 180 at the
// halfway point. Otherwise the turn is a slerp between two quaternions. The start must be read in
// the same space that apply writes, hence the local flag in both functions.
Closures Rotation(Transform* transform, Vector3 endEuler, RotateMode mode, bool local) {
    if (mode == RotateMode::Euler) {
        return local ? OnTransform(transform, endEuler, &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
                     : OnTransform(transform, endEuler, &Transform::eulerAngles, &Transform::setEulerAngles);
    }
    auto start = std::make_shared<Quaternion>();
    const Quaternion end = Quaternion::Euler(endEuler);
    return {[start, transform, local] { *start = local ? transform->localRotation() : transform->rotation(); },
            [start, transform, local, end](float t) {
                const Quaternion q = Quaternion::SlerpUnclamped(*start, end, t);
                if (local)
                    transform->setLocalRotation(q);
                else
                    transform->setRotation(q);
            }};
}

// Straight lines from the start through the points, walked at an even speed: a fraction of the path is that
// fraction of its length. Fractions outside 0..1 (overshooting eases) run on along the first or last line.
Closures Path(Transform* transform, std::vector<Vector3> points) {
    // The two lists run in parallel and are the same size: lengths[i] is the distance walked on
    // reaching corners[i], so lengths never decreases and its last entry is the whole path.
    struct Walk {
        std::vector<Vector3> corners;
        std::vector<float> lengths;  // from the start to each corner
    };
    auto walk = std::make_shared<Walk>();
    return {[walk, transform, points = std::move(points)] {
                // Assigning rather than appending lets capture run again: the walk is rebuilt from
                // the present position and the untouched points.
                walk->corners.assign(1, transform->localPosition());
                walk->corners.insert(walk->corners.end(), points.begin(), points.end());
                walk->lengths.assign(1, 0.0f);
                // From (0, 0, 0) through (3, 0, 0) and (3, 4, 0), the lengths become 0, 3 and 7.
                for (std::size_t i = 1; i < walk->corners.size(); ++i)
                    walk->lengths.push_back(walk->lengths.back() +
                                            Vector3::Distance(walk->corners[i - 1], walk->corners[i]));
            },
            [walk, transform](float t) {
                const auto& corners = walk->corners;
                const auto& lengths = walk->lengths;
                const float total = lengths.back();
                // All corners coincide, so there is no distance to walk and the last one is the
                // answer at every fraction.
                if (total <= 0) {
                    transform->setLocalPosition(corners.back());
                    return;
                }
                const float at = t * total;
                // Finds the line that holds the distance, as the index of its end corner. With
                // lengths 0, 3 and 7, t = 0.5 gives a distance of 3.5 and ends on corner 2. The
                // search stops at the last corner, so a distance beyond the total stays on the
                // last line, and a negative one stays on the first.
                std::size_t end = 1;
                while (end + 1 < corners.size() && lengths[end] < at) ++end;
                const float span = lengths[end] - lengths[end - 1];
                // In that example along is 0.5 / 4 = 0.125, giving (3, 0.5, 0); at t = 1.1 it is
                // about 1.175, past the end. A line without length, from a repeated point, counts
                // as fully walked to avoid dividing by zero.
                const float along = span > 0 ? (at - lengths[end - 1]) / span : 1.0f;
                transform->setLocalPosition(Vector3::LerpUnclamped(corners[end - 1], corners[end], along));
            }};
}

// A fraction's weight in a shake or punch: full at the start, nothing at the end, so both end where they began.
float FadeOut(float t) { return 1 - Mathf::Clamp01(t); }

// Logs when the condition fails and hands it back, so a factory can check and return an empty
// handle in one line.
bool Usable(bool ok, const char* what) {
    if (!ok) Log::Error(std::string("Tween: ") + what);
    return ok;
}

}  // namespace

// The handle keeps only a weak reference: dropping it does not stop the tween, and holding it does
// not keep the tween alive.
Tween::Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

// Null if the state is gone or was killed, even while something else still holds it. A caller owns
// the state for as long as it keeps the result.
std::shared_ptr<detail::TweenState> Tween::Lock() const {
    auto state = state_.lock();
    return state && !state->killed ? state : nullptr;
}

// A Fade without a target, so no object's life bounds it: whatever the two functions refer to must
// outlive the tween.
Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Fade(nullptr, std::move(get), std::move(set), end, duration);
}

// Both ends are known in advance, so there is no capture function and a replay starts from the
// same value.
Tween Tween::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!Usable(static_cast<bool>(onValue), "a value tween needs a callback")) return {};
    auto apply = [from, to, onValue = std::move(onValue)](float t) { onValue(Lerp(from, to, t)); };
    return Tween(TweenSystem::Current().Add(nullptr, {}, std::move(apply), duration));
}

// The target is only passed on to the system, for its lifetime and for finding the tween by
// object; the value goes through the two functions alone.
Tween Tween::Fade(Object* target, std::function<float()> get, std::function<void(float)> set, float end,
                  float duration) {
    if (!Usable(get && set, "a tween needs a getter and a setter")) return {};
    auto c = GetterSetter<float>(std::move(get), std::move(set), end);
    return Tween(TweenSystem::Current().Add(target, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
                     float duration) {
    if (!Usable(get && set, "a tween needs a getter and a setter")) return {};
    auto c = GetterSetter<Color>(std::move(get), std::move(set), end);
    return Tween(TweenSystem::Current().Add(target, std::move(c.capture), std::move(c.apply), duration));
}

// A null transform gives an empty handle without a log entry, and options chained onto that do
// nothing. The same holds for the other factories that take an object.
Tween Tween::Move(Transform* transform, Vector3 end, float duration) {
    if (!transform) return {};
    auto c = OnTransform(transform, end, &Transform::position, &Transform::setPosition);
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

// Reads and writes relative to the parent, so the end stays right if the parent moves meanwhile.
Tween Tween::MoveLocal(Transform* transform, Vector3 end, float duration) {
    if (!transform) return {};
    auto c = OnTransform(transform, end, &Transform::localPosition, &Transform::setLocalPosition);
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::Scale(Transform* transform, Vector3 end, float duration) {
    if (!transform) return {};
    auto c = OnTransform(transform, end, &Transform::localScale, &Transform::setLocalScale);
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    if (!transform) return {};
    auto c = Rotation(transform, endEuler, mode, false);
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::RotateLocal(Transform* transform, Vector3 endEuler, float duration, RotateMode mode) {
    if (!transform) return {};
    auto c = Rotation(transform, endEuler, mode, true);
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::PathLocal(Transform* transform, std::vector<Vector3> points, float duration) {
    // A null transform is passed over quietly, while an empty list of points is logged. Path
    // relies on at least one point to have a line to walk.
    if (!transform || !Usable(!points.empty(), "a path needs at least one point")) return {};
    auto c = Path(transform, std::move(points));
    return Tween(TweenSystem::Current().Add(transform, std::move(c.capture), std::move(c.apply), duration));
}

// Turns about one axis and leaves the other two to whoever else sets them.
Tween Tween::RotateLocalZ(Transform* transform, float endZ, float duration, RotateMode mode) {
    if (!transform) return {};
    auto start = std::make_shared<float>();
    auto capture = [start, transform] { *start = transform->localEulerAngles().z; };
    auto apply = [start, transform, endZ, mode](float t) {
        // Worked out on each step because the start is known only after capture. In Euler mode the
        // turn is the plain difference, so 350 to 10 turns by -340; Shortest takes the angle from
        // DeltaAngle instead.
        const float turn = mode == RotateMode::Shortest ? Mathf::DeltaAngle(*start, endZ) : endZ - *start;
        // The angles are read afresh so that x and y keep changes made since the last step.
        Vector3 euler = transform->localEulerAngles();
        euler.z = *start + turn * t;
        transform->setLocalEulerAngles(euler);
    };
    return Tween(TweenSystem::Current().Add(transform, std::move(capture), std::move(apply), duration));
}

Tween Tween::ShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato) {
    if (!transform) return {};
    // At least one jolt, or the index in apply would have nothing to point at.
    vibrato = std::max(1, vibrato);
    // The jolts are drawn now, so a replay shakes the same way.
    auto jolts = std::make_shared<std::vector<Vector3>>();
    for (int i = 0; i < vibrato; ++i)
        jolts->push_back({Random::Float(-1, 1) * strength.x, Random::Float(-1, 1) * strength.y,
                          Random::Float(-1, 1) * strength.z});
    auto start = std::make_shared<Vector3>();
    auto capture = [start, transform] { *start = transform->localPosition(); };
    auto apply = [start, transform, jolts](float t) {
        const auto count = static_cast<float>(jolts->size());
        // The time is cut into equal slots, one per jolt: with 10 jolts, t = 0.35 falls in slot 3,
        // held at weight 0.65. At t = 1 the product is 10, one past the end, so it is clamped to
        // 9; the weight is 0 by then and the start position is written.
        const auto index = static_cast<std::size_t>(Mathf::Clamp(std::floor(Mathf::Clamp01(t) * count), 0.0f, count - 1));
        transform->setLocalPosition(*start + (*jolts)[index] * FadeOut(t));
    };
    // Linear gives the jolts equal time; an ease set later by the caller replaces it.
    return Tween(TweenSystem::Current().Add(transform, std::move(capture), std::move(apply), duration))
        .SetEase(Ease::Linear);
}

Tween Tween::PunchScale(Transform* transform, Vector3 punch, float duration, int vibrato) {
    if (!transform) return {};
    vibrato = std::max(1, vibrato);
    auto start = std::make_shared<Vector3>();
    auto capture = [start, transform] { *start = transform->localScale(); };
    auto apply = [start, transform, punch, vibrato](float t) {
        // Each unit of vibrato is half a sine wave, so the swings alternate between growing and
        // shrinking. With vibrato 4, t = 0.125 gives +1 at weight 0.875 and t = 0.375 gives -1 at
        // weight 0.625.
        const float swing = std::sin(Mathf::Clamp01(t) * static_cast<float>(vibrato) * Mathf::PI);
        transform->setLocalScale(*start + punch * (swing * FadeOut(t)));
    };
    return Tween(TweenSystem::Current().Add(transform, std::move(capture), std::move(apply), duration))
        .SetEase(Ease::Linear);
}

// The image itself is the target, so Kill and the other controls by target need the image and not
// its transform.
Tween Tween::Fill(Image* image, float end, float duration) {
    if (!image) return {};
    auto c = GetterSetter<float>([image] { return image->fill(); }, [image](float v) { image->setFill(v); }, end);
    return Tween(TweenSystem::Current().Add(image, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::AnchorOffset(RectTransform* rect, Vector2 end, float duration) {
    if (!rect) return {};
    auto c = GetterSetter<Vector2>([rect] { return rect->anchorOffset(); },
                                   [rect](Vector2 v) { rect->setAnchorOffset(v); }, end);
    return Tween(TweenSystem::Current().Add(rect, std::move(c.capture), std::move(c.apply), duration));
}

Tween Tween::TextAlpha(Text* text, float end, float duration) {
    if (!text) return {};
    auto c = GetterSetter<float>([text] { return text->color().a; },
                                 [text](float a) {
                                     // Takes the present colour each step and replaces only its
                                     // alpha, so a change of red, green or blue during the fade is
                                     // kept.
                                     Color color = text->color();
                                     color.a = a;
                                     text->setColor(color);
                                 },
                                 end);
    return Tween(TweenSystem::Current().Add(text, std::move(c.capture), std::move(c.apply), duration));
}

// A tween with nothing to write and no duration: the delay is the wait and completion makes the
// call. Killing the returned handle before then cancels it.
Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool ignoreTimeScale) {
    return Tween(TweenSystem::Current().Add(nullptr, {}, {}, 0))
        .SetDelay(seconds)
        .SetUpdate(ignoreTimeScale)
        .OnComplete(std::move(fn));
}

int Tween::Kill(const Object* target, bool complete) {
    // Without a runtime there are no tweens to look for, so this returns 0 before asking for the
    // system. A null target matches nothing.
    if (!target || !Runtime::Exists()) return 0;
    return TweenSystem::Current().KillWhere(
        [target](const detail::TweenState& s) { return s.hasTarget && s.target.get() == target; }, complete);
}

int Tween::KillById(const std::string& id, bool complete) {
    // An empty id would match the tweens whose id is empty, so it is turned away.
    if (id.empty() || !Runtime::Exists()) return 0;
    return TweenSystem::Current().KillWhere([&id](const detail::TweenState& s) { return s.id == id; }, complete);
}

int Tween::KillAll(bool complete) {
    if (!Runtime::Exists()) return 0;
    return TweenSystem::Current().KillWhere([](const detail::TweenState&) { return true; }, complete);
}

namespace {
// Picks the matching tweens first and acts on them after, so a control that adds or ends tweens
// cannot upset the search. The result counts the tweens picked, including those the control leaves
// as they were.
template <class Turn>
int TurnTweensOf(const Object* target, Turn turn) {
    if (!target || !Runtime::Exists()) return 0;
    auto& system = TweenSystem::Current();
    const auto picked =
        system.LiveWhere([target](const detail::TweenState& s) { return s.hasTarget && s.target.get() == target; });
    for (const auto& state : picked) turn(system, state);
    return static_cast<int>(picked.size());
}
}  // namespace

int Tween::PlayBackwards(const Object* target) {
    return TurnTweensOf(target, [](TweenSystem& system, const auto& state) { system.PlayBackwards(state, false); });
}

int Tween::PlayForward(const Object* target) {
    return TurnTweensOf(target, [](TweenSystem& system, const auto& state) { system.PlayForward(state); });
}

namespace {
// The same pick-then-act order as for targets, but by id; an empty id picks nothing.
template <class Control>
int ControlById(const std::string& id, Control control) {
    if (id.empty() || !Runtime::Exists()) return 0;
    auto& system = TweenSystem::Current();
    const auto picked = system.LiveWhere([&id](const detail::TweenState& s) { return s.id == id; });
    for (const auto& state : picked) control(system, state);
    return static_cast<int>(picked.size());
}
}  // namespace

int Tween::RestartById(const std::string& id) {
    // Restart and rewind are one system call; the flag is what sets them apart.
    return ControlById(id, [](TweenSystem& system, const auto& state) { system.Rewind(state, true); });
}

int Tween::RewindById(const std::string& id) {
    return ControlById(id, [](TweenSystem& system, const auto& state) { system.Rewind(state, false); });
}

int Tween::PlayById(const std::string& id) {
    // Only the paused flag changes; the position and the direction stay as they are.
    return ControlById(id, [](TweenSystem&, const auto& state) { state->paused = false; });
}

int Tween::PauseById(const std::string& id) {
    return ControlById(id, [](TweenSystem&, const auto& state) { state->paused = true; });
}

void Tween::SetDefaultAutoKill(bool autoKill) { TweenSystem::Current().SetDefaultAutoKill(autoKill); }

// Like the other options, it returns a copy of the handle for chaining, also when the tween is
// dead and nothing was set. A negative delay becomes 0.
Tween Tween::SetDelay(float seconds) const {
    if (auto s = Lock()) s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetEase(Ease ease) const {
    if (auto s = Lock()) {
        s->ease = ease;
        // A curve and a named ease are alternatives, so choosing an ease drops a curve set
        // earlier.
        s->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const {
    // The tween keeps its own copy, so the caller's curve may change or go away afterwards.
    if (auto s = Lock()) s->curve = std::make_shared<const Curve>(curve);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (auto s = Lock()) {
        // Any negative count is stored as -1, for ever, and 0 becomes 1, so the state holds either
        // -1 or at least one cycle.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

Tween Tween::SetUpdate(bool realTime) const {
    if (auto s = Lock()) s->realTime = realTime;
    return *this;
}

Tween Tween::SetId(std::string id) const {
    if (auto s = Lock()) s->id = std::move(id);
    return *this;
}

Tween Tween::SetLink(GameObject* object) const {
    if (auto s = Lock()) {
        s->link = Ref<GameObject>(object);
        // Kept beside the reference so that a link whose object has since gone can be told from no
        // link at all. Passing null removes the link.
        s->hasLink = object != nullptr;
    }
    return *this;
}

Tween Tween::SetAutoKill(bool autoKill) const {
    if (auto s = Lock()) s->autoKill = autoKill;
    return *this;
}

// There is one slot per event: setting a callback again replaces the earlier one, and an empty
// function clears it. The other events work the same way.
Tween Tween::OnStart(std::function<void()> fn) const {
    if (auto s = Lock()) s->onStart = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) const {
    if (auto s = Lock()) s->onUpdate = std::move(fn);
    return *this;
}

Tween Tween::OnStepComplete(std::function<void()> fn) const {
    if (auto s = Lock()) s->onStepComplete = std::move(fn);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    if (auto s = Lock()) s->onComplete = std::move(fn);
    return *this;
}

void Tween::Kill(bool complete) const {
    // The local pointer keeps the state alive through the call, even if the system lets go of it
    // meanwhile.
    if (auto s = Lock()) s->system->Kill(s, complete);
}

void Tween::Complete() const {
    if (auto s = Lock()) s->system->Complete(s);
}

bool Tween::IsActive() const {
    auto s = Lock();
    return s && TweenSystem::IsLive(*s);
}

// Narrower than IsActive: a tween that is paused, or completed but still live, is active without
// playing.
bool Tween::IsPlaying() const {
    auto s = Lock();
    return s && TweenSystem::IsLive(*s) && !s->paused && !s->completed;
}

void Tween::Pause() const {
    // Just sets the flag, without moving the tween or writing a value; Play clears it again.
    if (auto s = Lock()) s->paused = true;
}

void Tween::Play() const {
    if (auto s = Lock()) s->paused = false;
}

void Tween::Restart() const {
    if (auto s = Lock()) s->system->Rewind(s, true);
}

void Tween::Rewind() const {
    if (auto s = Lock()) s->system->Rewind(s, false);
}

void Tween::PlayBackwards() const {
    // SmoothRewind makes this same call with the flag set to true.
    if (auto s = Lock()) s->system->PlayBackwards(s, false);
}

void Tween::PlayForward() const {
    if (auto s = Lock()) s->system->PlayForward(s);
}

void Tween::SmoothRewind() const {
    if (auto s = Lock()) s->system->PlayBackwards(s, true);
}

}  // namespace engine
