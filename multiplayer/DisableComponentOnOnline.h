#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace TorvenNet_::Helper {

// Takes its object out of the world when it starts in an online game.
class DisableComponentOnOnline : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace TorvenNet_::Helper
