#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/rendering/Mesh.h"

namespace engine {

// Holds the mesh a mesh renderer on the same object shows.
class MeshFilter : public Component {
public:
    Ref<Mesh> mesh;
};

}  // namespace engine
