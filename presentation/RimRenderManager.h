#pragma once

#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "core/managers/MonoSingleton.h"
#include "engine/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Material.h"
#include "engine/resources/RenderTexture.h"
#include "world/TruckPool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Jov {

// Cheap rims for the lowest graphics quality. When a truck is spawned for the drive at quality Low, a copy of
// the render camera photographs the front left and the rear left wheel once each; the real rim meshes (layer
// "Rim") and whatever sits on the "Default" layer below the wheels are switched off, and every wheel gets one
// flat quad that shows the front photograph (wheels 0 and 1) or the rear one (the rest). At any other level
// nothing changes. The substitutes stay for the truck's life and a later change of quality leaves them.
//
// It owns each handled truck's two photographs and quad materials; a truck that is gone is dropped with them,
// so spawning truck after truck keeps the textures of the live trucks only.
class RimRenderManager : public MonoSingleton<RimRenderManager> {
public:
    static constexpr int kPhotoSize = 512;
    static constexpr int kPhotoDepth = 24;
    // The camera stands this far along the wheel's negative local X.
    static constexpr float kCameraDistance = 2;
    static constexpr float kQuadScale = 0.08f;
    static constexpr float kQuadOffset = 0.165f;
    static constexpr const char* kQuadShader = "Legacy Shaders/Particles/Alpha Blended";
    static constexpr const char* kRimLayer = "Rim";
    static constexpr const char* kDefaultLayer = "Default";

    // A truck handled so far, with what was made for it.
    struct HandledTruck {
        TruckPool truck;
        std::unique_ptr<engine::RenderTexture> frontTexture;
        std::unique_ptr<engine::RenderTexture> rearTexture;
        std::vector<std::unique_ptr<engine::Material>> quadMaterials;
        std::vector<engine::Ref<engine::GameObject>> quads;
    };

    // Template of the camera that photographs a wheel.
    engine::Ref<engine::Camera> renderCamera;
    // Stage for the camera copy; active only while the rims are being photographed.
    engine::Ref<engine::Transform> renderArea;
    // Every live truck handled so far.
    std::vector<HandledTruck> tempTruckPoolList;
    // The rim meshes hidden for the current truck.
    std::vector<engine::Ref<engine::Transform>> rimTransforms;
    // The last wheel photograph.
    engine::Ref<engine::RenderTexture> renderTexture;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    void OnGameTruckSpawned(TruckPool& truck);
    // A truck of another player is left as it is; nothing binds this.
    void OnGameTruckSpawnedMultiplayer(TruckPool&) {}

    // What was made for the truck whose controller this is; none when it was not handled.
    const HandledTruck* Handled(const VehicleController* controller) const;

private:
    // Drops the trucks that are gone, with their photographs and materials.
    void DropGoneTrucks();
    // Two photographs through one camera copy, which stays (switched off) on the last wheel photographed. False
    // when no camera could be had: the rims then stay as they are.
    bool Photograph(HandledTruck& handled, const std::vector<engine::Transform*>& wheels);
    void HideRims(const std::vector<engine::Transform*>& wheels);
    void PlaceQuads(HandledTruck& handled, const std::vector<engine::Transform*>& wheels);

    EventHooks _hooks;
};

}  // namespace Jov
