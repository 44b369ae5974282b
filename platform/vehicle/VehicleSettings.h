#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/resources/AudioClip.h"

namespace platform::vehicle {

// How wheels behave on one kind of ground, told apart by the ground collider's physics material.
struct GroundMaterial {
    std::shared_ptr<engine::PhysicsMaterial> groundMaterial;
    float forwardStiffness = 1;
    float sidewaysStiffness = 1;
    // The ground's drift handling: while the vehicle drifts, its wheels' sideways stiffness is scaled by this.
    float driftSidewaysStiffness = 0.5f;
    engine::Ref<engine::AudioClip> skidClip;
};

// The kit's settings asset, shared by every vehicle that names it.
struct VehicleSettings {
    // Off: chassis set-up leaves the chassis without its sway joint.
    bool useChassisJoint = true;
    engine::Ref<engine::GameObject> chassisJoint;  // the template of the joint the chassis sways on
    std::vector<GroundMaterial> groundMaterials;
    // The layers content gives vehicle bodies and their heads, so queries can leave vehicles out by name.
    std::string vehicleLayer = "RCC";
    std::string vehicleHeadLayer = "RCC_HEAD";

    // The entry for a ground material; none when the table has no entry for it (or there is no material).
    const GroundMaterial* Find(const engine::PhysicsMaterial* material) const {
        if (!material) return nullptr;
        for (const GroundMaterial& entry : groundMaterials)
            if (entry.groundMaterial.get() == material) return &entry;
        return nullptr;
    }
};

}  // namespace platform::vehicle
