#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Mesh.h"

namespace engine {

// Holds the mesh a mesh renderer on the same object shows.
class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;

    ENGINE_COPYABLE(Component, mesh);
};

}  // namespace engine
