#pragma once

namespace engine {

// What a component implements to be pressed through a collider of its object: when a pointer goes down where
// no UI element is hit, the nearest collider under the main camera's ray through that point is pressed. It
// hears the press, then every frame the pointer stays down (wherever it moves), then the release.
class IColliderPressHandler {
public:
    virtual ~IColliderPressHandler() = default;

    virtual void OnColliderPress() {}
    virtual void OnColliderDrag() {}
    virtual void OnColliderRelease() {}

protected:
    IColliderPressHandler() = default;
    IColliderPressHandler(const IColliderPressHandler&) = default;
    IColliderPressHandler& operator=(const IColliderPressHandler&) = default;
};

}  // namespace engine
