#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// A renderer of a mesh bent by bones; it holds its mesh itself.
class SkinnedMeshRenderer : public Renderer {
public:
    Ref<Mesh> sharedMesh;

protected:
    const Mesh* BoundsMesh() const override { return sharedMesh.get(); }

public:
    ENGINE_COPYABLE(Renderer, sharedMesh);
};

}  // namespace engine
