#pragma once

#include "engine/CopyFields.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// Shows the mesh of the mesh filter on its object.
class MeshRenderer : public Renderer {
protected:
    const Mesh* BoundsMesh() const override;

public:
    ENGINE_COPYABLE(Renderer);
};

}  // namespace engine
