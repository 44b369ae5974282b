/*
 * Builds the ground and body for vehicle tests and drives the running engine frame by frame with
 * fixed inputs or forced wheel contacts.
 */
#include "platform/vehicle/VehicleTest.h"

#include "engine/Runtime.h"
#include "engine/Transform.h"

namespace platform::vehicle {

engine::BoxCollider* VehicleTest::FlatGround(std::shared_ptr<engine::PhysicsMaterial> material) {
    engine::GameObject* ground = engine::GameObject::Create("Ground");
    // Half the slab's height of 1 below zero, which puts its top at y = 0.
    ground->transform().setPosition({0, -0.5f, 0});
    auto* box = ground->Add<engine::BoxCollider>();
    box->size = {2000, 1, 2000};
    box->material = std::move(material);
    return box;
}

engine::GameObject* VehicleTest::BuildBody(VehicleController& car) {
    engine::GameObject* chassis = engine::GameObject::Create("Chassis", &car.gameObject());
    auto* box = chassis->Add<engine::BoxCollider>();
    // From 0.8 m to 2.3 m above the root: clear of the ground while the wheels stand.
    box->center = {0, 1.55f, 0};
    box->size = {2, 1.5f, 5};
    car.chassis = chassis;
    return chassis;
}

void VehicleTest::Hold(VehicleController& car, Inputs inputs, int frames, double dt) {
    // The inputs are written anew each frame because the controller's step overwrites these fields
    // with clamped or held values.
    for (int i = 0; i < frames; ++i) {
        car.gasInput = inputs.gas;
        car.brakeInput = inputs.brake;
        car.handbrakeInput = inputs.handbrake;
        car.steerInput = inputs.steer;
        engine::Runtime::Current().Step(dt);
    }
}

void VehicleTest::ForceWheels(VehicleController& car, engine::WheelCollider::Test::Contact contact) {
    // Wheels without a collider are skipped, as there is no contact to force.
    for (VehicleWheel* wheel : car.AllWheels())
        if (wheel->wheelCollider) engine::WheelCollider::Test::Force(*wheel->wheelCollider, contact);
}

}  // namespace platform::vehicle
