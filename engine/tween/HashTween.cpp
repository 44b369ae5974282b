/*
 * Builds an ordinary move or turn tween from a list of named arguments. The arguments are first
 * read into a Request that starts out with the defaults, then the end is worked out from the
 * request and the object's present pose, and last the matching Tween factory is called and the
 * options are chained onto its handle. Nothing is kept here between calls; a bad argument costs
 * only a warning, and the tween is still made from the rest.
 */
#include "engine/tween/HashTween.h"

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/Easing.h"

namespace engine {

namespace {

enum class Kind { Move, Rotate };

struct EaseName {
    const char* name;
    Ease ease;
};

constexpr EaseName kEases[] = {
    {"linear", Ease::Linear},          {"easeInSine", Ease::InSine},     {"easeOutSine", Ease::OutSine},
    {"easeInOutSine", Ease::InOutSine}, {"easeInQuad", Ease::InQuad},     {"easeOutQuad", Ease::OutQuad},
    {"easeInOutQuad", Ease::InOutQuad}, {"easeInCubic", Ease::InCubic},   {"easeOutCubic", Ease::OutCubic},
    {"easeInOutCubic", Ease::InOutCubic}, {"easeOutBack", Ease::OutBack},
};

// What the arguments asked for, once read.
struct Request {
    // Optional, so that an end of zero can be told from an end not given.
    std::optional<Vector3> vector;
    std::optional<float> axis[3];
    bool local = false;
    float time = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
};

void Ignored(const std::string& key, const char* why) {
    Log::Warning("HashTween: \"" + key + "\" " + why + ", ignored");
}

// Null after a warning if the value holds another type. Whole numbers and doubles were turned into
// float when the Value was built, so asking for float accepts them too.
template <class T>
const T* As(const std::string& key, const HashTween::Value& value) {
    const T* read = std::get_if<T>(&value.value);
    if (!read) Ignored(key, "has a value of the wrong kind");
    return read;
}

Request Read(Kind kind, const HashTween::Args& args) {
    Request request;
    // Only the vector key of this kind is known: "rotation" given to a move falls through to the
    // warning for unknown keys.
    const char* vectorKey = kind == Kind::Move ? "position" : "rotation";
    // Keys are taken in list order, so the later of two equal keys wins.
    for (const auto& [key, value] : args) {
        if (key == vectorKey) {
            if (const auto* v = As<Vector3>(key, value)) request.vector = *v;
        } else if (key == "x" || key == "y" || key == "z") {
            // The letters follow one another, so 'x', 'y' and 'z' give the indices 0, 1 and 2.
            if (const auto* v = As<float>(key, value)) request.axis[key[0] - 'x'] = *v;
        } else if (key == "islocal") {
            if (const auto* v = As<bool>(key, value)) request.local = *v;
        } else if (key == "time") {
            if (const auto* v = As<float>(key, value)) request.time = *v;
        } else if (key == "delay") {
            if (const auto* v = As<float>(key, value)) request.delay = *v;
        } else if (key == "easetype") {
            const auto* name = As<std::string>(key, value);
            if (!name) continue;
            bool known = false;
            for (const EaseName& row : kEases)
                if (*name == row.name) request.ease = row.ease, known = true;
            if (!known) Ignored(key, ("names no ease it knows (" + *name + ")").c_str());
        } else if (key == "looptype") {
            const auto* name = As<std::string>(key, value);
            if (!name) continue;
            if (*name == "none") request.loops = 1;
            else if (*name == "loop") request.loops = -1, request.loopType = LoopType::Restart;
            else if (*name == "pingPong") request.loops = -1, request.loopType = LoopType::Yoyo;
            else Ignored(key, ("names no loop it knows (" + *name + ")").c_str());
        } else {
            Ignored(key, "is not a key it knows");
        }
    }
    return request;
}

// The end: the whole vector if given, else where the object stands, with the axes given put in.
Vector3 EndOf(const Request& request, Vector3 now) {
    // From (1, 2, 3) with only x = 5 given, the end is (5, 2, 3). A given axis also overrides the
    // same axis of a given vector.
    Vector3 end = request.vector.value_or(now);
    if (request.axis[0]) end.x = *request.axis[0];
    if (request.axis[1]) end.y = *request.axis[1];
    if (request.axis[2]) end.z = *request.axis[2];
    return end;
}

Tween Make(Kind kind, GameObject* target, const HashTween::Args& args) {
    if (!target) return {};
    const Request request = Read(kind, args);
    Transform& pose = target->transform();
    Tween tween;
    if (kind == Kind::Move) {
        // The pose is read now, not when the delay is over, so axes not given are tweened to the
        // value they have at this call. It must be read in the same space the tween writes.
        const Vector3 end = EndOf(request, request.local ? pose.localPosition() : pose.position());
        tween = request.local ? Tween::MoveLocal(&pose, end, request.time) : Tween::Move(&pose, end, request.time);
    } else {
        const Vector3 end = EndOf(request, request.local ? pose.localEulerAngles() : pose.eulerAngles());
        tween = request.local ? Tween::RotateLocal(&pose, end, request.time, RotateMode::Euler)
                              : Tween::Rotate(&pose, end, request.time, RotateMode::Euler);
    }
    // The options go on after the factory has made the tween, so they replace what it was created
    // with.
    return tween.SetDelay(request.delay).SetEase(request.ease).SetLoops(request.loops, request.loopType).SetLink(target);
}

}  // namespace

Tween HashTween::MoveTo(GameObject* target, const Args& args) { return Make(Kind::Move, target, args); }

Tween HashTween::RotateTo(GameObject* target, const Args& args) { return Make(Kind::Rotate, target, args); }

}  // namespace engine
