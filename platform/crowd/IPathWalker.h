#pragma once

#include <string>

namespace platform::crowd {

// What a walker template's component implements to be started by a crowd path. The path makes the walker a
// child of its own object, so the walker finds its path above itself.
class IPathWalker {
public:
    virtual ~IPathWalker() = default;

    // Lane w, the index i of the point it stands on, its mode ("walk" or "run"), whether it loops its lane,
    // its direction and its speeds (units per second).
    virtual void MyStart(int w, int i, const std::string& anim, bool loop, bool forward, float walkSpeed,
                         float runSpeed) = 0;
    virtual void InitializeAnimation(bool overrideFlag, float walkMultiplier, float runMultiplier) = 0;

protected:
    IPathWalker() = default;
    IPathWalker(const IPathWalker&) = default;
    IPathWalker& operator=(const IPathWalker&) = default;
};

}  // namespace platform::crowd
