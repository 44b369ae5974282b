#pragma once

#include <vector>

#include "engine/Ref.h"

namespace engine {

class CustomRenderTexture;
class Runtime;

// The render stage of one runtime's frame, after the after-frame calls: every enabled camera renders (its
// pre-render calls, then its command buffers), lowest depth first; then custom render textures run the updates
// asked of them this frame.
class RenderBookkeeping {
public:
    explicit RenderBookkeeping(Runtime& runtime);
    ~RenderBookkeeping();
    RenderBookkeeping(const RenderBookkeeping&) = delete;
    RenderBookkeeping& operator=(const RenderBookkeeping&) = delete;

    static RenderBookkeeping& Current();

    void UpdateRequested(CustomRenderTexture& texture);

private:
    void Run();

    Runtime& runtime_;
    int hookId_ = 0;
    std::vector<Ref<CustomRenderTexture>> pendingUpdates_;
};

}  // namespace engine
