#pragma once

#include <array>
#include <bitset>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Runtime;

// The input state of one runtime: what the platform (or a test) reported since the last frame, and the state
// sampled from it at the start of this frame. Game code goes through Input.
class InputSystem {
public:
    static constexpr int kKeyCount = static_cast<int>(Key::Count);
    static constexpr int kAxisCount = 4;

    explicit InputSystem(Runtime& runtime);
    ~InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem& Current();
    // "Horizontal", "Vertical", "Mouse X", "Mouse Y": 0 to 3; anything else -1.
    static int AxisIndex(std::string_view name);

    // Edges: held now, went down or up this frame.
    struct Edges {
        bool held = false;
        bool down = false;
        bool up = false;
    };
    struct Sample {
        std::bitset<kKeyCount> keysHeld, keysDown, keysUp;
        Edges pointer;
        Edges fire;
        Vector2 pointerPosition;
        std::vector<Touch> touches;
        std::array<float, kAxisCount> axes{};
        Vector3 acceleration{0, 0, -1};
        Vector3 gyroRate;
    };
    const Sample& sample() const { return sample_; }

    bool gyroEnabled = false;
    CursorLockMode cursorLock = CursorLockMode::None;
    bool cursorVisible = true;

    // Reports, effective at the next sampling.
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void SetTouches(std::vector<Touch> touches);
    void PressPointer(Vector2 position);
    void MovePointer(Vector2 position);
    void ReleasePointer();
    void SetAxis(int index, float value) { next_.axes[index] = value; }
    void SetAcceleration(Vector3 acceleration) { next_.acceleration = acceleration; }
    void SetGyroRate(Vector3 rate) { next_.gyroRate = rate; }
    void SendFocus(bool focused) { notices_.push_back({Notice::Focus, focused}); }
    void SendPause(bool paused) { notices_.push_back({Notice::Pause, paused}); }

private:
    struct Notice {
        enum Kind { Focus, Pause } kind;
        bool value;
    };

    void SampleNow();

    Runtime& runtime_;
    int hookId_ = 0;
    Sample sample_;
    // Levels as reported, and the edges seen since the last sampling (kept in keysDown and keysUp).
    Sample next_;
    bool touchesReported_ = false;
    std::vector<Notice> notices_;
};

}  // namespace engine
