#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/BuiltIn.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "support/TruckFixture.h"
#include "truck/PerformanceBars.h"
#include "ui/menu/UIManagerMenu.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"

namespace {

using MAVO3::Server::Domain::Models::InventoryTruck;

struct Levels {
    int engine = 0, turbo = 0, gearbox = 0, tire = 0, suspension = 0, nitro = 0;
};

// A game manager and a backend cache holding the owned trucks; nothing is stepped, so neither starts.
class TruckPerformanceTest : public truck_test::TruckFixture {
protected:
    TruckPerformanceTest() {
        engine::GameObject* root = NewObject("Managers");
        backend = root->Add<Jov::PlayFabManager>();
        game = root->Add<Jov::GameManager>();
    }

    void Own(const std::string& instanceId, Levels levels) {
        auto truck = std::make_shared<InventoryTruck>();
        truck->ItemInstanceId = instanceId;
        auto& data = *truck->inventoryTruckData;
        data.EngineLevel = levels.engine;
        data.TurboLevel = levels.turbo;
        data.GearboxLevel = levels.gearbox;
        data.TireLevel = levels.tire;
        data.SuspensionLevel = levels.suspension;
        data.NitroLevel = levels.nitro;
        backend->pfInventory.truckList.push_back(truck);
    }

    // What the spawners do for a shown truck.
    void Apply(Jov::VehicleController* car, const std::string& instanceId) {
        game->rccController = car;
        game->GetPerformanceValues(instanceId);
        game->GetDefaultPerformanceValues();
        game->SetPerformanceValues(car);
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::GameManager* game = nullptr;
};

TEST_F(TruckPerformanceTest, UpgradeLevelsAddToTheTemplateValues) {
    Own("owned-1", {.engine = 2, .turbo = 1, .gearbox = 3, .tire = 5, .suspension = 5, .nitro = 2});
    auto* car = MakeTruck("truck_a", {.defaultOffroad = 2});
    const float torque = car->engineTorque, speed = car->maxspeed, steer = car->steerHelperLinearVelStrength,
                delay = car->gearShiftingDelay;

    Apply(car, "owned-1");

    EXPECT_FLOAT_EQ(car->engineTorque, torque + 2000);
    EXPECT_FLOAT_EQ(car->maxspeed, speed + 52);
    EXPECT_FLOAT_EQ(car->steerHelperLinearVelStrength, steer + 0.5f);
    EXPECT_FLOAT_EQ(car->gearShiftingDelay, delay + 0.025f);
    EXPECT_FLOAT_EQ(car->tractionHelperStrength, 0.6f);
    EXPECT_FLOAT_EQ(PropertiesOf(*car).defaultOffroad, 2 + 10);
    EXPECT_TRUE(car->useNOS);
    EXPECT_FLOAT_EQ(car->maxNoS, 200);
    EXPECT_FLOAT_EQ(car->NoS, 200);
}

TEST_F(TruckPerformanceTest, HelperClampsAndGearDelayFollowTheLevels) {
    struct Case {
        Levels levels;
        float steerAdded, delayAdded;
    };
    const Case cases[] = {
        {{.tire = 20, .suspension = 5}, 1.f, 0.1f},
        {{.gearbox = 1}, 0.f, 0.05f},
        {{.gearbox = 4}, 0.f, 0.02f},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string id = "owned-" + std::to_string(index++);
        Own(id, c.levels);
        auto* car = MakeTruck("truck_" + id);
        const float steer = car->steerHelperLinearVelStrength, delay = car->gearShiftingDelay;
        Apply(car, id);
        EXPECT_FLOAT_EQ(car->steerHelperLinearVelStrength, steer + c.steerAdded) << id;
        EXPECT_FLOAT_EQ(car->gearShiftingDelay, delay + c.delayAdded) << id;
        EXPECT_FALSE(car->useNOS) << id;
        EXPECT_FLOAT_EQ(car->maxNoS, 100) << id;
    }
}

// Values applied again to a pooled truck, or applied after another model's defaults were read (the upgrade
// screens skip the default step), are what one application to a fresh truck gives.
TEST_F(TruckPerformanceTest, ApplyingAgainOrAfterAnotherTruckDoesNotAddUp) {
    Own("owned-1", {.engine = 2, .turbo = 1, .gearbox = 3, .tire = 5, .suspension = 5});
    auto* fresh = MakeTruck("truck_a", {.defaultOffroad = 2});
    Apply(fresh, "owned-1");

    auto* twice = MakeTruck("truck_a", {.defaultOffroad = 2});
    Apply(twice, "owned-1");
    Apply(twice, "owned-1");

    auto* other = MakeTruck("truck_b", {.defaultOffroad = 7});
    other->engineTorque = 5000;
    other->maxspeed = 300;
    auto* late = MakeTruck("truck_a", {.defaultOffroad = 2});
    Apply(other, "owned-1");
    game->GetPerformanceValues("owned-1");
    game->SetPerformanceValues(late);

    for (Jov::VehicleController* car : {twice, late}) {
        EXPECT_FLOAT_EQ(car->engineTorque, fresh->engineTorque);
        EXPECT_FLOAT_EQ(car->maxspeed, fresh->maxspeed);
        EXPECT_FLOAT_EQ(car->steerHelperLinearVelStrength, fresh->steerHelperLinearVelStrength);
        EXPECT_FLOAT_EQ(car->gearShiftingDelay, fresh->gearShiftingDelay);
        EXPECT_FLOAT_EQ(PropertiesOf(*car).defaultOffroad, PropertiesOf(*fresh).defaultOffroad);
    }
    EXPECT_FLOAT_EQ(game->defaultTorque, late->engineTorque - 2000);
}

TEST_F(TruckPerformanceTest, AnUnknownInstanceIdResetsTheExtrasAndTheNitroOfTheTruckReadBefore) {
    Own("owned-1", {.engine = 2, .turbo = 1, .gearbox = 3, .tire = 5, .suspension = 5, .nitro = 2});
    game->GetPerformanceValues("owned-1");

    game->GetPerformanceValues("not-owned");

    EXPECT_EQ(game->extraTorque, 0);
    EXPECT_EQ(game->extraSpeed, 0);
    EXPECT_EQ(game->extraOffroad, 0);
    EXPECT_EQ(game->engineLevel + game->turboLevel + game->gearboxLevel + game->gearLevel + game->tireLevel +
                  game->suspensionLevel,
              0);
    EXPECT_EQ(game->nitroLevel, 0);

    // Applied to a truck, the unknown id gives it none of the first truck's nitro.
    auto* car = MakeTruck("truck_b");
    game->rccController = car;
    game->GetDefaultPerformanceValues();
    game->SetPerformanceValues(car);
    EXPECT_FALSE(car->useNOS);
    EXPECT_FLOAT_EQ(car->maxNoS, 100);
}

TEST_F(TruckPerformanceTest, BarsShowTruncatedPowerAndOffroadRating) {
    auto* car = MakeTruck("truck_a", {.defaultOffroad = 3.9f});
    car->engineTorque = 7999;
    car->steerHelperLinearVelStrength = 0.6f;
    car->maxspeed = 450;

    const Jov::PerformanceBars bars = Jov::PerformanceBars::Of(*car);

    EXPECT_EQ(bars.speedText, "999 HP");
    EXPECT_EQ(bars.handlingText, "60 %");
    EXPECT_EQ(bars.offroadText, "15 %");
    EXPECT_FLOAT_EQ(bars.speedFill, 0.5f);
    EXPECT_FLOAT_EQ(bars.handlingFill, 0.6f);
    EXPECT_FLOAT_EQ(bars.offroadFill, 3.9f / 20);
}

TEST_F(TruckPerformanceTest, TheMenuTruckCardShowsTheCurrentTrucksBars) {
    auto* car = MakeTruck("truck_a", {.defaultOffroad = 3.9f});
    car->engineTorque = 7999;
    game->rccController = car;
    game->UpdatePerformanceBars();  // no menu: nothing to write

    engine::GameObject* card = NewObject("Card");
    auto* menu = card->Add<Jov::UIManagerMenu>();
    menu->speedText = card->Add<engine::Text>();
    menu->offroadText = engine::GameObject::Create("Offroad", card)->Add<engine::Text>();
    menu->offroadBar = card->Add<engine::Image>();
    game->UpdatePerformanceBars();
    EXPECT_EQ(menu->speedText->text(), "999 HP");
    EXPECT_EQ(menu->offroadText->text(), "15 %");
    EXPECT_FLOAT_EQ(menu->offroadBar->fill(), 3.9f / 20);
}

}  // namespace

namespace {

using MAVO3::Server::Domain::Models::InventoryTruck;

// What one run on the flat road gave: seconds from standstill to 60 km/h, the speed after 35 s of full gas, and
// the speed left after 4 s of full steering without gas from an entry at 60 km/h.
struct RoadRun {
    double toSixty = 0;
    float topSpeed = 0;
    float curveSpeed = 0;
};

// The same road for every truck: a flat 2 km slab, the managers kept from starting, each truck with its
// engine running and the nitro button held throughout (nitro works only on a truck that has it). Each frame
// is one physics step, so every run takes its readings after the same steps.
class UpgradesOnTheRoadTest : public TruckPerformanceTest {
protected:
    static constexpr int kStepsPerSecond = 50;

