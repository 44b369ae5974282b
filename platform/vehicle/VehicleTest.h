#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "platform/vehicle/VehicleChassis.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheel.h"

namespace platform::vehicle {

// Test controls of the kit: a flat ground, a small four-wheeled vehicle, inputs held over frames.
struct VehicleTest {
    struct Inputs {
        float gas = 0;
        float brake = 0;
        float handbrake = 0;
        float steer = 0;
    };

    // A static slab 2 km square whose top is the plane y = 0.
    static engine::BoxCollider* FlatGround(std::shared_ptr<engine::PhysicsMaterial> material = nullptr);

    // A vehicle standing on the plane y = 0 at `position`: a root with its rigid body and controller, a chassis
    // with a body box clear of the ground, four wheels (radius 0.5, track 1.8, wheelbase 3.2) with their visual
    // wheels. `configure` runs before anything is created, so fields read at creation (AIController) count.
    // A vehicle's own classes may stand in for the kit's wheel and chassis.
    template <class Controller = VehicleController, class Wheel = VehicleWheel, class Chassis = VehicleChassis>
    static Controller* Truck(engine::Vector3 position = {},
                             const std::function<void(Controller&)>& configure = {}) {
        engine::GameObject* root = engine::GameObject::Create("Truck");
        root->SetActive(false);
        root->transform().setPosition(position);
        root->Add<engine::Rigidbody>()->mass = 1500;
        auto* car = root->Add<Controller>();
        BuildBody(*car)->template Add<Chassis>();
        car->FrontLeftWheelCollider = AddWheel<Wheel>(*car, "FrontLeft", {-0.9f, 0.5f, 1.6f}, car->FrontLeftWheelTransform);
        car->FrontRightWheelCollider = AddWheel<Wheel>(*car, "FrontRight", {0.9f, 0.5f, 1.6f}, car->FrontRightWheelTransform);
        car->RearLeftWheelCollider = AddWheel<Wheel>(*car, "RearLeft", {-0.9f, 0.5f, -1.6f}, car->RearLeftWheelTransform);
        car->RearRightWheelCollider = AddWheel<Wheel>(*car, "RearRight", {0.9f, 0.5f, -1.6f}, car->RearRightWheelTransform);
        if (configure) configure(*car);
        root->SetActive(true);
        return car;
    }

    // Sets the inputs before each of `frames` frames of dt, as a per-frame writer would.
    static void Hold(VehicleController& car, Inputs inputs, int frames, double dt = 1.0 / 60.0);
    // Every wheel of the vehicle forced grounded, airborne, or back to probing.
    static void ForceWheels(VehicleController& car, engine::WheelCollider::Test::Contact contact);

private:
    // The chassis object, for its chassis component.
    static engine::GameObject* BuildBody(VehicleController& car);
    template <class Wheel>
    static Wheel* AddWheel(VehicleController& car, const std::string& name, engine::Vector3 local,
                           engine::Ref<engine::Transform>& model) {
        engine::GameObject* object = engine::GameObject::Create(name + "Wheel", &car.gameObject());
        object->transform().setLocalPosition(local);
        auto* collider = object->Add<engine::WheelCollider>();
        collider->radius = 0.5f;
        collider->suspensionDistance = 0.3f;
        auto* wheel = object->Add<Wheel>();
        wheel->wheelCollider = collider;
        model = &engine::GameObject::Create(name + "Model", &car.gameObject())->transform();
        return wheel;
    }
};

}  // namespace platform::vehicle
