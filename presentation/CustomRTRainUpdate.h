#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/CustomRenderTexture.h"

namespace Jov {

// Runs the rain ripple simulation: its texture is initialised once and stepped UpdateCount times a frame.
class CustomRTRainUpdate : public engine::Component {
public:
    engine::Ref<engine::CustomRenderTexture> RainCustomRT;
    int UpdateCount = 4;

    void OnCreated() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, RainCustomRT, UpdateCount);
};

}  // namespace Jov