    UpgradesOnTheRoadTest() {
        backend->setEnabled(false);
        game->setEnabled(false);
        Jov::GameManager::driftMode = false;
        Jov::GameManager::burnedTires = false;
        // With its dust, as in the game, a truck drives against the base drag.
        engine::BuiltIn::RegisterTemplate("Misc/OffroadParticle", [] {
            engine::GameObject* dust = engine::GameObject::Create("OffroadParticle");
            dust->Add<engine::ParticleSystem>();
            return dust;
        });
        platform::vehicle::VehicleTest::FlatGround();
        runtime().StepFrames(1, engine::Time::fixedStep());  // the road in place before the first truck comes
    }

    Jov::VehicleController* Ready(const std::string& instanceId) {
        // Near one edge of the slab, so the fastest truck stays on it for the whole run.
        auto* car = MakeTruck("truck_a", {}, {0, 0, -950});
        car->engineTorque = 3000;
        car->maxspeed = 110;
        Apply(car, instanceId);
        car->StartEngine();
        Hold(*car, 0, 0, 3);
        return car;
    }

    void Hold(Jov::VehicleController& car, float gas, float steer, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            car.gasInput = gas;
            car.steerInput = steer;
            car.boostInput = 2;
            runtime().StepFrames(1, engine::Time::fixedStep());
        }
    }

