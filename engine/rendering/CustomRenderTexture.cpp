/*
 * Holds update requests as a pending count until RunPendingUpdates moves them into the done total.
 */
#include "engine/rendering/CustomRenderTexture.h"

#include "engine/rendering/RenderBookkeeping.h"

namespace engine {

void CustomRenderTexture::Initialize() {
    if (!IsCreated() && !Create()) return;
    ++initializations_;
}

void CustomRenderTexture::Update(int count) {
    // Requests add up: Update(2) then Update(0) leaves 3 pending.
    updatesPending_ += count > 0 ? count : 1;
    RenderBookkeeping::Current().UpdateRequested(*this);
}

void CustomRenderTexture::RunPendingUpdates() {
    updatesDone_ += updatesPending_;
    updatesPending_ = 0;
}

}  // namespace engine
