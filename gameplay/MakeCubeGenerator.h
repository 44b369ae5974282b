#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A developer tool, placed only in developer builds: when it first starts it puts a box around its own mesh (a
// cube primitive of the mesh's size standing on the object's position) and a plane primitive at the world origin.
class MakeCubeGenerator : public engine::Component {
public:
    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
