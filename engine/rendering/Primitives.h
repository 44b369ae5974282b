#pragma once

namespace engine {

class GameObject;

enum class PrimitiveType { Plane, Cube };

// Ready-made shapes: an object named after the shape with a mesh filter holding the shape's mesh and a mesh
// renderer sharing the run's default material. The plane is 10 × 10 units in its x-z plane, the cube 1 unit on
// each side, both centred on the object.
class Primitives {
public:
    static constexpr const char* kDefaultMaterial = "Default-Material";

    // Under `parent`, or at the root of the active scene.
    static GameObject* Create(PrimitiveType type, GameObject* parent = nullptr);
};

}  // namespace engine
