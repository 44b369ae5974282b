#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class GameObject;

// The older tween front that scene scripts call with a table of named arguments: a move or a turn of one object,
// read from its keys, made as an ordinary tween linked to that object (so it dies with it and never completes
// after). Keys:
//   "position" (vector)  the end of a move; "x", "y", "z" (numbers) the end on one axis, the others staying
//   "rotation" (vector)  the end of a turn in Euler degrees; "x", "y", "z" turn one axis
//   "islocal" (bool)     local rather than world space (default false)
//   "time", "delay"      seconds (default 1 and 0)
//   "easetype"           "linear", "easeInSine" ... "easeInOutCubic", "easeOutBack" (default easeOutQuad)
//   "looptype"           "none", "loop" (restart) or "pingPong" (back and forth), for ever
// A key it does not know, a value of the wrong kind or an unknown ease or loop name is logged and ignored.
// Turns interpolate each Euler angle on its own, so a turn to 270 goes the long way, as the old front did.
class HashTween {
public:
    struct Value {
        Value(float number) : value(number) {}
        Value(double number) : value(static_cast<float>(number)) {}
        Value(int number) : value(static_cast<float>(number)) {}
        Value(bool flag) : value(flag) {}
        Value(Vector3 vector) : value(vector) {}
        Value(const char* text) : value(std::string(text)) {}
        Value(std::string text) : value(std::move(text)) {}

        std::variant<float, bool, Vector3, std::string> value;
    };
    using Args = std::vector<std::pair<std::string, Value>>;

    // An empty handle for no object.
    static Tween MoveTo(GameObject* target, const Args& args);
    static Tween RotateTo(GameObject* target, const Args& args);
};

}  // namespace engine
