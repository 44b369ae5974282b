/*
 * Looks cameras up through World::FindAll and filters them anew on each call, keeping no list
 * between calls.
 */
#include "engine/rendering/Cameras.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Camera.h"

namespace engine {

Camera* Cameras::Main() {
    for (Camera* camera : World::FindAll<Camera>())
        if (camera->enabled() && camera->gameObject().CompareTag(Camera::kMainCameraTag)) return camera;
    return nullptr;
}

std::vector<Camera*> Cameras::Enabled() {
    std::vector<Camera*> cameras = World::FindAll<Camera>();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->enabled(); });
    // The stable sort keeps FindAll's order among equal depths: depths 1, 0, 0 come out as second,
    // third, first.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace engine
