#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

// What an animator reports of the state a layer is in. A layer in no state reports no name and no length.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(std::string name, float length, float normalizedTime, bool loop)
        : name_(std::move(name)), length_(length), normalizedTime_(normalizedTime), loop_(loop) {}

    bool IsName(std::string_view name) const { return !name_.empty() && name_ == name; }
    const std::string& name() const { return name_; }
    // Seconds of one pass through the state's clip.
    float length() const { return length_; }
    // Passes so far: 0.5 half way through the first, above 1 once a looping state has repeated (or a state
    // that does not loop has ended).
    float normalizedTime() const { return normalizedTime_; }
    bool loop() const { return loop_; }

private:
    std::string name_;
    float length_ = 0;
    float normalizedTime_ = 0;
    bool loop_ = false;
};

}  // namespace engine
