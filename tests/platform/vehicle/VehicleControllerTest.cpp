/*
 * Drives the fixture's recording truck through its controller and checks speed, inputs, steering,
 * nitro, gears and damage. Inputs are either held over a span of frames or written straight to the
 * fields, and the results are read from the controller, its rigid body and the lists its hooks
 * filled. Tests that compare several setups build one truck per case in separate lanes. Those that
 * reuse the fixture's truck clear the recorded lists and counters between cases, since these only
 * grow.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"
#include "platform/vehicle/VehicleFixture.h"

namespace vehicle_test {
namespace {

using Inputs = VehicleTest::Inputs;

class VehicleDrivingTest : public VehicleFixture {};

TEST_F(VehicleDrivingTest, GasRaisesTheSpeedUpToTheLimitAndTheBrakeStopsIt) {
    car->maxspeed = 60;
    car->engineTorque = 10000;  // strong enough to come near the limit within the run
    car->automaticGear = false;
    float previous = 0;
    for (int frame = 0; frame < 300; ++frame) {  // 5 s
        // Held one frame at a time so that the three rules below are checked in each frame: speed
        // equals the body's velocity in km/h, stays within the limit and does not fall under gas.
        VehicleTest::Hold(*car, {.gas = 1}, 1);
        ASSERT_NEAR(car->speed, BodySpeed(), 1e-3f) << "frame " << frame;
        ASSERT_LE(car->speed, car->maxspeed) << "frame " << frame;
        ASSERT_GE(car->speed, previous) << "frame " << frame;
        previous = car->speed;
    }
    EXPECT_GT(car->speed, 55);
    EXPECT_GT(car->transform().position().z, 30) << "it drives forward";

    // The predicate drives as well as tests: each call holds the brake for one frame and then
    // looks at the speed.
    EXPECT_TRUE(StepUntil([&] {
        VehicleTest::Hold(*car, {.brake = 1}, 1);
        return car->speed < 0.01f;
    }, 300));
    // The run ends as soon as the truck stands, and coming to rest must not by itself have
    // selected reverse.
    EXPECT_EQ(car->direction, 1);
}

TEST_F(VehicleDrivingTest, WithoutControlEachStepHoldsTheTruckAgainstAPerFrameWriter) {
    struct Case {
        bool ai;
        bool stops;
    };
    float lane = 0;
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.ai);
        auto* truck = VehicleTest::Truck<RecordingController>({lane += 20, 0, 0});
        truck->StartEngine();
        VehicleTest::Hold(*truck, {.gas = 1}, 120);
        ASSERT_GT(truck->speed, 10);
        truck->AIController = c.ai;
        truck->canControl = false;
        // From here on something writes full gas in every frame, so a truck that clears its input
        // just once, when control is lost, would drive on.
        NewObject("Input listener")->Add<GasWriter>()->car = truck;
        // Drops the records of the run-up, which would show gas 1 and fail the checks for the
        // stopping case.
        truck->held.clear();
        Step(300);
        EXPECT_EQ(truck->speed < 0.01f, c.stops) << truck->speed;
        ASSERT_FALSE(truck->held.empty());
        // Each record was taken as an engine step ended, after any override: gas 0, brake 0 and
        // handbrake 1 without control, but the written gas of 1 when the AI drives.
        for (const auto& held : truck->held) {
            ASSERT_EQ(held.gas, c.stops ? 0.0f : 1.0f);
            if (!c.stops) continue;
            ASSERT_EQ(held.brake, 0);
            ASSERT_EQ(held.handbrake, 1);
        }
    }
}

// The same stop from 50 km/h with the brake held: stronger brakes and grippier tyres stop in fewer steps,
// weaker ones in more; the stock brakes on stock tyres are the reference.
TEST_F(VehicleDrivingTest, BrakeTorqueAndForwardGripSetHowFastTheBrakeStops) {
    struct Case {
        const char* name;
        float brakeTorque, forwardStiffness;
        int compared;  // -1 fewer steps than stock, 0 as many, 1 more
    };
    const Case cases[] = {{"stock", 2000, 1, 0},        {"double torque", 4000, 1, -1}, {"half torque", 1000, 1, 1},
                          {"grippy tyres", 2000, 1.5f, -1}, {"slick tyres", 2000, 0.5f, 1}};
    // Filled by the stock row, which therefore has to stay first: the later rows compare against
    // it.
    int stockSteps = 0;
    float lane = 0;
    for (const Case& c : cases) {
        auto* truck = VehicleTest::Truck<RecordingController>({lane += 20, 0, 0});
        truck->StartEngine();
        truck->brakeTorque = c.brakeTorque;
        truck->automaticGear = false;
        // Keeps the held brake from putting the gearbox into reverse as the truck comes to rest.
        truck->semiAutomaticGear = true;
        for (platform::vehicle::VehicleWheel* wheel : truck->AllWheels()) wheel->startForwardFrictionCurve.stiffness = c.forwardStiffness;
        Step(3);
        // The speed is given in km/h and the body takes m/s: 50 / 3.6 is about 13.9.
        truck->rigid->setVelocity(truck->transform().forward() * (50 / 3.6f));
        int steps = 0;
        // The cap of 1000 ends the loop for a truck that does not stop, and the check below then
        // reports it.
        for (; truck->rigid->velocity().Magnitude() > 0.01f && steps < 1000; ++steps) {
            truck->brakeInput = 1;
            // A frame exactly one fixed step long makes the count a count of physics steps.
            runtime().StepFrames(1, engine::Time::fixedStep());
        }
        if (c.compared == 0) stockSteps = steps;
        EXPECT_LT(steps, 1000) << c.name;
        if (c.compared < 0) {
            EXPECT_LT(steps, stockSteps) << c.name;
        }
        if (c.compared > 0) {
            EXPECT_GT(steps, stockSteps) << c.name;
        }
    }
}

// A body made kinematic is held by whoever made it so: with the gas down the kit gives it no speed and leaves
// it where it is, its wheels standing still as the engine sees them; let go, it drives again.
TEST_F(VehicleDrivingTest, AKinematicBodyGainsNoSpeedFromTheGasUntilItIsLetGo) {
    // The truck is at rest when it is made kinematic, so any speed or movement after the three
    // seconds would come from the gas.
    car->rigid->kinematic = true;
    const engine::Vector3 at = car->transform().position();
    Hold({.gas = 1}, 3);
    EXPECT_EQ(car->speed, 0);
    EXPECT_EQ(car->rigid->velocity().Magnitude(), 0);
    EXPECT_EQ(car->transform().position(), at);
    // Engine speed at its minimum shows that the wheels report no turning, although the gas is
    // fully down.
    EXPECT_FLOAT_EQ(car->engineRPM, car->minEngineRPM);

    car->rigid->kinematic = false;
    Hold({.gas = 1}, 1);
    EXPECT_GT(car->speed, 5);
}

TEST_F(VehicleDrivingTest, InputsOutsideTheirRangesAreTakenAtTheNearestEndAndNonNumbersAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Inputs written;
        Inputs taken;
    };
    // Columns are gas, brake, handbrake and steer. In the first row 3 becomes 1, -1 becomes 0, 2
    // becomes 1 and -5 becomes -1, as only steering reaches below zero. Infinities count as
    // non-numbers and become 0 rather than the nearest end, while the valid 0.5 and 0.25 beside
    // them pass unchanged.
    for (const Case& c : {Case{{3, -1, 2, -5}, {1, 0, 1, -1}}, Case{{nan, nan, nan, nan}, {0, 0, 0, 0}},
                          Case{{inf, 0.5f, -inf, 0.25f}, {0, 0.5f, 0, 0.25f}}}) {
        car->gasInput = c.written.gas;
        car->brakeInput = c.written.brake;
        car->handbrakeInput = c.written.handbrake;
        car->steerInput = c.written.steer;
        car->held.clear();
        // One frame as long as one physics step, so exactly one record is expected.
        runtime().Step(0.02);
        ASSERT_EQ(car->held.size(), 1u);
        EXPECT_EQ(car->held[0].gas, c.taken.gas);
        EXPECT_EQ(car->held[0].brake, c.taken.brake);
        EXPECT_EQ(car->held[0].handbrake, c.taken.handbrake);
        EXPECT_EQ(car->held[0].steer, c.taken.steer);
        // A NaN that got into the forces would stay in the speed and spoil the cases after it.
        EXPECT_TRUE(std::isfinite(car->speed));
    }
}

TEST_F(VehicleDrivingTest, SteeringRightTurnsTheFrontWheelsAndTheTruckToTheRight) {
    Hold({.gas = 1, .steer = 1}, 0.2);
    // 0.2 s at 3 per second gives 0.6; the tolerance of 0.07 leaves room for one physics step more
    // or less, which is 0.06.
    EXPECT_NEAR(car->_steerInput, 0.6f, 0.07f) << "3 per second toward the input";
    EXPECT_GT(car->FrontLeftWheelCollider->wheelCollider->steerAngle, 0);
    EXPECT_EQ(car->RearLeftWheelCollider->wheelCollider->steerAngle, 0);
    Hold({.gas = 1, .steer = 1}, 2);
    // A sideways part of 0.2 in the forward vector is a turn of about 11.5 degrees from the
    // starting heading along z.
    EXPECT_GT(car->transform().forward().x, 0.2f);
    EXPECT_GT(car->transform().position().x, 0);
}

TEST_F(VehicleDrivingTest, NitroDrainsWhileBoostingAndRefillsToItsMaximum) {
    car->automaticGear = false;  // no pause in the drive for a shift
    car->useNOS = true;
    car->NoS = 50;
    car->boostInput = 2;
    Hold({.gas = 1}, 1);
    // Full boost uses about 25 units a second, so 50 falls to 25; one step of 0.02 s is worth 0.5,
    // just inside the tolerance.
    EXPECT_NEAR(car->NoS, 25, 0.6f);
    car->boostInput = 1;
    Hold({.gas = 1}, 2);
    // With the boost input at 1 the tank refills by about 5 units a second: 25 plus 2 s of that is
    // 35.
    EXPECT_NEAR(car->NoS, 35, 0.3f);
    car->NoS = 99;
    Hold({}, 1);
    // A second of refilling from 99 would pass 100, so the exact match shows that the level is cut
    // off at the maximum.
    EXPECT_EQ(car->NoS, car->maxNoS);
}

class VehicleGearTest : public VehicleFixture {};

TEST_F(VehicleGearTest, AutomaticGearsShiftUpAndDownByEngineSpeed) {
    car->engineTorque = 6000;
    int highest = 0;
    bool waiting = false;
    for (int frame = 0; frame < 900 && car->currentGear < 3; ++frame) {
        VehicleTest::Hold(*car, {.gas = 1}, 1);
        // A shift lasts several frames, so the engine speed is checked just in the frame where it
        // begins; by later frames it may have changed.
        if (car->changingGear && !waiting) {
            EXPECT_GE(car->engineRPM, 0.9f * car->maxEngineRPM);
        }
        waiting = car->changingGear;
        highest = std::max(highest, car->currentGear);
    }
    EXPECT_EQ(highest, 3);
    EXPECT_TRUE(StepUntil([&] {
        VehicleTest::Hold(*car, {.brake = 0.3f}, 1);
        // Stops at the lowest forward gear, while the truck may still be rolling, so the brake
        // does not go on into reverse.
        return car->currentGear == 0;
    }, 900));
    EXPECT_EQ(car->direction, 1);
    // The hook hears each completed gear once and in order, with none skipped: up through 1, 2 and
    // 3, then down through 2, 1 and 0.
    EXPECT_EQ(car->gearsEnded, (std::vector<int>{1, 2, 3, 2, 1, 0}));
}

TEST_F(VehicleGearTest, ChangingGearToReverseCompletesAfterTheDelayInGameTime) {
    car->gearShiftingDelay = 0.5f;
    car->currentGear = 2;
    const double start = engine::Time::gameTime();
    car->ChangingGear(-1);
    EXPECT_TRUE(car->changingGear);
    EXPECT_TRUE(StepUntil([&] { return !car->changingGear; }, 120));
    EXPECT_GE(engine::Time::gameTime() - start, 0.5);
    // The change is noticed on frame boundaries, so it may come up to two frames after the delay
    // has run out.
    EXPECT_LT(engine::Time::gameTime() - start, 0.5 + 2 * kFrame);
    // Reverse is no gear index of its own: the truck ends in gear 0 with direction -1, and just
    // the hook is given the -1.
    EXPECT_EQ(car->currentGear, 0);
    EXPECT_EQ(car->direction, -1);
    EXPECT_EQ(car->gearsEnded, std::vector<int>{-1});
}

TEST_F(VehicleGearTest, BrakeHeldAtStandstillEntersReverseAndGasLeavesIt) {
    Hold({.brake = 1}, 1);
    EXPECT_EQ(car->direction, -1);
    EXPECT_EQ(car->currentGear, 0);
    Hold({.brake = 1}, 2);
    EXPECT_LT(car->transform().position().z, -1) << "in reverse the brake pedal drives backward";
    EXPECT_LE(car->speed, car->maxReverseSpeed);
    EXPECT_TRUE(StepUntil([&] {
        VehicleTest::Hold(*car, {.gas = 1}, 1);
        return car->direction == 1;
    }, 300));
    // Leaving reverse is a gear change too, reported as 0 after the -1 that entered it.
    EXPECT_EQ(car->gearsEnded, (std::vector<int>{-1, 0}));
}

TEST_F(VehicleGearTest, SemiAutomaticGearKeepsThePedalsOutOfTheGearbox) {
    car->semiAutomaticGear = true;
    // The same pedal at standstill that reverses an automatic truck; here two seconds of it must
    // start no shift at all.
    Hold({.brake = 1}, 2);
    EXPECT_EQ(car->direction, 1);
    EXPECT_FALSE(car->changingGear);
    EXPECT_TRUE(car->gearsEnded.empty());
}

TEST_F(VehicleGearTest, NothingAdvancesAtTimeScaleZero) {
    car->automaticGear = false;
    car->useNOS = true;
    car->NoS = 50;
    car->boostInput = 2;
    Hold({.gas = 1}, 0.5);
    // Leaves a shift pending when time stops, so that the test also covers the delay of the
    // gearbox.
    car->ChangingGear(3);
    engine::Time::setTimeScale(0);
    // One frame passes at scale zero before the snapshot, so the values compared below were both
    // taken with time stopped.
    Step(1);
    const engine::Vector3 where = car->transform().position();
    const float speed = car->speed, rpm = car->engineRPM, nitro = car->NoS;
    Hold({.gas = 1}, 3);
    EXPECT_EQ(car->transform().position(), where);
    EXPECT_EQ(car->speed, speed);
    EXPECT_EQ(car->engineRPM, rpm);
    EXPECT_EQ(car->NoS, nitro);
    EXPECT_TRUE(car->changingGear);
    EXPECT_TRUE(car->gearsEnded.empty());
    engine::Time::setTimeScale(1);
    // Once time runs again the pending shift completes as gear 3; it was held up, not lost.
    Step(60);
    EXPECT_EQ(car->gearsEnded, std::vector<int>{3});
}

class VehicleDamageTest : public VehicleFixture {};

TEST_F(VehicleDamageTest, AHardContactCallsTheCrashHookBeforeCountingDamage) {
    struct Case {
        float approach;  // m/s
        bool crash;
    };
    car->minimumCollisionForce = 5;
    // The threshold of 5 lies between the two speeds: 2 m/s is a bump that leaves no trace, 8 m/s
    // a crash.
    for (const Case& c : {Case{2, false}, Case{8, true}}) {
        SCOPED_TRACE(c.approach);
        // Both cases drive the same truck, so the marks of an earlier crash are wiped first.
        car->damage = 0;
        car->damageAtCrash.clear();
        car->shakeCamera = false;
        engine::GameObject* wall = engine::GameObject::Create("Wall");
        // With a depth of 1 the near face of the wall is at z = 3.5, and with a height of 3 it
        // reaches from the ground up.
        wall->transform().setPosition({0, 1.5f, 4});
        wall->Add<engine::BoxCollider>()->size = {6, 3, 1};
        car->rigid->setVelocity({0, 0, c.approach});
        EXPECT_TRUE(StepUntil([&] { return car->speed < 0.1f; }, 120)) << "stopped by the wall";
        // The hook recorded a damage of 0 and the counter reads 1 afterwards, which proves the
        // order; counting first would have recorded 1.
        EXPECT_EQ(car->damageAtCrash, c.crash ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(car->damage, c.crash ? 1 : 0);
        EXPECT_EQ(car->shakeCamera, c.crash);
        // The wall has to go before the truck is put back at the origin, and two frames then pass
        // before the next wall appears.
        engine::World::Destroy(wall);
        car->transform().setPosition({});
        Step(2);
    }
}

TEST_F(VehicleDamageTest, RepairNowResetsTheDamageAndIsCleared) {
    car->damage = 3;
    car->repairNow = true;
    runtime().Step(0.02);
    EXPECT_EQ(car->damage, 0);
    EXPECT_FALSE(car->repairNow);
    EXPECT_EQ(car->repairs, 1);
    // Further frames bring no second repair, as the request was used up by the first.
    Step(10);
    EXPECT_EQ(car->repairs, 1);
}

}  // namespace
}  // namespace vehicle_test
