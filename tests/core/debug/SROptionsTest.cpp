/*
 * Reads and writes the debug console's options by name and checks their effect on a real truck, on
 * the change events and on the shared console. The truck options act on the spawner's current
 * truck record, so a test decides what they find by placing a truck there or leaving the record
 * empty. The kinematic test also gives that record to the gameplay manager, which freezes the
 * truck first. Most tests use a container of their own; the last one uses the container that
 * start-up makes and the console reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/debug/SROptions.h"
#include "core/gameplay/GameplayManager.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "platform/debugconsole/DebugConsole.h"
#include "truck/support/TruckFixture.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace {

namespace console = platform::debugconsole;
using console::OptionValue;

class SROptionsTest : public truck_test::TruckFixture {
protected:
    // No truck is made here, so each test starts with the spawner's empty record.
    SROptionsTest() {
        spawner = NewObject("Spawner")->Add<Jov::SpawnManager>();
        gameplay = NewObject("Gameplay")->Add<Jov::GameplayManager>();
    }

    // The spawner's current truck, with the kit's four wheels.
    Jov::VehicleController* SpawnCurrentTruck(const std::string& itemId = "truck_test_001") {
        Jov::VehicleController* car = MakeTruck(itemId);
        // Replaces the whole record, so a second call in one test turns the options to the newer
        // truck. The item id matters as much as the truck: an empty one counts as no truck.
        spawner->currentTruckPool = std::make_shared<Jov::TruckPool>(itemId, car, &PropertiesOf(*car));
        return car;
    }

    // The name must belong to an existing option, as the result of FindOption is used without a
    // check. Write also needs an option that has a setter.
    OptionValue Read(const char* name) { return options.FindOption(name)->get(); }
    void Write(const char* name, OptionValue value) { options.FindOption(name)->set(value); }

    // Front left comes first, the wheel the stance options read back. The pointers are borrowed
    // and last as long as the truck.
    static std::vector<platform::vehicle::VehicleWheel*> Wheels(Jov::VehicleController& car) {
        return {car.FrontLeftWheelCollider.get(), car.FrontRightWheelCollider.get(), car.RearLeftWheelCollider.get(),
                car.RearRightWheelCollider.get()};
    }

    Jov::SpawnManager* spawner = nullptr;
    Jov::GameplayManager* gameplay = nullptr;
    // Separate from the shared SROptions::Current, so handlers added here vanish with the test.
    Jov::SROptions options;
};

// With no truck the name reads as an empty variant, the switch as off and both numbers as -1. The
// second round has a real truck with an empty id, which shows that the writes do not reach it
// either.
TEST_F(SROptionsTest, WithoutATruckTheTruckOptionsReadNothingOffAndMinusOneAndWritesChangeNothing) {
    // The spawner's empty record, and a record whose truck carries no item id: neither is a truck.
    for (const bool withNamelessTruck : {false, true}) {
        Jov::VehicleController* car = nullptr;
        if (withNamelessTruck) car = SpawnCurrentTruck("");
        const float height = car ? car->transform().position().y : 0;
        // Empties the record of forces, so that anything found after the writes was caused by
        // them.
        engine::Physics::Test::ClearForces();
        EXPECT_TRUE(std::holds_alternative<std::monostate>(Read("TruckName")));
        EXPECT_EQ(std::get<bool>(Read("IsKinematic")), false);
        EXPECT_EQ(std::get<float>(Read("TuningStance")), -1);
        EXPECT_EQ(std::get<float>(Read("TuningStanceCamber")), -1);

        // Both values are tried, since the option's effect on a held truck does not depend on the
        // value written.
        for (const bool written : {true, false}) Write("IsKinematic", OptionValue{written});
        Write("TuningStance", OptionValue{0.7f});
        Write("TuningStanceCamber", OptionValue{4.0f});
        EXPECT_TRUE(engine::Physics::Test::Forces().empty());
        if (!car) continue;
        EXPECT_FALSE(car->rigid->kinematic);
        EXPECT_FLOAT_EQ(car->transform().position().y, height);
        // 0.3 and 0 are the wheels' values before any write; had the writes gone through they
        // would be 0.7 and 4.
        for (platform::vehicle::VehicleWheel* wheel : Wheels(*car)) {
            EXPECT_FLOAT_EQ(wheel->wheelCollider->suspensionDistance, 0.3f);
            EXPECT_FLOAT_EQ(wheel->camber, 0);
        }
    }
}

// Reading returns the front left wheel alone, so the other three are checked on the wheels
// themselves. The suspension distance goes from 0.3 to 0.2 and the camber to -2.5 on all four.
TEST_F(SROptionsTest, TheStanceOptionsSetTheFourMainWheelsAndReadTheFrontLeftOne) {
    Jov::VehicleController* car = SpawnCurrentTruck();
    EXPECT_EQ(std::get<std::string>(Read("TruckName")), "truck_test_001");
    EXPECT_FLOAT_EQ(std::get<float>(Read("TuningStance")), 0.3f);

    Write("TuningStance", OptionValue{0.2f});
    Write("TuningStanceCamber", OptionValue{-2.5f});
    for (platform::vehicle::VehicleWheel* wheel : Wheels(*car)) {
        EXPECT_FLOAT_EQ(wheel->wheelCollider->suspensionDistance, 0.2f) << wheel->gameObject().name();
        EXPECT_FLOAT_EQ(wheel->camber, -2.5f) << wheel->gameObject().name();
    }
    EXPECT_FLOAT_EQ(std::get<float>(Read("TuningStance")), 0.2f);
    EXPECT_FLOAT_EQ(std::get<float>(Read("TuningStanceCamber")), -2.5f);
}

// The written value is ignored: true and false both release the held truck and then flip its
// kinematic state.
TEST_F(SROptionsTest, WritingIsKinematicOnAHeldTruckLeavesItKinematicAUnitHigherWithAnUpwardKick) {
    for (const bool written : {true, false}) {
        Jov::VehicleController* car = SpawnCurrentTruck();
        // The gameplay manager and the spawner share one record, so the truck that is frozen is
        // the one the option acts on.
        gameplay->currentTruck = spawner->currentTruckPool;
        gameplay->FreezeTruck();
        // Turned off beforehand, so that finding it on afterwards shows the release switched it
        // on.
        car->rigid->useGravity = false;
        const engine::Vector3 before = car->transform().position();
        engine::Physics::Test::ClearForces();

        Write("IsKinematic", OptionValue{written});

        // The release makes the body dynamic, and the flip then makes it kinematic again.
        EXPECT_TRUE(car->rigid->kinematic) << "written " << written;
        EXPECT_EQ(car->rigid->constraints, engine::kFreezeNone);
        EXPECT_TRUE(car->rigid->useGravity);
        // No frame runs between the write and this check, so the one unit of height comes from the
        // release and not from the simulation.
        EXPECT_FLOAT_EQ(car->transform().position().y, before.y + 1);
        ASSERT_EQ(engine::Physics::Test::Forces().size(), 1u);
        const auto& kick = engine::Physics::Test::Forces().front();
        EXPECT_EQ(kick.body.get(), car->rigid.get());
        EXPECT_EQ(kick.mode, engine::ForceMode::Impulse);
        EXPECT_FLOAT_EQ(kick.vector.y, 150000);
        EXPECT_FLOAT_EQ(kick.vector.x, 0);
        EXPECT_TRUE(std::get<bool>(Read("IsKinematic")));
        // The next round makes a truck of its own, so this one is removed first and a frame lets
        // it go.
        engine::World::Destroy(&car->gameObject());
        Step();
    }
}

// Two threads add 300 handlers each to both lists, so each list must hold 600; an unguarded list
// could lose some. The handlers change plain integers, which is sound because the event is raised
// after both threads have been joined.
TEST_F(SROptionsTest, HandlersAddedFromTwoThreadsAreAllKeptAndNoOptionWriteReachesThem) {
    constexpr int kPerThread = 300;
    int heard = 0;
    int heardStandard = 0;
    std::string lastName;
    const auto add = [&] {
        for (int i = 0; i < kPerThread; ++i) {
            options.PropertyChanged.Add([&heard, &lastName](const Jov::SROptions&, const std::string& name) {
                ++heard;
                lastName = name;
            });
            options.AddPropertyChangedHandler(
                [&heardStandard](const console::OptionContainer&, const console::PropertyChangedEventArgs&) {
                    ++heardStandard;
                });
        }
    };
    std::thread first(add);
    std::thread second(add);
    first.join();
    second.join();
    EXPECT_EQ(options.PropertyChanged.Count(), 2u * kPerThread);
    EXPECT_EQ(options.InterfacePropertyChangedEventHandler.Count(), 2u * kPerThread);

    // Gives the truck options something to change, so the silence of the handlers is not due to
    // writes that did nothing.
    SpawnCurrentTruck();
    for (const console::Option& option : options.Options()) {
        if (option.ReadOnly()) continue;
        // Numbers get 0.4 and the other writable options get true.
        option.set(option.kind == console::OptionKind::Number ? OptionValue{0.4f} : OptionValue{true});
    }
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(heardStandard, 0);

    // Writes raise no event, so it is raised by hand here. One call reaches both lists, 600
    // handlers in each.
    options.OnPropertyChanged("TuningStance");
    EXPECT_EQ(heard, 2 * kPerThread);
    EXPECT_EQ(heardStandard, 2 * kPerThread);
    EXPECT_EQ(lastName, "TuningStance");
}

TEST_F(SROptionsTest, StartupMakesOneContainerThatTheConsoleReadsAlsoWhenTheRoomManagerWritesTheFlags) {
    Jov::SROptions::OnStartup();
    const std::shared_ptr<Jov::SROptions> first = Jov::SROptions::Current;
    ASSERT_NE(first, nullptr);
    // A second start-up must keep the container, or the console and holders of Current could end
    // up with different ones.
    Jov::SROptions::OnStartup();
    EXPECT_EQ(Jov::SROptions::Current, first);

    // Sets the field directly, past the option's setter. The console must still show "on", so it
    // reads the live field and not a stored copy.
    first->_remotePlayerReady = true;
    const auto remote = console::DebugConsole::Read("RemotePlayerReady");
    EXPECT_EQ(console::DebugConsole::Text(remote.value), "on");
    const console::Option* local = console::DebugConsole::FindOption("LocalPlayerReady");
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Category(), "TorvenNet");
    EXPECT_EQ(local->DisplayName(), "Local Player Ready");
    EXPECT_EQ(local->Description(), "Local player ready status.");
    EXPECT_EQ(console::DebugConsole::FindOption("TruckName")->DisplayName(), "Truck Name");
    EXPECT_EQ(console::DebugConsole::WriteText("TruckName", "x").refusal, "TruckName is read-only");
    // Current is static and outlives this test, so the flag is put back for whatever runs next.
    first->_remotePlayerReady = false;
}

}  // namespace
