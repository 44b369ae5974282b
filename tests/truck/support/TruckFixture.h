#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Material.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/EngineTest.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleChassis.h"
#include "truck/VehicleController.h"
#include "truck/VehicleWheel.h"

namespace truck_test {

struct TruckOptions {
    int extraRearWheels = 0;
    float defaultOffroad = 1;
    // The game's own wheels and chassis in place of the kit's (grip band, dirt road, chassis set-up and lean).
    bool gameWheelsAndChassis = false;
    // Runs last while the truck is still being built (inactive): parts and settings read when it is created.
    std::function<void(Jov::VehicleController&)> configure = {};
};

// A compact player truck: the kit's small vehicle with the game's controller, optional extra rear wheels,
// and a TruckProperties whose mount points, cab parts and camera points are children of the truck and whose
// paint materials are owned by the fixture.
class TruckFixture : public testing_support::EngineTest {
protected:
    Jov::VehicleController* MakeTruck(const std::string& itemId, TruckOptions options = {},
                                      engine::Vector3 position = {}) {
        const auto configure = [&](Jov::VehicleController& controller) {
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
            if (options.configure) options.configure(controller);
        };
        using platform::vehicle::VehicleTest;
        if (options.gameWheelsAndChassis)
            return VehicleTest::Truck<Jov::VehicleController, Jov::VehicleWheel, Jov::VehicleChassis>(position,
                                                                                                    configure);
        return VehicleTest::Truck<Jov::VehicleController>(position, configure);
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
