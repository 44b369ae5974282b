#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

// What a surface is made of. Colliders share one material object; game code tells surfaces apart by which
// material they carry (the same object), so the friction values are recorded only.
struct PhysicsMaterial {
    std::string name;
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0;

    static std::shared_ptr<PhysicsMaterial> Create(std::string name) {
        auto material = std::make_shared<PhysicsMaterial>();
        material->name = std::move(name);
        return material;
    }
};

}  // namespace engine