    RoadRun Run(const std::string& instanceId) {
        RoadRun run;
        Jov::VehicleController* car = Ready(instanceId);
        int steps = 0;
        for (; car->speed < 60 && steps < 60 * kStepsPerSecond; ++steps) Hold(*car, 1, 0);
        run.toSixty = static_cast<double>(steps) / kStepsPerSecond;
        Hold(*car, 1, 0, 35 * kStepsPerSecond - steps);
        run.topSpeed = car->speed;
        engine::World::Destroy(&car->gameObject());
        runtime().StepFrames(1, engine::Time::fixedStep());

        car = Ready(instanceId);
        for (steps = 0; car->speed < 60 && steps < 60 * kStepsPerSecond; ++steps) Hold(*car, 1, 0);
        // Every truck enters the curve at exactly 60 km/h, whatever its last step overshot.
        car->rigid->setVelocity(car->transform().forward() * (60 / 3.6f));
        Hold(*car, 0, 1, 4 * kStepsPerSecond);
        run.curveSpeed = car->speed;
        engine::World::Destroy(&car->gameObject());
        runtime().StepFrames(1, engine::Time::fixedStep());
        return run;
    }
};

// Each row upgrades one part of the starter's template and says what the part does to each reading: better
// than the part's lower level (the stock truck for the first level), the same as the stock truck, or no worse.
TEST_F(UpgradesOnTheRoadTest, EachUpgradeShowsOnTheRoadTheWayItSays) {
    Own("stock", {});
    const RoadRun stock = Run("stock");
    EXPECT_GT(stock.toSixty, 1);
    EXPECT_GT(stock.topSpeed, 70);
    EXPECT_LE(stock.topSpeed, 110);
    EXPECT_LT(stock.curveSpeed, 50) << "a curve costs the stock truck speed";

    enum Effect { Better, Same, NoWorse };
    struct Case {
        const char* name;
        Levels levels;
        Effect toSixty, topSpeed, curve;
    };
    const Case cases[] = {
        {"engine 1", {.engine = 1}, Better, Better, Same},
        {"engine 5", {.engine = 5}, Better, Better, Same},
        {"turbo 1", {.turbo = 1}, Better, Better, Same},
        {"turbo 5", {.turbo = 5}, Better, Better, Same},
        {"gearbox 1", {.gearbox = 1}, Better, Better, Same},
        {"gearbox 5", {.gearbox = 5}, Better, Better, Same},
        {"tire 1", {.tire = 1}, Better, NoWorse, Better},
        {"tire 5", {.tire = 5}, Better, NoWorse, Better},
        {"suspension 1", {.suspension = 1}, Same, Same, Better},
        {"suspension 5", {.suspension = 5}, Same, Same, Better},
        // Nitro's level is its reserve, which outlasts the run to 60 km/h from level 1 on.
        {"nitro 1", {.nitro = 1}, Better, NoWorse, Same},
        {"nitro 5", {.nitro = 5}, NoWorse, NoWorse, Same},
    };
    RoadRun lower = stock;
    std::string lowerPart;
    for (const Case& c : cases) {
        Own(c.name, c.levels);
        const RoadRun run = Run(c.name);
        const std::string part = std::string(c.name).substr(0, std::string(c.name).find(' '));
        if (part != lowerPart) lower = stock;
        // Quicker is fewer seconds; the speeds are better higher.
        // Same allows a step's worth of difference: the straight run still carries a trace of sideways motion,
        // which the steer helper damps its own way.
        const auto check = [&](const char* reading, Effect effect, double value, double lowerValue,
                               double stockValue, double margin, double sameWithin) {
            switch (effect) {
                case Better: EXPECT_GT(value, lowerValue + margin) << c.name << ": " << reading; break;
                case Same: EXPECT_NEAR(value, stockValue, sameWithin) << c.name << ": " << reading; break;
                case NoWorse: EXPECT_GE(value, lowerValue - sameWithin) << c.name << ": " << reading; break;
            }
        };
        check("time to 60 km/h", c.toSixty, -run.toSixty, -lower.toSixty, -stock.toSixty, 0.05, 0.021);
        check("top speed", c.topSpeed, run.topSpeed, lower.topSpeed, stock.topSpeed, 1, 0.05);
        check("speed through the curve", c.curve, run.curveSpeed, lower.curveSpeed, stock.curveSpeed, 0.3, 0.01);
        EXPECT_LE(run.topSpeed, 110 + 10 * c.levels.engine + 8 * c.levels.turbo + 8 * c.levels.gearbox) << c.name;
        lower = run;
        lowerPart = part;
    }
}

}  // namespace
