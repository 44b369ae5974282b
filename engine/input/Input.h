#pragma once

#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// What the player does, sampled once at the start of each frame and constant until the next one. "Down" and
// "up" hold for the one frame in which the key, button or pointer went down or up.
//
// Axes: "Horizontal", "Vertical", "Mouse X", "Mouse Y"; another name is a warning and reads 0. The one button,
// "Fire1", is the Control key or the primary pointer.
// How the pointer is held by the window: free, locked at the centre, or kept inside the window.
enum class CursorLockMode { None, Locked, Confined };

class Input {
public:
    static bool GetKeyDown(Key key);
    static bool GetKey(Key key);
    static bool GetKeyUp(Key key);

    static int touchCount();
    // Stops the program when index is not below touchCount().
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The primary pointer: the main mouse button or the first finger, as the platform reports it. Touches are
    // reported on their own and do not move it.
    static bool GetPointerDown();
    static bool GetPointer();
    static bool GetPointerUp();
    static Vector2 pointerPosition();

    static float GetAxis(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButton(std::string_view name);
    static bool GetButtonUp(std::string_view name);

    // Device acceleration in g; lying flat, face up, it reads (0, 0, -1).
    static Vector3 acceleration();
    // The gyroscope reports only while enabled; the rate (radians a second, bias removed) reads zero otherwise.
    static bool gyroEnabled();
    static void setGyroEnabled(bool enabled);
    static Vector3 gyroRotationRate();

    // The pointer's lock and visibility, as the game last set them (free and visible at first). Headless, they
    // only hold state; a developer camera reads them back to toggle.
    static CursorLockMode cursorLockState();
    static void setCursorLockState(CursorLockMode mode);
    static bool cursorVisible();
    static void setCursorVisible(bool visible);

    // For tests and developer builds; game code never calls these. Every report takes effect at the next frame's
    // sampling, which also delivers focus and pause notifications, in the order sent.
    class Test {
    public:
        // A press and a release before the same sampling read as down and up in one frame.
        static void PressKey(Key key);
        static void ReleaseKey(Key key);
        // The touches of the next frame. In later frames, until set again, they carry on held still: Began and
        // Moved become Stationary with no delta, Ended and Canceled are gone.
        static void SetTouches(std::vector<Touch> touches);
        static void PressPointer(Vector2 position);
        static void MovePointer(Vector2 position);
        static void ReleasePointer();
        // Stays until set again.
        static void SetAxis(std::string_view name, float value);
        static void SetAcceleration(Vector3 acceleration);
        static void SetGyroRate(Vector3 radiansPerSecond);
        static void SendFocus(bool focused);
        static void SendPause(bool paused);
    };
};

}  // namespace engine
