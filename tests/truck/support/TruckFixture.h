#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/EngineTest.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"

namespace truck_test {

struct TruckOptions {
    int extraRearWheels = 0;
    float defaultOffroad = 1;
};

// A compact player truck: the kit's small vehicle with the game's controller, optional extra rear wheels,
// and a TruckProperties whose mount points, cab parts and camera points are children of the truck and whose
// paint materials are owned by the fixture.
class TruckFixture : public testing_support::EngineTest {
protected:
    Jov::VehicleController* MakeTruck(const std::string& itemId, TruckOptions options = {}) {
        auto* car = platform::vehicle::VehicleTest::Truck<Jov::VehicleController>(
            {}, [&](Jov::VehicleController& controller) {
                engine::GameObject& root = controller.gameObject();
                for (int i = 0; i < options.extraRearWheels; ++i) {
                    auto* wheel = engine::GameObject::Create("ExtraRear" + std::to_string(i), &root);
                    controller.ExtraRearWheelsTransform.push_back(&wheel->transform());
                }
                auto* properties = root.Add<Jov::TruckProperties>();
                properties->itemID = itemId;
                properties->defaultOffroad = options.defaultOffroad;
                for (engine::Ref<engine::Transform>* point :
                     {&properties->enterPoint, &properties->frontTransform, &properties->accWindowPoint,
                      &properties->accWindshieldPoint, &properties->barBullPoint, &properties->cameraPosition})
                    *point = &engine::GameObject::Create("Point", &root)->transform();
                properties->lowInterior = engine::GameObject::Create("LowInterior", &root);
                properties->highInterior = engine::GameObject::Create("HighInterior", &root);
                properties->bodyMaterial = Paint("carpaint_main");
                properties->hoodMaterial = Paint("carpaint_hood");
                properties->roofMaterial = Paint("carpaint_roof");
            });
        return car;
    }

    static Jov::TruckProperties& PropertiesOf(Jov::VehicleController& car) {
        return *car.Get<Jov::TruckProperties>();
    }

private:
    engine::Material* Paint(const std::string& name) {
        materials_.push_back(std::make_unique<engine::Material>(name));
        return materials_.back().get();
    }

    std::vector<std::unique_ptr<engine::Material>> materials_;
};

}  // namespace truck_test
