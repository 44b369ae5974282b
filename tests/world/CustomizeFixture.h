#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/templates/PartTemplates.h"
#include "core/assets/AssetManager.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/economy/EconomyHorn.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "truck/RimKeeper.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnWorkerFixture.h"

namespace world_testing {

namespace CM = MAVO3::Server::Domain::Models;

// The worker's fixture with what the part walks read: the backend caches, the asset streaming, the root game
// manager and the seed's part templates. The truck model "truck_a" is in the catalogue with defaults: white
// solid paint, rim_front_line_000 in C0C0C0, vinyl_000 and the default interior in 3A3A3A.
class CustomizeFixture : public SpawnWorkerFixture {
protected:
    static constexpr const char* kDefaultRim = "rim_front_line_000";

    CustomizeFixture() {
        content::RegisterPartTemplates();
        engine::GameObject& root = spawner->gameObject();
        backend = root.Add<Jov::PlayFabManager>();
        assets = root.Add<Jov::AssetManager>();
        game = root.Add<Jov::GameManager>();
        customize = spawner->spawnCustomizeHelper.get();
        Step();
        // The game manager's start-up switches the log off; these tests read it.
        engine::Log::SetEnabled(true);

        auto paint = Sell<CM::EconomyPaint>(backend->pfEconomy.paintList, "paint_white");
        paint->economyPaintData->ColorHexCode = "FFFFFF";
        paint->economyPaintData->PaintType = CM::PaintType::Solid;
        for (const char* rim : {"rim_front_line_000", "rim_front_line_001"})
            Sell<CM::EconomyRimFrontLine>(backend->pfEconomy.rimFrontLineList, rim);
        Sell<CM::EconomyWindowTint>(backend->pfEconomy.windowTintList, "window_tint_000");
        Sell<CM::EconomyHorn>(backend->pfEconomy.hornList, "horn_000");
        Sell<CM::EconomyVinyl>(backend->pfEconomy.vinylList, "vinyl_000")->economyVinylData->ColorHexCode = "000000";
        Sell<CM::EconomyLed>(backend->pfEconomy.ledList, "led_000");
        Sell<CM::EconomyInterior>(backend->pfEconomy.interiorList, "interior_default_000");
        CatalogueTruck(kTruck);
    }

    // A store entry selling one new item of kind K under `id`, appended to the catalogue list.
    template <class K, class List>
    static std::shared_ptr<K> Sell(List& list, const std::string& id) {
        auto item = std::make_shared<K>();
        item->ItemId = id;
        list.push_back(StoreEntry(item));
        return item;
    }

    template <class K>
    static std::shared_ptr<CM::EconomyItem<K>> StoreEntry(std::shared_ptr<K> item) {
        auto entry = std::make_shared<CM::EconomyItem<K>>();
        entry->AddEconomyItem(item);
        return entry;
    }

    std::shared_ptr<CM::EconomyTruck> CatalogueTruck(const std::string& id) {
        auto truck = Sell<CM::EconomyTruck>(backend->pfEconomy.truckList, id);
        CM::EconomyTruckData& data = *truck->economyTruckData;
        data.PaintId = "paint_white";
        data.FrontLineId = kDefaultRim;
        data.RimDefaultColor = "C0C0C0";
        data.WindowTintId = "window_tint_000";
        data.HornId = "horn_000";
        data.VinylId = "vinyl_000";
        data.LedId = "led_000";
        data.InteriorId = "interior_default_000";
        data.InteriorDefaultColor = "3A3A3A";
        data.TuningStanceHeight = "0.04";
        data.TuningStanceCamber = "0";
        return truck;
    }

    // An owned part of the inventory list with its instance id.
    template <class Owned, class List>
    static std::shared_ptr<Owned> Own(List& list, const std::string& itemId, const std::string& instanceId) {
        auto part = std::make_shared<Owned>();
        part->ItemId = itemId;
        part->ItemInstanceId = instanceId;
        list.push_back(part);
        return part;
    }

    std::shared_ptr<CM::InventoryTruck> OwnTruck(const std::string& instanceId, const std::string& model = kTruck) {
        return Own<CM::InventoryTruck>(backend->pfInventory.truckList, model, instanceId);
    }

    void Run(engine::Task<> task) {
        ASSERT_TRUE(task.IsDone());
        EXPECT_FALSE(task.Failed());
        task.Resume();
    }

    // The ids of the templates loaded since the log was last cleared, in order, without repeats in a row.
    std::vector<std::string> Loads() {
        std::vector<std::string> loads;
        const std::string prefix = "loaded: resources";
        for (const auto& line : log().Lines())
            if (line.message.rfind(prefix, 0) == 0) {
                const std::string name = line.message.substr(prefix.size());
                const std::string path = name.substr(name.find_last_of('/') + 1);
                if (loads.empty() || loads.back() != path) loads.push_back(path);
            }
        return loads;
    }

    // The rim on each main wheel of the truck.
    static std::vector<Jov::RimKeeper*> MainRims(const Jov::TruckPool& tp) {
        std::vector<Jov::RimKeeper*> rims;
        const Jov::VehicleController& car = *tp.RCC;
        for (const auto* wheel : {&car.FrontLeftWheelTransform, &car.FrontRightWheelTransform,
                                  &car.RearLeftWheelTransform, &car.RearRightWheelTransform})
            rims.push_back((*wheel)->ChildCount() ? (*wheel)->Child(0)->gameObject().Get<Jov::RimKeeper>() : nullptr);
        return rims;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::AssetManager* assets = nullptr;
    Jov::GameManager* game = nullptr;
    Jov::SpawnCustomizeHelper* customize = nullptr;
};

}  // namespace world_testing
