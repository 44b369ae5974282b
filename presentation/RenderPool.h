#pragma once

#include <string>

#include "engine/Ref.h"
#include "engine/resources/RenderTexture.h"

namespace Jov {

// What a render cache would keep per catalogue item: the texture rendered for it.
struct RenderPool {
    std::string ItemId;
    engine::Ref<engine::RenderTexture> renderTexture;
};

}  // namespace Jov
