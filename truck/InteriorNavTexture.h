#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The cab's navigation screen: a free drive has no route to show, so the screen stays dark then.
class InteriorNavTexture : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
