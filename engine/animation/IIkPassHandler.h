#pragma once

namespace engine {

// What a component on an animator's object implements to pose the character in the inverse-kinematics pass: it
// is called once per animator update for every controller layer with the pass on, while it is enabled.
class IIkPassHandler {
public:
    virtual ~IIkPassHandler() = default;
    virtual void OnIkPass(int layer) = 0;

protected:
    IIkPassHandler() = default;
    IIkPassHandler(const IIkPassHandler&) = default;
    IIkPassHandler& operator=(const IIkPassHandler&) = default;
};

}  // namespace engine
