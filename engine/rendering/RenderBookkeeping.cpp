/*
 * Renders the enabled cameras and then runs queued texture updates, from a Render stage hook held
 * for the object's lifetime. UpdateRequested fills the queue and Run empties it after the cameras,
 * so an update requested while a camera renders still runs in the same frame.
 */
#include "engine/rendering/RenderBookkeeping.h"

#include "engine/Runtime.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"
#include "engine/rendering/CustomRenderTexture.h"

namespace engine {

RenderBookkeeping::RenderBookkeeping(Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(FrameStage::Render, [this] { Run(); });
}

RenderBookkeeping::~RenderBookkeeping() { runtime_.RemoveStageHook(hookId_); }

RenderBookkeeping& RenderBookkeeping::Current() { return Runtime::Current().System<RenderBookkeeping>(); }

void RenderBookkeeping::UpdateRequested(CustomRenderTexture& texture) {
    // Keeps one entry per texture, so repeated requests lead to one RunPendingUpdates call.
    for (const Ref<CustomRenderTexture>& pending : pendingUpdates_)
        if (pending == &texture) return;
    pendingUpdates_.emplace_back(&texture);
}

void RenderBookkeeping::Run() {
    for (Camera* camera : Cameras::Enabled()) camera->RenderFrame();
    // Taken first: an update may ask for more, which wait for the next frame.
    std::vector<Ref<CustomRenderTexture>> due;
    due.swap(pendingUpdates_);
    for (const Ref<CustomRenderTexture>& texture : due)
        if (texture) texture->RunPendingUpdates();
}

}  // namespace engine
