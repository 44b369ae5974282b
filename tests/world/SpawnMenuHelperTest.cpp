/*
 * Runs the menu scene's truck and character spawns and checks what ends up on which spot, wearing
 * which parts, and in what order that is announced. A fixture sets up the spots, the UI manager
 * and an inventory with one owned truck, while a listener component turns each spawn event into a
 * short text, so that a test can compare whole sequences. A test starts a spawn through a UI event
 * or directly on a helper, steps frames until the listener has heard enough or the loading panel
 * goes down, and then reads the spawner's current records. Events and the spawner's instance are
 * static, so the listener has to sign off when it is disabled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/Spawn.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/scene/MenuManager.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "gameplay/CharacterItem.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/rendering/Material.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopRimData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryRimFrontLineData.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/CustomizeFixture.h"
#include "world/SpawnInitializeHelper.h"
#include "world/SpawnManagerMenu.h"
#include "world/SpawnMenuHelper.h"

namespace spawn_menu_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using Jov::TruckPool;

// What the menu spawns announce, in order.
class SpawnAnnouncements : public engine::Component {
public:
    // One entry per event in the order of arrival, a kind and an item id such as "garage truck_a".
    // It has to be cleared before a second request, or an old entry would end the wait for the new
    // one.
    std::vector<std::string> heard;
    std::shared_ptr<TruckPool> customized;
    // The preview's state when its event is heard.
    Color rimColorAtPreview;
    // Starts as true, so a preview that is never heard can't pass for one with its window hidden.
    bool windowShownAtPreview = true;

    // Each handler added here has its counterpart in OnDisabled. A new one needs both lines, as
    // the event would otherwise go on holding this component's address.
    void OnEnabled() override {
        Jov::Events::Spawn::ShowroomTruckSpawned += {this, &SpawnAnnouncements::Showroom};
        Jov::Events::Spawn::MyTrucksTruckSpawned += {this, &SpawnAnnouncements::Garage};
        Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned += {this, &SpawnAnnouncements::Preview};
        Jov::Events::Spawn::ShowroomCharacterSpawned += {this, &SpawnAnnouncements::Character};
        Jov::Events::PlayFab::WaitingProcessClose += {this, &SpawnAnnouncements::Overlay};
    }
    void OnDisabled() override {
        Jov::Events::Spawn::ShowroomTruckSpawned -= {this, &SpawnAnnouncements::Showroom};
        Jov::Events::Spawn::MyTrucksTruckSpawned -= {this, &SpawnAnnouncements::Garage};
        Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned -= {this, &SpawnAnnouncements::Preview};
        Jov::Events::Spawn::ShowroomCharacterSpawned -= {this, &SpawnAnnouncements::Character};
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &SpawnAnnouncements::Overlay};
    }

private:
    void Showroom(TruckPool& tp) { heard.push_back("showroom " + tp.ItemId); }
    void Garage(TruckPool& tp) { heard.push_back("garage " + tp.ItemId); }
    // Takes its readings inside the handler and not after the wait, because the question is what
    // the truck already wears when its preview is announced. Later frames could hide a part that
    // was dressed too late.
    void Preview(TruckPool& tp) {
        heard.push_back("preview " + tp.ItemId);
        rimColorAtPreview = tp.TruckProperties->rimMaterial->color();
        // The event hands over just the truck, so the window's record is read from the spawner
        // itself.
        const auto& window = Jov::SpawnManager::Instance->currentAccessoryWindowPool->TransformCustomizationAccessory;
        // No window object at all counts as not shown, the same as one that is switched off.
        windowShownAtPreview = window && window->gameObject().activeSelf();
    }
    void Character(Jov::CharacterPool& cp) { heard.push_back("character " + cp.ItemId); }
    // The flag is dropped; what counts is the event's place in the sequence.
    void Overlay(bool) { heard.push_back("overlay closed"); }
};

// The menu scene's spots and its UI manager beside the spawner, an owned truck "truck_1" of the model wearing
// rim 001 and window accessory 001, and the selected truck in the profile.
class SpawnMenuHelperTest : public world_testing::CustomizeFixture {
protected:
    // truck_b is registered and in the catalogue but not owned, which gives the tests a truck that
    // needs the defaults. The spots differ in their coordinates, so a position alone tells which
    // one was used: x = 20 for the showroom, (5, 0, 5) for the menu.
    SpawnMenuHelperTest() {
        RegisterTruck("truck_b");
        CatalogueTruck("truck_b");
        GameObject* spots = NewObject("SpawnManagerMenu");
        auto* points = spots->Add<Jov::SpawnManagerMenu>();
        points->showroomTruckSpawnPoint = &Point("ShowroomTruck", {20, 0, 0});
        menu = NewObject("MenuCanvas")->Add<Jov::UIManagerMenu>();
        menu->carSpawnTransform = &Point("MenuTruck", {5, 0, 5});
        announcements = NewObject("Listener")->Add<SpawnAnnouncements>();
        // The menu's own start asks for the selected truck: before there is one.
        Step();
        // Up while a menu truck loads; the menu takes it down once the truck stands dressed on its spot.
        carLoading = NewObject("CarLoading");
        menu->carLoadingPanel = carLoading;

        Jov::PF_Inventory& parts = backend->pfInventory;
        owned = OwnTruck("truck_1");
        // An upgrade the tests can see: the owned truck is expected to bring 500 of extra torque,
        // a catalogue truck 0.
        owned->inventoryTruckData->EngineLevel = 1;
        // The truck names its rim by instance id, "rim_1", and the inventory entry behind that id
        // gives the item, rim_front_line_001. Its green differs from the blue that the preview
        // test puts in the cart, so the two can't be mixed up.
        Own<M::InventoryRimFrontLine>(parts.rimFrontLineList, "rim_front_line_001", "rim_1")
            ->inventoryRimFrontLineData->ColorHexCode = "00FF00";
        owned->inventoryTruckData->RimFrontLineInstanceId = "rim_1";
        Own<M::InventoryAccessoryWindow>(parts.accessoryWindowList, "accessory_window_001", "window_1");
        owned->inventoryTruckData->AccessoryWindowInstanceId = "window_1";
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "truck_1";
    }

    engine::Transform& Point(const std::string& name, Vector3 at) {
        GameObject* point = NewObject(name);
        point->transform().setPosition(at);
        return point->transform();
    }

    // Looked up at each call and not checked for null: the spawner must have its helper by then.
    Jov::SpawnMenuHelper& Menu() { return *spawner->spawnMenuHelper; }

    Jov::UIManagerMenu* menu = nullptr;
    GameObject* carLoading = nullptr;
    SpawnAnnouncements* announcements = nullptr;
    std::shared_ptr<M::InventoryTruck> owned;
};

// One call of ShowMenuTruck and the state expected after it: `stii` is the id passed in, `model`
// and `rim` are the item ids the spawner's records must then hold. The last three fields are
// compared with values that the test sets beforehand.
struct MenuTruckCase {
    const char* what;
    const char* stii;
    const char* model;
    const char* rim;
    bool showroomFlagAfter;
    const char* selectedAfter;
    float extraTorque;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the case would appear as raw bytes.
void PrintTo(const MenuTruckCase& c, std::ostream* os) { *os << c.what; }

class SpawnMenuTruckTest : public SpawnMenuHelperTest, public testing::WithParamInterface<MenuTruckCase> {};

// Only an owned truck's own instance id makes the truck the selected one with its upgrades; a catalogue id,
// even of a model the player owns, shows the defaults and leaves the selection alone.
TEST_P(SpawnMenuTruckTest, TheMenuTruckIsTheOwnedTruckOrTheCatalogueModel) {
    const MenuTruckCase& c = GetParam();
    // Starting values that show both a change and the lack of one. A catalogue truck must leave
    // the flag true and the selection at "before", yet still turn the torque of 123 into 0, so a
    // call that does nothing fails in each case.
    loader->IsShowroomActive = true;
    backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "before";
    game->extraTorque = 123;
    Menu().ShowMenuTruck(c.stii);
    // The rim and the torque belong to the dressing, so they are read only after the panel has
    // gone down. A truck that never gets there ends the test here, before its records are
    // followed.
    ASSERT_TRUE(StepUntil([&] { return !carLoading->activeSelf(); }, 10));

    const auto& tp = spawner->currentTruckPool;
    EXPECT_EQ(tp->ItemId, c.model);
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, c.rim);
    // The controller the game drives must be the very one in the record, not that of an earlier
    // truck.
    EXPECT_EQ(game->rccController.get(), tp->RCC.get());
    EXPECT_EQ(loader->IsShowroomActive, c.showroomFlagAfter);
    EXPECT_EQ(backend->pfProfile.profileGeneral->SelectedTruckInstanceId, c.selectedAfter);
    EXPECT_FLOAT_EQ(game->extraTorque, c.extraTorque);
    EXPECT_EQ(tp->RCC->transform().position(), (Vector3{5, 0, 5})) << "on the menu's spot";
    EXPECT_TRUE(log().Contains("Loaded: ShowMenuTruck"));
}

// `what` becomes part of the test's name, so it must be unique and consist of letters, digits or
// underscores, or GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(
    Ids, SpawnMenuTruckTest,
    testing::Values(MenuTruckCase{"OwnedInstance", "truck_1", "truck_a", "rim_front_line_001", false, "truck_1", 500},
                    MenuTruckCase{"ModelNotOwned", "truck_b", "truck_b", "rim_front_line_000", true, "before", 0},
                    MenuTruckCase{"ModelOwned", "truck_a", "truck_a", "rim_front_line_000", true, "before", 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SpawnMenuHelperTest, AnEmptyIdShowsNothing) {
    Menu().ShowMenuTruck("");
    // A few frames, so that a load started by mistake has time to show.
    Step(3);
    // The spawner has a record even with no truck in it, so the test asks for the record's
    // controller and not for the record.
    EXPECT_FALSE(spawner->currentTruckPool->RCC);
    EXPECT_TRUE(carLoading->activeSelf()) << "no truck is dressed";
}

TEST_F(SpawnMenuHelperTest, TheShowroomTruckIsAnnouncedBeforeTheOverlayCloses) {
    Jov::Events::UIMenu::ShowShowroomTruck.Call("truck_b");
    // Waits for two entries, as the order between them is what is tested; with one, the overlay's
    // event might still be missing.
    ASSERT_TRUE(StepUntil([&] { return announcements->heard.size() >= 2; }, 10));
    EXPECT_EQ(announcements->heard, (std::vector<std::string>{"showroom truck_b", "overlay closed"}));
    EXPECT_EQ(spawner->currentTruckPool->ItemId, "truck_b");
    EXPECT_EQ(spawner->currentTruckPool->RCC->transform().position(), (Vector3{20, 0, 0}));
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, kDefaultRim);
}

// The last point of the list is never used; without points nothing is shown.
TEST_F(SpawnMenuHelperTest, MenuCharactersStandOnlyAtTheFirstPointsOfTheList) {
    Jov::Events::UIMenu::ShowShowroomTruck.Call("truck_b");  // nothing to do with characters: no points yet
    Menu().ShowMenuAvatarCharacter("character_male_000");
    Step();
    EXPECT_FALSE(spawner->currentCharacterPool->CP);
    EXPECT_TRUE(log().Contains("no character points"));

    menu->characterSpawnPointList = {&Point("C0", {1, 0, 0}), &Point("C1", {2, 0, 0}), &Point("C2", {3, 0, 0})};
    std::set<float> used;
    // The set gathers each x that was used in 30 calls. It must hold 1 and 2 but not 3, so the
    // test fails if the last point is taken and also if one of the first two never is.
    for (int i = 0; i < 30; ++i) {
        Menu().ShowMenuAvatarCharacter("character_male_000");
        Step();
        used.insert(spawner->currentCharacterPool->CP->transform().position().x);
    }
    EXPECT_EQ(used, (std::set<float>{1, 2}));

    // The profile points to a character by instance id: "char_1" leads to character_female_000.
    // The calls before showed a male one, so a record left over from them can't pass.
    Own<M::InventoryCharacter>(backend->pfInventory.characterList, "character_female_000", "char_1");
    backend->pfProfile.profileGeneral->CharacterId = "char_1";
    spawner->ShowShowroomCharacter();
    Step();
    EXPECT_EQ(spawner->currentCharacterPool->ItemId, "character_female_000");
    EXPECT_TRUE(spawner->currentCharacterPool->CP->gameObject().activeSelf());
    // Only the newest entry is compared, because the earlier requests of this test report to the
    // same list.
    EXPECT_EQ(announcements->heard.back(), "character character_female_000");
}

// The garage truck stands only at the company showroom's spawn point: no showroom, nothing and no error; a
// showroom without the point, one error and nothing; with the point, the owned truck there. In each case the
// showroom character makes room first.
TEST_F(SpawnMenuHelperTest, TheGarageTruckStandsOnlyAtTheCompanyShowroomsSpawnPoint) {
    const struct {
        const char* what;
        bool showroom, spawnPoint;
        int errors;
    } cases[] = {{"no showroom", false, false, 0}, {"no spawn point", true, false, 1}, {"with spawn point", true, true, 0}};
    auto* menuManager = NewObject("MenuManager")->Add<Jov::MenuManager>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared first, so that no case inherits the showroom of the one before.
        menuManager->companyShowroomObj = nullptr;
        if (c.showroom) {
            GameObject* showroom = NewObject("CompanyShowroom");
            // Made as a child of the showroom under this name, which is all that sets the third
            // case apart from the second.
            if (c.spawnPoint) GameObject::Create("SpawnPoint", showroom)->transform().setPosition({0, 0, 30});
            menuManager->companyShowroomObj = showroom;
        }
        // Each case needs a new character, since the request switches the last one off.
        GameObject* character = NewObject("Character");
        spawner->currentCharacterPool =
            std::make_shared<Jov::CharacterPool>("character_0", character->Add<Jov::CharacterItem>());
        log().Clear();
        announcements->heard.clear();
        // A shown truck comes with a new record, so the same pointer afterwards means that no
        // truck was shown.
        const auto before = spawner->currentTruckPool;

        Jov::Events::UIMenu::ShowMyTrucksTruck.Call("truck_1");
        // No frame has passed yet: the character must be hidden within the event call itself, not
        // when the truck is ready.
        EXPECT_FALSE(character->activeSelf()) << "the character makes room first";
        // A fixed time and not a wait for an announcement, as two of the three cases must stay
        // silent.
        StepSeconds(0.2);
        EXPECT_EQ(log().Count("SpawnPoint", engine::LogType::Error), c.errors);
        if (!c.spawnPoint) {
            EXPECT_TRUE(announcements->heard.empty());
            EXPECT_EQ(spawner->currentTruckPool, before) << "no truck is shown";
            continue;
        }
        EXPECT_EQ(announcements->heard, (std::vector<std::string>{"garage truck_a"}));
        ASSERT_NE(spawner->currentTruckPool, before);
        ASSERT_TRUE(spawner->currentTruckPool->RCC);
        EXPECT_EQ(spawner->currentTruckPool->RCC->transform().position(), (Vector3{0, 0, 30}));
    }
}

// The garage shows the owned truck at the company showroom's spot; the preview then dresses that truck with
// its fitted parts and the two carts over them.
TEST_F(SpawnMenuHelperTest, TheGaragePreviewLayersTheCartsOverTheFittedParts) {
    auto* menuManager = NewObject("MenuManager")->Add<Jov::MenuManager>();
    GameObject* showroom = NewObject("CompanyShowroom");
    GameObject::Create("SpawnPoint", showroom)->transform().setPosition({0, 0, 30});
    menuManager->companyShowroomObj = showroom;
    Jov::Events::UIMenu::ShowMyTrucksTruck.Call("truck_1");
    ASSERT_TRUE(StepUntil([&] { return !announcements->heard.empty(); }, 10));
    EXPECT_EQ(announcements->heard.back(), "garage truck_a");
    // Kept to show later that the preview dresses this same record and spawns no second truck.
    const auto shown = spawner->currentTruckPool;
    EXPECT_EQ(shown->RCC->transform().position(), (Vector3{0, 0, 30}));
    EXPECT_EQ(spawner->currentAccessoryWindowPool->ItemId, "accessory_window_001");

    // Equip cart: no window accessory, the fitted rim in blue. Buy cart: a vinyl, its catalogue colour shown.
    Sell<M::EconomyVinyl>(backend->pfEconomy.vinylList, "vinyl_stripes_001")->economyVinylData->ColorHexCode =
        "112233";
    M::CustomizeInventoryShop equip;
    // An entry with the id "none" stands for an emptied slot: the truck is still linked to
    // window_1 in the inventory, but the preview has to hide it.
    auto none = std::make_shared<M::InventoryAccessoryWindow>();
    none->ItemId = "none";
    equip.accessoryWindowList->push_back(none);
    auto rim = std::make_shared<M::CustomizeInventoryShopRimData<M::InventoryRimFrontLine>>();
    // The cart refers to the inventory's own rim and adds a colour, 0000FF over the fitted 00FF00.
    // As the item stays the same, only the paint may change, not the set of rims.
    rim->inventoryItem = backend->pfInventory.rimFrontLineList.front();
    rim->ColorHexCode = "0000FF";
    equip.rimFrontLineList->push_back(rim);
    M::CustomizePurchaseShop buy;
    auto vinyl = std::make_shared<M::CustomizePurchaseShopVinylData>();
    vinyl->economyItem = backend->pfEconomy.vinylList.back();
    // White in the cart against 112233 in the catalogue, so that the tint at the end tells which
    // of the two was used.
    vinyl->ColorHexCode = "FFFFFF";
    buy.vinylList->push_back(vinyl);

    log().Clear();
    // The garage's entry has to go, or the next wait would be over before the preview is made.
    announcements->heard.clear();
    Jov::Events::UIMenu::ShowMyTrucksCustomizeTruck.Call("truck_1", equip, buy);
    ASSERT_TRUE(StepUntil([&] { return !announcements->heard.empty(); }, 10));
    EXPECT_EQ(announcements->heard, (std::vector<std::string>{"preview truck_a"}));
    EXPECT_EQ(spawner->currentTruckPool, shown) << "nothing new is spawned";
    EXPECT_EQ(Loads(), (std::vector<std::string>{"rim_front_line_001"}))
        << "the fitted rims once (the window accessory comes from its pool), then no new set for a colour change";
    EXPECT_EQ(announcements->rimColorAtPreview, Color::blue());
    EXPECT_FALSE(announcements->windowShownAtPreview);
    for (Jov::RimKeeper* keeper : MainRims(*shown)) EXPECT_TRUE(keeper->highRim->activeSelf());
    // The vinyl's tint is checked some frames later; unlike the rim's colour, it isn't required to
    // be there when the preview is announced.
    Step(5);
    Color tint;
    // The catalogue keeps the code without the leading #, which is added here for the parser.
    ASSERT_TRUE(Color::TryParseHtmlString("#112233", tint));
    EXPECT_EQ(shown->TruckProperties->bodyMaterial->GetColor("_OverlayColor"), tint);
}

// The start-up screens' choices: the catalogue truck with its defaults and the character, at their spots.
TEST_F(SpawnMenuHelperTest, TheStartUpChoicesStandAtTheirSpots) {
    // Both choices go out with no frame between them, so neither may push the other aside.
    Jov::Events::UIInitialize::TruckSelected.Call("truck_b");
    Jov::Events::UIInitialize::CharacterSelected.Call("character_male_001");
    ASSERT_TRUE(StepUntil([&] { return !announcements->heard.empty(); }, 10));
    EXPECT_EQ(spawner->currentTruckPool->ItemId, "truck_b");
    // Compared with the helper's own constants, so a spot can be moved without a change here.
    EXPECT_EQ(spawner->currentTruckPool->RCC->transform().position(), Jov::SpawnInitializeHelper::kTruckPosition);
    EXPECT_EQ(spawner->currentFrontLinePool->ItemId, kDefaultRim);
    EXPECT_EQ(spawner->currentCharacterPool->ItemId, "character_male_001");
    EXPECT_EQ(spawner->currentCharacterPool->CP->transform().position(),
              Jov::SpawnInitializeHelper::kCharacterPosition);
}

}  // namespace spawn_menu_test
