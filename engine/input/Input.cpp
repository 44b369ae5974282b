/*
 * Answers input queries from the current runtime's InputSystem and keeps no state of its own.
 * Keys, touches, pointer, axes and motion are read from the system's sample, while the gyro switch
 * and cursor settings are fields of the system itself. Axis and button names are looked up on
 * every call, and unknown ones log a warning and read as neutral. The Test methods feed the same
 * system that the queries read.
 */
#include "engine/input/Input.h"

#include <string>
#include <utility>

#include "engine/Check.h"
#include "engine/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

const InputSystem::Sample& Now() { return InputSystem::Current().sample(); }

// Key::Count is not a key and reads as not pressed; bitset::test would throw for an index past the
// end.
bool KeyBit(const std::bitset<InputSystem::kKeyCount>& bits, Key key) {
    return key != Key::Count && bits.test(static_cast<std::size_t>(key));
}

// Returns a negative index after the warning, so callers must check before indexing. The what
// argument puts the calling method's name in the message.
int Axis(const char* what, std::string_view name) {
    const int index = InputSystem::AxisIndex(name);
    if (index < 0) Log::Warning(std::string(what) + ": there is no input axis named \"" + std::string(name) + "\"");
    return index;
}

// The result points into the current sample, so it is used at once and not kept. Fire1 is the only
// name known here; others give null, which the callers turn into false.
const InputSystem::Edges* Button(std::string_view name) {
    if (name == "Fire1") return &Now().fire;
    Log::Warning("there is no input button named \"" + std::string(name) + "\"");
    return nullptr;
}

}  // namespace

bool Input::GetKeyDown(Key key) { return KeyBit(Now().keysDown, key); }
bool Input::GetKey(Key key) { return KeyBit(Now().keysHeld, key); }
bool Input::GetKeyUp(Key key) { return KeyBit(Now().keysUp, key); }

int Input::touchCount() { return static_cast<int>(Now().touches.size()); }
// Valid indices run from 0 to touchCount() - 1, so two touches allow 0 and 1. The reference is to
// an element of the sample's own list; copy the touch to keep it.
const Touch& Input::GetTouch(int index) {
    const auto& touches = Now().touches;
    ENGINE_CHECK(index >= 0 && static_cast<std::size_t>(index) < touches.size(), "touch index out of range");
    return touches[static_cast<std::size_t>(index)];
}
const std::vector<Touch>& Input::touches() { return Now().touches; }

bool Input::GetPointerDown() { return Now().pointer.down; }
bool Input::GetPointer() { return Now().pointer.held; }
bool Input::GetPointerUp() { return Now().pointer.up; }
Vector2 Input::pointerPosition() { return Now().pointerPosition; }

float Input::GetAxis(std::string_view name) {
    const int index = Axis("GetAxis", name);
    // An unknown axis reads 0, the same as one at rest, so only the warning tells them apart.
    return index < 0 ? 0.0f : Now().axes[static_cast<std::size_t>(index)];
}

bool Input::GetButtonDown(std::string_view name) {
    const InputSystem::Edges* button = Button(name);
    return button && button->down;
}
bool Input::GetButton(std::string_view name) {
    const InputSystem::Edges* button = Button(name);
    return button && button->held;
}
bool Input::GetButtonUp(std::string_view name) {
    const InputSystem::Edges* button = Button(name);
    return button && button->up;
}

Vector3 Input::acceleration() { return Now().acceleration; }
bool Input::gyroEnabled() { return InputSystem::Current().gyroEnabled; }
void Input::setGyroEnabled(bool enabled) { InputSystem::Current().gyroEnabled = enabled; }
// The switch is applied when reading: while it is off the rate is zero whatever the sample holds.
Vector3 Input::gyroRotationRate() { return gyroEnabled() ? Now().gyroRate : Vector3::zero(); }

CursorLockMode Input::cursorLockState() { return InputSystem::Current().cursorLock; }
void Input::setCursorLockState(CursorLockMode mode) { InputSystem::Current().cursorLock = mode; }
bool Input::cursorVisible() { return InputSystem::Current().cursorVisible; }
void Input::setCursorVisible(bool visible) { InputSystem::Current().cursorVisible = visible; }

void Input::Test::PressKey(Key key) { InputSystem::Current().PressKey(key); }
void Input::Test::ReleaseKey(Key key) { InputSystem::Current().ReleaseKey(key); }
// The list is taken by value and moved on, so the caller's own vector stays usable.
void Input::Test::SetTouches(std::vector<Touch> touches) { InputSystem::Current().SetTouches(std::move(touches)); }
void Input::Test::PressPointer(Vector2 position) { InputSystem::Current().PressPointer(position); }
void Input::Test::MovePointer(Vector2 position) { InputSystem::Current().MovePointer(position); }
void Input::Test::ReleasePointer() { InputSystem::Current().ReleasePointer(); }
// An unknown name changes nothing beyond logging the warning.
void Input::Test::SetAxis(std::string_view name, float value) {
    const int index = Axis("SetAxis", name);
    if (index >= 0) InputSystem::Current().SetAxis(index, value);
}
void Input::Test::SetAcceleration(Vector3 acceleration) { InputSystem::Current().SetAcceleration(acceleration); }
// The rate is passed on even while the gyro is off, but gyroRotationRate shows it only when the
// gyro is enabled.
void Input::Test::SetGyroRate(Vector3 radiansPerSecond) { InputSystem::Current().SetGyroRate(radiansPerSecond); }
void Input::Test::SendFocus(bool focused) { InputSystem::Current().SendFocus(focused); }
void Input::Test::SendPause(bool paused) { InputSystem::Current().SendPause(paused); }

}  // namespace engine
