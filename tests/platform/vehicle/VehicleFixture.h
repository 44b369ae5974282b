#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Time.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleTest.h"
#include "support/EngineTest.h"

namespace vehicle_test {

using platform::vehicle::VehicleController;
using platform::vehicle::VehicleTest;

// A controller that notes what its hooks heard.
class RecordingController : public VehicleController {
public:
    struct Held {
        float gas, brake, handbrake, steer;
    };
    std::vector<Held> held;  // the inputs as each engine step ended
    std::vector<int> gearsEnded;
    int engineSounds = 0;
    int repairs = 0;
    std::vector<int> damageAtCrash;  // the damage counter when each crash hook ran

    void EngineStepEnded() override { held.push_back({gasInput, brakeInput, handbrakeInput, steerInput}); }
    void ChangingGearEnded(int gear) override { gearsEnded.push_back(gear); }
    void ApplyEngineSound(float) override { ++engineSounds; }
    void Repaired() override { ++repairs; }
    void CrashContact(const engine::Contact&) override { damageAtCrash.push_back(damage); }

    ENGINE_COPYABLE(VehicleController);
};

// Writes full gas into its controller every frame, as an input listener would.
class GasWriter : public engine::Component {
public:
    engine::Ref<VehicleController> car;
    void OnFrame() override {
        if (car) car->gasInput = 1;
    }
    ENGINE_COPYABLE(engine::Component, car);
};

// Flat ground and a recording truck on it with its engine running; frames of 1/60 s, physics steps of 0.02 s.
class VehicleFixture : public testing_support::EngineTest {
protected:
    VehicleFixture() {
        ground = VehicleTest::FlatGround(engine::PhysicsMaterial::Create("Asphalt"));
        car = VehicleTest::Truck<RecordingController>();
        car->StartEngine();
        Step(3);  // settled on its wheels
    }

    void Hold(VehicleTest::Inputs inputs, double seconds) {
        VehicleTest::Hold(*car, inputs, static_cast<int>(std::lround(seconds / kFrame)), kFrame);
    }
    float BodySpeed() const { return car->rigid->velocity().Magnitude() * 3.6f; }

    engine::BoxCollider* ground = nullptr;
    RecordingController* car = nullptr;
};

}  // namespace vehicle_test
