/*
 * Exercises the fast-travel menu from three sides: the truck list for a destination, the city
 * markers on the map, and the pop-up for a player without a suitable truck. TripRequests listens
 * to the outgoing events and appends one string for each to a shared list, so a test can compare
 * both content and order. The truck fixture fills the backend profile, catalogue and inventory
 * before the scene loads, then finds the panel in the loaded scene. Tests then raise a show event
 * or tap a button and compare the recorded strings with the visible state.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyTruckData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/json/ModelEnum.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileGame.h"
#include "content/scenes/TravelScreens.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/FastTravelCityName.h"
#include "ui/menu/FastTravelDontHaveTruckPopUpPanel.h"
#include "ui/menu/FastTravelSelectTruckButton.h"
#include "ui/menu/FastTravelSelectTruckPanel.h"
#include "ui/menu/GameTypeSelectionPanel.h"
#include "world/JovSceneManager.h"

namespace fast_travel_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using testing_support::Tap;

// The fast-travel requests, in order.
class TripRequests : public engine::Component {
public:
    // One string for each event heard, in order of arrival. Tests clear it after their set-up
    // taps, because picking a truck is recorded too.
    std::vector<std::string> calls;
    // A copy of the last drive received, so its fields can still be checked after the event call
    // has returned.
    M::MissionData selected;

    // Subscriptions are made on enabling and dropped in OnDisabled, so switching the component off
    // and on again does not record an event twice.
    void OnEnabled() override {
        namespace Menu = Jov::Events::UIMenu;
        hooks.AddLinked(this, Menu::SelectFastTravelTruck,
                        [this](const std::string& id) { calls.push_back("truck " + id); });
        hooks.AddLinked(this, Menu::SelectFreeDrive, [this](M::MissionData& drive) {
            selected = drive;
            calls.push_back("SelectFreeDrive " + Name(drive.FromCity));
        });
        hooks.AddLinked(this, Jov::Events::UIGamePlay::BuyUseFastTravel,
                        [this](M::CityType city) { calls.push_back("BuyUseFastTravel " + Name(city)); });
        // The transform may be null. The " at " part is added only when there is one, so Rome with
        // a station gives "city Rome at Station" and without one just "city Rome".
        hooks.AddLinked(this, Jov::Events::UICommon::SelectFastTravelCity, [this](M::CityType city, engine::Transform* at) {
            calls.push_back("city " + Name(city) + (at ? " at " + at->gameObject().name() : ""));
        });
    }
    void OnDisabled() override { hooks.RemoveAll(); }
    static std::string Name(M::CityType city) { return std::string(M::ModelEnum::Name(city)); }

private:
    Jov::EventHooks hooks;
};

// The truck list over a garage of two trucks of the European model and one of the North American one.
class FastTravelSelectTruckTest : public testing_support::EngineTest {
protected:
    // The order matters: the managers and their data come first, the scene second, and the panel
    // is looked up last because it exists only once the scene has been loaded.
    FastTravelSelectTruckTest() {
        GameObject* root = NewObject("Managers");
        // The managers are made before LoadScene and must outlive it, because the fixture keeps
        // plain pointers to them.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        backend->pfProfile.profileGame = std::make_shared<M::ProfileGame>();
        scenes = root->Add<Jov::JovSceneManager>();
        // The default is a running game. The test for the menu route changes this to MenuScene
        // before it confirms.
        scenes->currentSceneType = Jov::JovSceneType::GameScene;
        requests = root->Add<TripRequests>();
        Catalogue("truck_eu", M::RegionType::Europe);
        Catalogue("truck_na", M::RegionType::NorthAmerica);
        // The North American truck is owned between the two European ones, so the European list
        // has to skip an entry: its second item is the third truck of the inventory.
        Own("truck_eu", "eu-1");
        Own("truck_na", "na-1");
        Own("truck_eu", "eu-2");

        LoadScene("TravelScreens", menu_canvas_testing::MenuPagesScene(content::BuildMenuTravelScreens));
        Step();
        panel = engine::World::FindFirst<Jov::FastTravelSelectTruckPanel>();
    }

    // Adds a model that is allowed in exactly one region. Trucks owned by the player refer to it
    // through the same id.
    void Catalogue(const std::string& id, M::RegionType region) {
        auto truck = std::make_shared<M::EconomyTruck>(id);
        truck->economyTruckData->RegionTypeList->push_back(region);
        auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
        entry->AddEconomyItem(truck);
        backend->pfEconomy.truckList.push_back(entry);
    }
    // The item id names the model and may repeat, while the instance id tells two owned trucks of
    // that model apart.
    void Own(const std::string& id, const std::string& instance) {
        auto owned = std::make_shared<M::InventoryTruck>();
        owned->ItemId = id;
        owned->ItemInstanceId = instance;
        backend->pfInventory.truckList.push_back(owned);
    }
    // The panel's list can hold empty or hidden entries, so only active items are returned, in
    // list order. The pointers do not own the items.
    std::vector<Jov::FastTravelSelectTruckButton*> ShownItems() const {
        std::vector<Jov::FastTravelSelectTruckButton*> shown;
        for (const auto& item : panel->fastTravelSelectTruckButtonList)
            if (item && item->gameObject().activeSelf()) shown.push_back(item.get());
        return shown;
    }
    // Both images must agree: the active one on and the passive one off. A false result therefore
    // does not prove that the passive image is showing.
    static bool Marked(const Jov::FastTravelSelectTruckButton& item) {
        return item.backgroundImageActive->gameObject().activeSelf() &&
               !item.backgroundImagePassive->gameObject().activeSelf();
    }
    // The button counts as open only when it accepts input and the filter object over it is off.
    bool ConfirmOpen() const {
        return panel->confirmButton->interactable() && !panel->confirmButtonFilter->gameObject().activeSelf();
    }
    // The list shown for a trip to the city.
    void ShowFor(M::RegionType region, M::CityType city) {
        // The page's group is activated directly, so the tests do not depend on whatever else
        // would bring the page up.
        Jov::PanelActivator::ActivePanel(panel->canvasGroup);
        Jov::Events::UIMenu::ShowFastTravelSelectTruckPanel.Call(region, city);
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::JovSceneManager* scenes = nullptr;
    TripRequests* requests = nullptr;
    Jov::FastTravelSelectTruckPanel* panel = nullptr;
};

// Both items carry the same object name, so only the instance id in the recorded request can show
// which truck was picked.
TEST_F(FastTravelSelectTruckTest, TwoOwnedTrucksOfOneModelAppearAndEachPicksItsOwnInstance) {
    ShowFor(M::RegionType::Europe, M::CityType::Paris);
    const auto items = ShownItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->gameObject().name(), "truck_eu");
    EXPECT_EQ(items[1]->gameObject().name(), "truck_eu");
    EXPECT_FALSE(ConfirmOpen()) << "closed until a truck is picked";

    // The second item is tapped first, so the expected ids come in the reverse of list order. The
    // second tap must also take the mark away from the item tapped before.
    ASSERT_TRUE(Tap(items[1]->selectButton));
    ASSERT_TRUE(Tap(items[0]->selectButton));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"truck eu-2", "truck eu-1"}));
    EXPECT_TRUE(Marked(*items[0]));
    EXPECT_FALSE(Marked(*items[1])) << "only the last pick stays marked";
    EXPECT_TRUE(ConfirmOpen());
}

// Shows three destinations in a row on one panel, with two, none and one matching truck, to catch
// state left over from the previous list.
TEST_F(FastTravelSelectTruckTest, ADestinationWithoutOwnedTrucksHidesTheOldListAndKeepsTheTripClosed) {
    ShowFor(M::RegionType::Europe, M::CityType::Paris);
    ASSERT_TRUE(Tap(ShownItems()[0]->selectButton));
    requests->calls.clear();

    // No catalogue entry names this region, so none of the three owned trucks qualifies, and the
    // pick made for Paris must not keep the confirm button open.
    ShowFor(M::RegionType::MiddleEast, M::CityType::Dubai);
    EXPECT_TRUE(ShownItems().empty());
    EXPECT_FALSE(ConfirmOpen());
    EXPECT_FALSE(Tap(panel->confirmButton)) << "the confirm button is closed";
    EXPECT_TRUE(requests->calls.empty()) << "no trip with a truck the destination does not allow";

    ShowFor(M::RegionType::NorthAmerica, M::CityType::NewYork);
    ASSERT_EQ(ShownItems().size(), 1u) << "the reused items: one shown, the others stay hidden";
    // The first item was marked during the Paris list, and that mark must not carry over to the
    // truck shown now.
    EXPECT_FALSE(Marked(*ShownItems()[0]));
}

TEST_F(FastTravelSelectTruckTest, ConfirmOutsideTheMenuChoosesTheFreeDriveAndAsksForTheTrip) {
    ShowFor(M::RegionType::Europe, M::CityType::Paris);
    ASSERT_TRUE(Tap(ShownItems()[0]->selectButton));
    // Drops the recorded truck pick, so the comparison below covers only what the confirm button
    // sends.
    requests->calls.clear();
    ASSERT_TRUE(Tap(panel->confirmButton));
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"SelectFreeDrive Paris", "BuyUseFastTravel Paris"}));
    EXPECT_EQ(requests->selected.FromTargetType, M::FromTargetType::FreeDrive);
}

// Confirming here must send the same two requests as in the game scene, and the profile must end
// up with the free-drive kind.
TEST_F(FastTravelSelectTruckTest, ConfirmInTheMenuGoesThroughTheGameTypeScreenWhichSavesTheDriveKindFirst) {
    scenes->currentSceneType = Jov::JovSceneType::MenuScene;
    // The game type screen is added by hand and given a frame before the confirm tap, which relies
    // on it.
    NewObject("GameTypeSelectionPanel")->Add<Jov::GameTypeSelectionPanel>();
    Step();
    ShowFor(M::RegionType::Europe, M::CityType::Paris);
    ASSERT_TRUE(Tap(ShownItems()[0]->selectButton));
    requests->calls.clear();
    ASSERT_TRUE(Tap(panel->confirmButton));
    EXPECT_EQ(backend->pfProfile.profileGame->FromTargetType, M::FromTargetType::FreeDrive);
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"SelectFreeDrive Paris", "BuyUseFastTravel Paris"}));
}

// City markers of the map world.
class FastTravelCityNameTest : public testing_support::EngineTest {
protected:
    FastTravelCityNameTest() { requests = NewObject("Requests")->Add<TripRequests>(); }

    // A marker without the station look.
    Jov::FastTravelCityName* Marker(const char* name, M::CityType city) {
        // The renderer is added before the marker component, so it is already on the object when
        // the marker arrives, and MeshShown can read it later.
        GameObject* object = NewObject(name);
        object->Add<engine::MeshRenderer>();
        auto* marker = object->Add<Jov::FastTravelCityName>();
        marker->cityType = city;
        return marker;
    }
    // The marker's own object must carry a MeshRenderer, because the result of Get is used
    // straight away.
    static bool MeshShown(const Jov::FastTravelCityName& marker) {
        return marker.gameObject().Get<engine::MeshRenderer>()->enabled();
    }

    TripRequests* requests = nullptr;
};

// Both markers are present when Rome is chosen, so a single recorded entry also shows that the
// Paris marker kept quiet.
TEST_F(FastTravelCityNameTest, OnlyTheMarkerOfTheCityAnswersTheFastTravelChoice) {
    GameObject* world = NewObject("MapWorld");
    content::BuildFastTravelCityMarker(world, "ParisMarker", M::CityType::Paris, {});
    content::BuildFastTravelCityMarker(world, "RomeMarker", M::CityType::Rome, {});
    GameObject* station = NewObject("Station");
    Step();
    Jov::Events::UIInitialize::SelectFastTravel.Call(M::CityType::Rome, &station->transform());
    EXPECT_EQ(requests->calls, (std::vector<std::string>{"city Rome at Station"}));
}

TEST_F(FastTravelCityNameTest, TheStationLookReplacesTheMeshInAStationOnlyOnMarkersThatHaveIt) {
    // The scene's markers wear the station look; one without it is left alone.
    auto* plain = Marker("ParisMarker", M::CityType::Paris);
    GameObject* world = NewObject("MapWorld");
    content::BuildFastTravelCityMarker(world, "RomeMarker", M::CityType::Rome, {});
    // The plain marker is not placed below this object, so the search can find only the Rome
    // marker.
    auto* station = world->FindBelow<Jov::FastTravelCityName>();
    Step();
    Jov::Events::GamePlay::FastTravelEntered.Call();
    EXPECT_TRUE(MeshShown(*plain));
    EXPECT_FALSE(MeshShown(*station));
    EXPECT_TRUE(station->tmpStationObjPassive->activeSelf());
    EXPECT_FALSE(station->tmpStationObjActive->activeSelf());

    // The plain marker's mesh is switched off by hand before the exit event. Had it stayed on, an
    // exit that wrongly switched it on would go unnoticed.
    plain->gameObject().Get<engine::MeshRenderer>()->setEnabled(false);
    Jov::Events::GamePlay::FastTravelExit.Call();
    EXPECT_FALSE(MeshShown(*plain)) << "a marker without the station look is left alone";
    EXPECT_TRUE(MeshShown(*station));
    EXPECT_FALSE(station->tmpStationObjPassive->activeSelf());
    EXPECT_FALSE(station->tmpStationObjActive->activeSelf());
}

class FastTravelDontHaveTruckTest : public FastTravelCityNameTest {};

TEST_F(FastTravelDontHaveTruckTest, ItOffersTheShowroomAndClosesOnEitherButton) {
    int showrooms = 0;
    Jov::EventHooks hooks;
    // The counter is a local captured by reference, so the hook must be gone before the test body
    // ends, which RemoveAll at the bottom sees to.
    hooks.AddLinked(requests, Jov::Events::UIMenu::ShowShowroomPanel, [&showrooms] { ++showrooms; });
    // The recorder's object is the one the showroom hook is linked to, so it has to survive the
    // scene load that follows.
    engine::World::KeepAcrossLoads(&requests->gameObject());
    LoadScene("TravelScreens", menu_canvas_testing::MenuPagesScene(content::BuildMenuTravelScreens));
    auto* popup = engine::World::FindFirst<Jov::FastTravelDontHaveTruckPopUpPanel>();
    // Each button closes the pop-up, so it is activated again on every turn. A final count of one
    // means the showroom button raised the event and the close button did not.
    for (const auto& button : {popup->goShowroomButton, popup->closeButton}) {
        Jov::PanelActivator::ActivePanel(popup->canvasGroup);
        ASSERT_TRUE(Tap(button));
        // Half a second lets the closing fade finish, since the opacity is compared with exactly
        // zero.
        StepSeconds(0.5);
        EXPECT_EQ(popup->canvasGroup->opacity(), 0.f);
    }
    EXPECT_EQ(showrooms, 1);
    hooks.RemoveAll();
}

}  // namespace fast_travel_test
