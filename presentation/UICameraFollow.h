#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A world-space label that faces the main camera every frame; it looks away from the camera, so its text reads
// the right way round.
class UICameraFollow : public engine::Component {
public:
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
