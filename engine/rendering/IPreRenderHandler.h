#pragma once

namespace engine {

// What a component on a camera's object implements to be called just before that camera renders (shader
// values that follow the camera, for instance).
class IPreRenderHandler {
public:
    virtual ~IPreRenderHandler() = default;
    virtual void OnPreRender() = 0;

protected:
    IPreRenderHandler() = default;
    IPreRenderHandler(const IPreRenderHandler&) = default;
    IPreRenderHandler& operator=(const IPreRenderHandler&) = default;
};

}  // namespace engine
