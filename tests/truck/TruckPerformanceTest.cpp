#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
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

TEST_F(TruckPerformanceTest, AnUnknownInstanceIdResetsTheExtrasButKeepsNitro) {
    Own("owned-1", {.engine = 2, .turbo = 1, .gearbox = 3, .tire = 5, .suspension = 5, .nitro = 2});
    game->GetPerformanceValues("owned-1");

    game->GetPerformanceValues("not-owned");

    EXPECT_EQ(game->extraTorque, 0);
    EXPECT_EQ(game->extraSpeed, 0);
    EXPECT_EQ(game->extraOffroad, 0);
    EXPECT_EQ(game->engineLevel + game->turboLevel + game->gearboxLevel + game->gearLevel + game->tireLevel +
                  game->suspensionLevel,
              0);
    EXPECT_EQ(game->nitroLevel, 2);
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
