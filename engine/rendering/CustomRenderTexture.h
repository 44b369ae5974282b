#pragma once

#include <string>

#include "engine/resources/RenderTexture.h"

namespace engine {

// A render texture its own shader draws into (ripples, simulations). Updates asked for during a frame run in
// that frame's render stage; both the initialisations and the updates that ran are counted.
class CustomRenderTexture : public RenderTexture {
public:
    CustomRenderTexture(int width, int height, std::string name = {})
        : RenderTexture(width, height, 0, std::move(name)) {}

    // Creates the texture when needed and counts one initialisation.
    void Initialize();
    // Asks for `count` more updates this frame (1 when not positive).
    void Update(int count = 1);

    int InitializeCount() const { return initializations_; }
    int UpdateCount() const { return updatesDone_; }
    int PendingUpdates() const { return updatesPending_; }

private:
    friend class RenderBookkeeping;
    void RunPendingUpdates();

    int initializations_ = 0;
    int updatesPending_ = 0;
    int updatesDone_ = 0;
};

}  // namespace engine
