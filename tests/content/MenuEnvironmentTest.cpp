#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "content/scenes/SceneEnvironment.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "engine/resources/Streaming.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "presentation/EnvironmentManagerMenu.h"
#include "support/EngineTest.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::Streaming;

// The menu environment as the menu scene builds it, beside a catalogue of four trucks: two of one maker, one of
// another, and one whose maker has no logo.
class MenuEnvironmentTest : public testing_support::EngineTest {
protected:
    MenuEnvironmentTest() {
        content::RegisterEnvironmentAssets();
        engine::GameObject* kept = NewObject("Backend");
        engine::World::KeepAcrossLoads(kept);
        backend = kept->Add<Jov::PlayFabManager>();
        AddTruck("truck_a", M::TruckCompanyType::Cad);
        AddTruck("truck_b", M::TruckCompanyType::Cad);
        AddTruck("truck_c", M::TruckCompanyType::Voldo);
        AddTruck("truck_x", M::TruckCompanyType::None);
        LoadScene("Menu", [](engine::Scene& scene) { content::BuildMenuEnvironment(scene); });
        menu = Jov::EnvironmentManagerMenu::Instance.get();
    }

    void AddTruck(const std::string& id, M::TruckCompanyType maker) {
        auto truck = std::make_shared<M::EconomyTruck>();
        truck->ItemId = id;
        truck->economyTruckData = std::make_shared<M::EconomyTruckData>();
        truck->economyTruckData->CompanyType = maker;
        auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
        entry->AddEconomyItem(truck);
        backend->pfEconomy.truckList.push_back(entry);
    }
    void Show(const std::string& id) { Jov::Events::UIMenu::ShowShowroomTruck.Call(id); }
    engine::GameObject& Logos() const { return menu->logoParent->gameObject(); }
    // The logos placed, and which of them shows.
    std::string Placed() const {
        std::string placed;
        for (const auto& logo : Logos().children())
            if (!logo->IsDestroyRequested())
                placed += logo->name() + (logo->activeSelf() ? "(shown) " : " ");
        return placed;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::EnvironmentManagerMenu* menu = nullptr;
};

TEST_F(MenuEnvironmentTest, ReachingTheMenuIsRememberedAndTheFuelPointBlockGoesWithIt) {
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(engine::Prefs::GetInt(Jov::EnvironmentManagerMenu::kFirstLoginKey), 1);
    const engine::Ref<engine::GameObject> block = menu->fuelPointBlock;
    ASSERT_TRUE(block);
    engine::World::Destroy(&menu->gameObject());
    Step();
    EXPECT_FALSE(block);
    EXPECT_FALSE(Jov::EnvironmentManagerMenu::Instance);
}

// Each maker's logo is placed once and reused; a scene load forgets them, so the next request places it anew.
TEST_F(MenuEnvironmentTest, TwoTrucksOfOneMakerPlaceItsLogoOnce) {
    Show("truck_a");
    Step(3);
    Show("truck_b");
    Step(3);
    EXPECT_EQ(Streaming::Test::LoadCount("Cad"), 1);
    EXPECT_EQ(Placed(), "CadLogo(shown) ");
    Show("truck_c");
    Step(3);
    EXPECT_EQ(Placed(), "CadLogo VoldoLogo(shown) ");
    Show("truck_a");
    Step();
    EXPECT_EQ(Placed(), "CadLogo(shown) VoldoLogo ");

    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::GameScene, {});
    Show("truck_b");
    Step(3);
    EXPECT_EQ(Streaming::Test::LoadCount("Cad"), 2);
}

// Requests overlap while logos stream in: the latest request's logo shows, whatever order the assets arrive
// in, and no maker ever has two logos.
TEST_F(MenuEnvironmentTest, OverlappingRequestsShowTheLatestAndPlaceEachLogoOnce) {
    Streaming::Test::HoldKey("Cad");
    Show("truck_a");
    Show("truck_c");
    Step(3);
    EXPECT_EQ(Placed(), "VoldoLogo(shown) ");
    Streaming::Test::ReleaseHeld("Cad");
    Step(3);
    EXPECT_EQ(Placed(), "VoldoLogo(shown) CadLogo ") << "the earlier request's logo arrives hidden";

    Jov::Events::JovScene::SceneLoadStarted.Call(Jov::JovSceneType::GameScene, {});
    for (auto& logo : Logos().children()) engine::World::Destroy(logo.get());
    Step();
    Streaming::Test::HoldKey("Cad");
    Show("truck_a");
    Show("truck_b");
    Streaming::Test::ReleaseHeld("Cad");
    Step(3);
    EXPECT_EQ(Placed(), "CadLogo(shown) ") << "the second copy of one maker is let go";
}

// A truck whose maker has no logo shows none, the other logos hidden, and the next request still works.
TEST_F(MenuEnvironmentTest, AMakerWithoutALogoOrAnUnknownTruckShowsNone) {
    Show("truck_c");
    Step(3);
    for (const char* id : {"truck_x", "no_such_truck"}) {
        SCOPED_TRACE(id);
        Show(id);
        Step(3);
        EXPECT_EQ(Placed(), "VoldoLogo ");
    }
    Show("truck_a");
    Step(3);
    EXPECT_EQ(Placed(), "VoldoLogo CadLogo(shown) ");
}

}  // namespace
