#pragma once

#include <vector>

namespace engine {

class Camera;

// The cameras of the loaded scenes.
class Cameras {
public:
    // The first enabled camera on an active object tagged Camera::kMainCameraTag; none when there is none.
    static Camera* Main();
    // Enabled cameras on active objects, lowest depth first (then earliest created).
    static std::vector<Camera*> Enabled();
};

}  // namespace engine
