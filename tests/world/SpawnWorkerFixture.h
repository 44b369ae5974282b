#pragma once

#include <memory>
#include <string>

#include "core/gameplay/GameplayManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "truck/TruckMidPolyProperties.h"
#include "truck/support/TruckFixture.h"
#include "world/JovSceneManager.h"
#include "world/SpawnHelper.h"
#include "world/SpawnManager.h"

namespace world_testing {

// The spawn manager with its worker beside the scene loader and the gameplay manager on a persistent root,
// and truck templates made from the shared truck fixture: "_CAR/<id>" with its body renderer carrying the
// three paint zones and "_CAR/Interiors/<id>_mid" with the cab's parts and its interior paint.
class SpawnWorkerFixture : public truck_test::TruckFixture {
protected:
    static constexpr const char* kTruck = "truck_a";

    SpawnWorkerFixture() {
        engine::GameObject* root = NewObject("GameManager");
        engine::World::KeepAcrossLoads(root);
        loader = root->Add<Jov::JovSceneManager>();
        gameplay = root->Add<Jov::GameplayManager>();
        spawner = root->Add<Jov::SpawnManager>();
        worker = spawner->spawnHelper.get();
        engine::BuiltIn::Register<engine::Material>(
            "Test/interiorPaintMat", [] { return std::make_unique<engine::Material>("interiorPaintMat"); });
        engine::BuiltIn::Register<engine::Texture>(
            "Test/truck_ao", [] { return std::make_unique<engine::Texture>("truck_ao", 4, 4); });
        RegisterTruck(kTruck);
        Step();
    }

    // The truck's paint as its renderer's shared materials (the hood as that renderer's own copy); the holder
    // starts without them, as a template's does until the worker finds them.
    void RegisterTruck(const std::string& id, truck_test::TruckOptions options = {}) {
        engine::BuiltIn::RegisterTemplate(Jov::SpawnHelper::kTruckFolder + id, [this, id, options] {
            Jov::VehicleController* car = MakeTruck(id, options);
            Jov::TruckProperties& properties = PropertiesOf(*car);
            auto* body = engine::GameObject::Create("Body", &car->gameObject())->Add<engine::MeshRenderer>();
            body->SetSharedMaterials({properties.bodyMaterial.get(), properties.hoodMaterial.get(),
                                      properties.roofMaterial.get()});
            body->OwnMaterial(1);
            if (withOcclusion) properties.aoTexture = engine::BuiltIn::Load<engine::Texture>("Test/truck_ao");
            // An earlier map, so that a truck without its own shows the worker clearing it.
            engine::Texture* earlier = engine::BuiltIn::Load<engine::Texture>("Test/truck_ao").get();
            for (engine::Material* paint : body->SharedMaterials())
                paint->SetTexture(Jov::SpawnHelper::kOcclusionMap, earlier);
            properties.bodyMaterial.reset();
            properties.hoodMaterial.reset();
            properties.roofMaterial.reset();
            car->gameObject().SetActive(false);
            return &car->gameObject();
        });
        engine::BuiltIn::RegisterTemplate(Jov::SpawnHelper::kInteriorFolder + id + "_mid", [] {
            engine::GameObject* cab = engine::GameObject::Create("Interior");
            auto* mid = cab->Add<Jov::TruckMidPolyProperties>();
            mid->steeringWheel = &engine::GameObject::Create("SteeringWheel", cab)->transform();
            mid->highInterior = engine::GameObject::Create("HighInterior", cab);
            engine::GameObject::Create("Seats", cab)
                ->Add<engine::MeshRenderer>()
                ->SetSharedMaterial(engine::BuiltIn::Load<engine::Material>("Test/interiorPaintMat").get());
            return cab;
        });
    }

    std::shared_ptr<Jov::TruckPool> Show(const std::string& id, engine::Vector3 at = {}, bool resetTransform = true) {
        auto task = worker->ShowTruck(id, at, engine::Quaternion::identity(), resetTransform);
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() && !task.Failed() ? task.Resume() : nullptr;
    }

    // The truck templates give the truck's paint an occlusion texture.
    bool withOcclusion = true;
    Jov::JovSceneManager* loader = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    Jov::SpawnManager* spawner = nullptr;
    Jov::SpawnHelper* worker = nullptr;
};

}  // namespace world_testing
