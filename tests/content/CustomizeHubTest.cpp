/*
 * Drives the garage's customise hub through the built menu scene: tests tap its buttons, step the
 * engine, then compare the rows shown, the carts, the camera's sub-panel and the materials with
 * expected values. Each fixture builds on the one before: the first makes the player and opens the
 * hub, the next adds a catalogue truck and a pro pack, the last a preview truck with its
 * materials. Listener components turn raised events into strings, so a test empties the log, acts,
 * and compares the sequence. Catalogue and inventory data go in before a category opens, because
 * its list is gathered then. Two tests at the end need no menu scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuScene.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/AnalyticController.h"
#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyWindowTintData.h"
#include "platform/colorpicker/HSVPicker.h"
#include "support/TrackedEvents.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/MyTrucksCustomizeAccessoryPanel.h"
#include "ui/garage/MyTrucksCustomizeHornPanel.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryBodyKitData.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "presentation/CameraManager.h"
#include "core/events/groups/Spawn.h"
#include "truck/TruckProperties.h"
#include "truck/VehicleController.h"
#include "world/TruckPool.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Projector.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "ui/garage/MyTrucksCustomizeInteriorPanel.h"
#include "ui/garage/MyTrucksCustomizeLedPanel.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/garage/RimCanvas3D.h"
#include "world/SpawnManager.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/BarCanvas3D.h"
#include "ui/garage/CustomizeSelectionButton.h"
#include "ui/garage/MyTrucksCustomizeBarPanel.h"
#include "ui/garage/MyTrucksCustomizeBodyKitPanel.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/UIManagerMenu.h"

namespace customize_hub_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
using Hub = Jov::MyTrucksCustomizePanel;
using Csp = Jov::CameraManager::CompanySubPanel;
using testing_support::Tap;

// The category and slot events the hub and its lists raise, in order, each by its event's name.
class Heard : public engine::Component {
public:
    // Grows until a test clears it. Most checks compare the whole vector, so an event left over
    // from an earlier step makes the next comparison fail.
    std::vector<std::string> events;

    // Two kinds of subscription are mixed here. Events passed to hear() are logged by bare name,
    // while the later ones log a readable text with an id, a colour or a flag. Adding an event to
    // this list changes what exact comparisons see in every test that raises it.
    void OnEnabled() override {
        // The event is captured by reference and its name read when it fires, so hear() must be
        // given the long-lived event object itself and never a temporary. The inner handler takes
        // no arguments, which lets one lambda serve events with different signatures.
        const auto hear = [this](auto& event) { _hooks.AddLinked(this, event, [this, &event] { events.emplace_back(event.name()); }); };
        hear(Menu::ShowMyTrucksCustomizePaintPanel);
        hear(Menu::ShowMyTrucksCustomizeRimPanel);
        hear(Menu::ShowMyTrucksCustomizeAccessoryPanel);
        hear(Menu::ShowMyTrucksCustomizeBarPanel);
        hear(Menu::ShowMyTrucksCustomizeBodyKitPanel);
        hear(Menu::ShowMyTrucksCustomizeWindowTintPanel);
        hear(Menu::ShowMyTrucksCustomizeHornPanel);
        hear(Menu::ShowMyTrucksCustomizeLedPanel);
        hear(Menu::ShowMyTrucksCustomizeInteriorPanel);
        hear(Menu::ShowMyTrucksCustomizeVinylPanel);
        hear(Menu::ShowMyTrucksCustomizeTuningStancePanel);
        hear(Menu::MyTrucksCustomizeBodyKitSelected);
        hear(Menu::MyTrucksCustomizeBodyKitRemoved);
        hear(Menu::MyTrucksCustomizeBodyKitAddCart);
        hear(Menu::MyTrucksCustomizeBarBullSelected);
        hear(Menu::MyTrucksCustomizeBarBullAddCart);
        hear(Menu::MyTrucksCustomizeBarBullCanvasSelect);
        hear(Menu::MyTrucksCustomizeHornSelected);
        hear(Menu::MyTrucksCustomizeHornRemoved);
        hear(Menu::MyTrucksCustomizeHornAddCart);
        hear(Menu::MyTrucksCustomizeHornSelect);
        hear(Menu::MyTrucksCustomizeAccessoryConsoleSelected);
        hear(Menu::MyTrucksCustomizeAccessoryConsoleRemoved);
        hear(Menu::MyTrucksCustomizeAccessoryConsoleAddCart);
        hear(Menu::MyTrucksCustomizeAccessorySelect);
        // The horn's id is part of the text, so a test can tell which horn sounded: a click on
        // horn_001 logs "play horn_001".
        _hooks.AddLinked(this, Menu::MyTrucksCustomizeHornPlay, [this](const std::string& horn) { events.push_back("play " + horn); });
        // Tint events are logged in this form and not by name. The shared prefix "tint " is what
        // TintEvents() filters on, so changing the wording here would empty its results.
        _hooks.AddLinked(this, Menu::MyTrucksCustomizeWindowTintSelected,
                         [this](M::InventoryWindowTint& tint, const std::string& colour) {
                             events.push_back("tint selected " + tint.ItemId.value_or("?") + " " + colour);
                         });
        // An add-to-cart event carries a catalogue entry instead of an owned copy, so the id comes
        // from the first item inside the entry. "?" stands for a missing id and keeps the log line
        // readable.
        _hooks.AddLinked(this, Menu::MyTrucksCustomizeWindowTintAddCart,
                         [this](M::EconomyItem<M::EconomyWindowTint>& tint, const std::string& colour) {
                             events.push_back("tint add cart " + Jov::PF::FirstItemIdOf(tint).value_or("?") + " " + colour);
                         });
        // The flag picks between two texts, so a show and a hide of the cart cannot be mistaken
        // for each other in a sequence.
        _hooks.AddLinked(this, Menu::ShowMyTrucksCustomizeShopPanel,
                         [this](bool shown) { events.push_back(shown ? "cart shown" : "cart hidden"); });
        // This event is also in the hear() list above, so one bar pick leaves two entries: the
        // event's name and "bar <id>". Tests that pick a bar therefore count the entry they want
        // instead of comparing the whole log.
        _hooks.AddLinked(this, Menu::MyTrucksCustomizeBarBullSelected,
                         [this](M::InventoryBarBull& bar, M::CustomizeBarData&) { events.push_back("bar " + bar.ItemId.value_or("?")); });
    }
    // Drops the subscriptions made in OnEnabled. Enabling the component again subscribes afresh,
    // so without this each event would be logged twice.
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

// Builds one catalogue entry with one item in it. The member pointer says which field of Kind
// holds its custom data, so one template serves kits, bars, tints, horns and the rest. The trucks
// are catalogue ids such as "truck_a", unlike the instance ids that bind owned parts.
template <class Kind, class Data>
std::shared_ptr<M::EconomyItem<Kind>> StoreEntry(const std::string& itemId, const char* code, std::uint32_t amount,
                                                 std::vector<std::string> trucks, std::shared_ptr<Data> Kind::*data,
                                                 const std::string& purchaseItemId = "") {
    // A null code leaves the price map empty, which is how the tests make an entry without a
    // price; the amount is then ignored. body_kit_009 is built this way and is later expected to
    // read "no price".
    M::OrderedMap<std::uint32_t> prices;
    if (code) prices.Set(code, amount);
    // The entry's id and the item's id are separate. They are the same unless purchaseItemId is
    // given: AddHorn("horn_002", 3500, "horn_pack_002") makes a product horn_pack_002 that
    // contains horn_002.
    auto entry = std::make_shared<M::EconomyItem<Kind>>(purchaseItemId.empty() ? itemId : purchaseItemId, prices);
    auto item = std::make_shared<Kind>(itemId);
    (*item).*data = std::make_shared<Data>();
    ((*item).*data)->truckList.emplace();
    // The list was emplaced just above, so it exists even when no trucks are passed: that case
    // gives an empty list, not an absent one.
    for (const std::string& truck : trucks) ((*item).*data)->truckList->push_back(truck);
    // The item goes in after its data is attached. Callers that need more fields, such as a
    // colour, reach the same item again through the entry's first element.
    entry->AddEconomyItem(item);
    return entry;
}

// An owned copy of any kind, bound to an owned truck, with further custom data.
template <class Owned>
std::shared_ptr<Owned> OwnedPart(const std::string& itemId, const std::string& instanceId, const std::string& truck,
                                 std::vector<std::pair<std::string, std::string>> more = {}) {
    // The "Truck" value is the truck's instance id, such as "own-a", not its catalogue id
    // "truck_a". This is what separates a part owned for this truck from one owned for another.
    M::OrderedMap<M::Text> data;
    data.Set("Truck", M::Text{truck});
    // Extra pairs are set after "Truck", for example {"Color", "00FF00"} for the saved colour of a
    // tint or a rim.
    for (const auto& [key, value] : more) data.Set(key, M::Text{value});
    return std::make_shared<Owned>(itemId, instanceId, "", M::Map<M::Text>{data});
}

// Makes an owned kit whose custom data holds nothing but the truck it is bound to. The instance id
// is what the truck's BodyKitInstanceId is compared with to decide whether the kit is fitted.
std::shared_ptr<M::InventoryBodyKit> OwnedKit(const std::string& itemId, const std::string& instanceId, const std::string& truck) {
    M::OrderedMap<M::Text> data;
    data.Set("Truck", M::Text{truck});
    return std::make_shared<M::InventoryBodyKit>(itemId, instanceId, "", M::Map<M::Text>{data});
}

// The menu scene as built, over a backend client holding truck_a (fitted with the kit "kit-fitted") as the
// selected truck, and the hub opened from the main menu.
class CustomizeHubTest : public testing_support::EngineTest {
protected:
    // Order matters here: the managers and the player's data are in place before the menu scene is
    // loaded, and the scene is stepped before its objects are looked up. The checks are EXPECTs
    // because a fatal gtest assertion cannot be used in a constructor.
    CustomizeHubTest() {
        engine::GameObject* root = NewObject("Root");
        // The managers and the listener sit on this object and must outlive the LoadScene call
        // below, or the pointers kept in the fixture would dangle.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::UIManager>();
        cameras = root->Add<Jov::CameraManager>();
        heard = root->Add<Heard>();
        auto& profile = backend->pfProfile;
        profile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        // Must equal the instance id given to the truck a few lines down; that match is what makes
        // truck_a the selected truck.
        profile.profileGeneral->SelectedTruckInstanceId = "own-a";
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(50000, 100, 0);
        auto truck = std::make_shared<M::InventoryTruck>("truck_a", "own-a", "", M::Map<M::Text>{});
        truck->inventoryTruckData = std::make_shared<M::InventoryTruckData>();
        // Names an owned instance, not a catalogue id. No kit with this instance exists yet; the
        // body-kit test adds it to the inventory before opening the list.
        truck->inventoryTruckData->BodyKitInstanceId = "kit-fitted";
        backend->pfInventory.truckList.push_back(truck);

        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        // The menu holds the hub's panel group, and the hub component is found on that group's
        // object. The category panels are reached the same way further down.
        hub = menu->MyTrucksCustomizePanel->gameObject().Get<Hub>();
        // As the main menu opens it.
        Jov::PanelActivator::ActivePanel(menu->MyTrucksCustomizePanel);
        // The hub answers its back button only while it holds the panel lock, and these two names
        // stand for that lock. The back-key test overwrites them to show the difference.
        menu->lastPanel = menu->firstLockedPanel = "customize";
        Menu::ShowMyTrucksCustomizePanel.Call();
        // Waits for both the outer panel and the base view inside it, since a tap needs
        // interactable groups.
        EXPECT_TRUE(StepUntil([&] { return Opaque(menu->MyTrucksCustomizePanel) && Opaque(hub->basePanel); }));
        // Opening the hub may raise events of its own, so the log is emptied and every test starts
        // from nothing heard.
        heard->events.clear();
    }

    // Demands full opacity and interactability together, so a panel still fading in does not pass.
    // A null group counts as not opaque.
    static bool Opaque(const engine::Ref<engine::PanelGroup>& group) {
        return group && group->opacity() >= 1 && group->interactable();
    }
    // Not the opposite of Opaque: a group at opacity 0.5 is neither. Tests step past the fade
    // before asking either question. A null group counts as hidden.
    static bool Hidden(const engine::Ref<engine::PanelGroup>& group) { return !group || group->opacity() <= 0; }

    // Adds the pack to the inventory, with no way back within a test. Anything that checks the
    // locked categories has to run first.
    void OwnProPack() {
        backend->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>("pro_pack", "pack-1", ""));
    }

    // Puts a kit up for sale, by default for the selected truck's model. Pass a null code for a
    // kit without a price, or {"truck_b"} for one that must not be listed here.
    void AddKit(const std::string& itemId, const char* code, std::uint32_t amount, std::vector<std::string> trucks = {"truck_a"}) {
        backend->pfEconomy.bodyKitList.push_back(
            StoreEntry<M::EconomyBodyKit, M::EconomyBodyKitData>(itemId, code, amount, trucks, &M::EconomyBodyKit::economyBodyKitData));
    }

    // The list shown, in order: "<number> <item id> <look>", the look as the plates show it.
    template <class Panel>
    std::vector<std::string> List(Panel& panel) {
        // Works for panels whose pool is called buttonList, as the kit and bar panels do; for
        // other panels, tests hand the pool to Rows() directly.
        return Rows(panel.buttonList);
    }
    // Turns a button pool into text, one row per visible button in pool order. It reads what the
    // parts on the button show, not the model behind them, so a wrong look is caught even when the
    // data is right.
    template <class B>
    std::vector<std::string> Rows(const std::vector<engine::Ref<B>>& buttons) {
        std::vector<std::string> rows;
        for (const auto& button : buttons) {
            // Pools keep spare buttons switched off between shows. Skipping them makes the rows
            // match what a player sees, even when the pool is longer than the list.
            if (!button || !button->gameObject().activeSelf()) continue;
            const auto on = [](const auto& part) { return part && part->gameObject().activeSelf(); };
            // The first match wins, from none through fitted and owned to for sale. A button with
            // several plates on is reported by the earliest of them, and "no price" means that
            // none of the four is on.
            std::string look = on(button->noneText)             ? "none"
                               : on(button->equippedBackground) ? "fitted"
                               : on(button->ownedBackground)    ? "owned"
                               : on(button->priceBackground)    ? "for sale " + button->priceText->text()
                                                                : "no price";
            // Independent of the look above, so "fitted selected" and "for sale 500 selected" are
            // both possible rows.
            if (on(button->activeImage)) look += " selected";
            // The number is the label's text as it stands. An empty label leaves a leading space,
            // as in " body_kit_x for sale 100", and expected rows must keep that space.
            rows.push_back(button->barCountPassiveText->text() + " " + button->ItemId + " " + look);
        }
        return rows;
    }

    // Looks a button up by item id among the visible ones of a panel's buttonList, with the null
    // result of ButtonIn() when there is none.
    template <class Panel>
    auto* Button(Panel& panel, const std::string& itemId) {
        return ButtonIn(panel.buttonList, itemId);
    }
    // Returns the first active button with the id. Inactive spares are passed over because they
    // can still carry the id of an earlier show.
    template <class B>
    B* ButtonIn(const std::vector<engine::Ref<B>>& buttons, const std::string& itemId) {
        for (const auto& button : buttons)
            if (button && button->ItemId == itemId && button->gameObject().activeSelf()) return button.get();
        // Records a failure but does not stop the test, so a caller that dereferences the result
        // at once needs the button to be there. Tests that keep the pointer guard it with
        // ASSERT_TRUE.
        ADD_FAILURE() << "no button " << itemId;
        return nullptr;
    }

    // The hub keeps a panel group for each category; the panel component with the list is fetched
    // from the same object. The reference is looked up anew on each call.
    Jov::MyTrucksCustomizeBodyKitPanel& BodyKits() { return *hub->bodyKitPanel->gameObject().Get<Jov::MyTrucksCustomizeBodyKitPanel>(); }
    Jov::MyTrucksCustomizeBarPanel& Bars() { return *hub->barPanel->gameObject().Get<Jov::MyTrucksCustomizeBarPanel>(); }

    // Plain pointers to components that the engine's objects own. They are set in the constructor
    // and stay usable for the whole test because their objects are not destroyed in it.
    Jov::PlayFabManager* backend = nullptr;
    Jov::CameraManager* cameras = nullptr;
    Heard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Hub* hub = nullptr;
};

// One row per category of the base view: whether it asks for a pro pack, and the camera's view of it.
TEST_F(CustomizeHubTest, WithoutAProPackOnlyPaintAndRimsOpenAndEachCategoryTurnsTheCameraToItsPart) {
    // What one category is expected to do: whether it is locked without a pack, which camera view
    // it asks for, and the name of the event that shows it.
    struct Row {
        Hub::Category category;
        bool proPack;
        Csp camera;
        const char* showEvent;
    };
    // Rows stand in the same order as Hub::Categories(), because the loop pairs the two by index.
    // A new category needs a row at the matching place.
    const Row rows[] = {
        {Hub::Category::Paint, false, Csp::PAINT, "ShowMyTrucksCustomizePaintPanel"},
        {Hub::Category::Rim, false, Csp::RIM, "ShowMyTrucksCustomizeRimPanel"},
        {Hub::Category::Accessory, true, Csp::ACCESSORY, "ShowMyTrucksCustomizeAccessoryPanel"},
        {Hub::Category::Bar, true, Csp::BAR, "ShowMyTrucksCustomizeBarPanel"},
        {Hub::Category::BodyKit, true, Csp::BODYKIT, "ShowMyTrucksCustomizeBodyKitPanel"},
        {Hub::Category::WindowTint, true, Csp::WINDOW, "ShowMyTrucksCustomizeWindowTintPanel"},
        {Hub::Category::Horn, true, Csp::HORN, "ShowMyTrucksCustomizeHornPanel"},
        {Hub::Category::Led, true, Csp::LED, "ShowMyTrucksCustomizeLedPanel"},
        {Hub::Category::Interior, true, Csp::INTERIOR, "ShowMyTrucksCustomizeInteriorPanel"},
        {Hub::Category::Vinyl, true, Csp::VINYL, "ShowMyTrucksCustomizeVinylPanel"},
        {Hub::Category::TuningStance, true, Csp::TUNINGSTANCE, "ShowMyTrucksCustomizeTuningStancePanel"},
    };
    // Fatal on purpose: the loop below indexes the hub's table with this table's size, so a length
    // mismatch must end the test first.
    ASSERT_EQ(Hub::Categories().size(), std::size(rows));
    // The pass without a pack has to come first, since a pack once added stays. Together the
    // passes press each category's button twice, once per state of ownership.
    for (bool owned : {false, true}) {
        if (owned) OwnProPack();
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& want = rows[i];
            const Hub::CategoryRow& row = Hub::Categories()[i];
            SCOPED_TRACE(std::string(row.name) + (owned ? " with a pro pack" : " without"));
            // Guards the pairing by index. If the orders drift apart, the later checks would
            // compare one category with another's expectations.
            ASSERT_EQ(row.category, want.category);
            EXPECT_EQ(row.proPack, want.proPack);
            heard->events.clear();
            // A known starting value makes both outcomes visible: an open category must write its
            // own view over NONE, and a locked one must leave NONE standing.
            cameras->companySubPanel = Csp::NONE;
            ASSERT_TRUE(Tap((*hub).*row.button));
            Step(30);
            // Paint and Rim have proPack false and open in both passes; the other nine open in the
            // second pass alone.
            const bool opens = owned || !want.proPack;
            EXPECT_EQ(cameras->companySubPanel, opens ? want.camera : Csp::NONE);
            EXPECT_EQ(std::count(heard->events.begin(), heard->events.end(), want.showEvent), opens ? 1 : 0);
            // A locked category must be silent as well as closed: no event at all, and the base
            // view still usable. There is nothing to back out of, so the row ends here.
            if (!opens) {
                EXPECT_TRUE(heard->events.empty()) << heard->events.front();
                EXPECT_TRUE(Opaque(hub->basePanel));
                continue;
            }
            EXPECT_TRUE(Hidden(hub->basePanel));
            // Back to the base view with the cart hidden, by the one back button.
            ASSERT_TRUE(Tap(hub->backButton));
            // Allows up to two further presses, since a category may have an inner step before the
            // base view. The loop ends as soon as the base view is opaque, so a category that
            // closes at once gets no extra press, which would otherwise leave the hub.
            for (int press = 0; press < 2 && !Opaque(hub->basePanel); ++press) {
                Step(30);
                if (!Opaque(hub->basePanel)) {
                    ASSERT_TRUE(Tap(hub->backButton));
                }
            }
            // Lets the cart finish fading as well before it is checked; the base view can be
            // opaque a little earlier.
            Step(30);
            EXPECT_TRUE(Opaque(hub->basePanel));
            EXPECT_EQ(cameras->companySubPanel, Csp::NONE);
            EXPECT_TRUE(Hidden(menu->myTrucksCustomizeShopListPanel->canvasGroup));
        }
    }
}

// The kits are chosen so that each one exercises a different listing rule, and the same list is
// then read three times: as opened, after some presses, and after a purchase is confirmed.
TEST_F(CustomizeHubTest, BodyKitsListTheNoneEntryTheKitsOwnedForThisTruckThenTheKitsForSale) {
    OwnProPack();
    AddKit("body_kit_000", "CM", 15000);
    AddKit("body_kit_003", "DM", 80);
    AddKit("body_kit_x", "CM", 100);
    AddKit("body_kit_009", nullptr, 0);
    AddKit("body_kit_010", "CM", 500, {"truck_b"});
    // A reference to the live inventory list, so the copy pushed near the end of the test reaches
    // the backend too.
    auto& owned = backend->pfInventory.bodyKitList;
    // The same kit id, but bound to "own-b". It must not count as owned here, so body_kit_000
    // stays among the kits for sale.
    owned.push_back(OwnedKit("body_kit_000", "kit-other", "own-b"));
    owned.push_back(OwnedKit("body_kit_003", "kit-fitted", "own-a"));
    // A second copy of a kit this truck already has. The list is expected to hold body_kit_003
    // once, with the fitted look taking precedence over the owned one.
    owned.push_back(OwnedKit("body_kit_003", "kit-second", "own-a"));

    ASSERT_TRUE(Tap(hub->bodyKitButton));
    Step(30);
    EXPECT_EQ(cameras->companySubPanel, Csp::BODYKIT);
    // A kit owned for another truck is for sale here; an id without a number shows none; a kit without a
    // price shows none and takes no press; a kit that fits another truck only is not listed.
    EXPECT_EQ(List(BodyKits()), (std::vector<std::string>{"1 truck_a_mid_0 none", "4 body_kit_003 fitted",
                                                         "1 body_kit_000 for sale 15,000", " body_kit_x for sale 100",
                                                         "10 body_kit_009 no price"}));
    EXPECT_TRUE(Opaque(menu->myTrucksCustomizeShopListPanel->canvasGroup)) << "the list shows the cart";

    heard->events.clear();
    ASSERT_TRUE(Tap(Button(BodyKits(), "body_kit_000")->selectButton));
    ASSERT_TRUE(Tap(Button(BodyKits(), "body_kit_003")->selectButton));
    ASSERT_TRUE(Tap(Button(BodyKits(), "truck_a_mid_0")->selectButton));
    // The kit without a price refuses the tap, so it adds nothing to the events compared next.
    EXPECT_FALSE(Tap(Button(BodyKits(), "body_kit_009")->selectButton));
    // One event per accepted press, by the kind of entry: a kit for sale goes to the purchase
    // cart, the fitted kit is taken off, and the none entry is raised as a selection, like an
    // owned part.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"MyTrucksCustomizeBodyKitAddCart", "MyTrucksCustomizeBodyKitRemoved",
                                                       "MyTrucksCustomizeBodyKitSelected"}));
    // Only the last pick is highlighted, and the cart holds it.
    EXPECT_EQ(List(BodyKits()), (std::vector<std::string>{"1 truck_a_mid_0 none selected", "4 body_kit_003 fitted",
                                                         "1 body_kit_000 for sale 15,000", " body_kit_x for sale 100",
                                                         "10 body_kit_009 no price"}));
    // The first press queued a purchase and the last one an equip. This list is the equip side of
    // the cart, and it holds the none entry alone.
    ASSERT_EQ(menu->myTrucksCustomizeShopListPanel->customizeInventoryShop.bodyKitList->size(), 1u);

    // A confirmed change: back to the base view with the cart hidden; the next show lists the new kit fitted.
    backend->pfInventory.truckList.front()->inventoryTruckData->BodyKitInstanceId = "kit-other-bought";
    // The truck already names this instance as fitted, so the copy has to be in the inventory
    // before the change is announced.
    owned.push_back(OwnedKit("body_kit_000", "kit-other-bought", "own-a"));
    // Stands for the backend's confirmation of a purchase or a fitting. The hub reacts by closing
    // the category, which is why the button is tapped again before the list is read.
    Jov::Events::PlayFab::OnCustomizeInventoryChanged.Call();
    Step(30);
    EXPECT_TRUE(Opaque(hub->basePanel));
    EXPECT_TRUE(Hidden(menu->myTrucksCustomizeShopListPanel->canvasGroup));
    ASSERT_TRUE(Tap(hub->bodyKitButton));
    Step(30);
    // body_kit_000 has left the for-sale part because a copy is now bound to own-a, and
    // body_kit_003 drops from fitted to owned because the truck no longer names its instance.
    EXPECT_EQ(List(BodyKits()), (std::vector<std::string>{"1 truck_a_mid_0 none", "1 body_kit_000 fitted",
                                                         "4 body_kit_003 owned", " body_kit_x for sale 100",
                                                         "10 body_kit_009 no price"}));
}

// Follows the bar list across three moments: opened with no bars, rebuilt from the picker after
// the catalogue changed, and opened anew. The first two must agree and only the third may show the
// new bar.
TEST_F(CustomizeHubTest, BullBarsShowTheNoneEntryAtZeroAndThePickersBullButtonRebuildsTheLastShow) {
    OwnProPack();
    ASSERT_TRUE(Tap(hub->barButton));
    Step(30);
    EXPECT_EQ(cameras->companySubPanel, Csp::BAR);
    // The row reads as number "0", id "none", look "none". The count starts at 0 here, whereas the
    // kits' none entry is numbered 1.
    EXPECT_EQ(List(Bars()), std::vector<std::string>{"0 none none"}) << "a truck no bar fits";

    // A bar added after the show is not gathered until the next show.
    backend->pfEconomy.barBullList.push_back(StoreEntry<M::EconomyBarBull, M::EconomyBarBullData>(
        "bar_bull_001", "CM", 9000, {"truck_a"}, &M::EconomyBarBull::economyBarBullData));
    Jov::BarCanvas3D& picker = *Bars().barCanvas3D;
    heard->events.clear();
    ASSERT_TRUE(Tap(picker.barBullButton));
    Step(30);
    // The button rebuilds the rows from what was gathered when the category opened, so the bar
    // pushed a moment ago is still absent.
    EXPECT_EQ(List(Bars()), std::vector<std::string>{"0 none none"});
    EXPECT_EQ(heard->events, (std::vector<std::string>{"MyTrucksCustomizeBarBullCanvasSelect", "cart shown"}));
    // Addresses of the picker's button references, so that one loop can try the four other shapes.
    // Each is expected to show the cart again and raise none of the other events listened for.
    for (const auto* shape : {&picker.barHighButton, &picker.barLowButton, &picker.barMultiButton, &picker.barVisorButton}) {
        // Cleared before the wait, so an event raised late by the previous press would also show
        // up in the comparison below.
        heard->events.clear();
        // The canvas takes no second press while the last one's block is up.
        Step(60);
        ASSERT_TRUE(Tap(*shape));
        EXPECT_EQ(heard->events, std::vector<std::string>{"cart shown"});
    }

    // The none entry goes into the equip cart, with no row.
    Step(30);
    heard->events.clear();
    ASSERT_TRUE(Tap(Button(Bars(), "none")->selectButton));
    // The log also holds the event's bare name, since the listener subscribes to it twice.
    // Counting the entry with the id proves a single pick of the none entry.
    EXPECT_EQ(std::count(heard->events.begin(), heard->events.end(), "bar none"), 1);
    EXPECT_EQ(std::count(heard->events.begin(), heard->events.end(), "MyTrucksCustomizeBarBullAddCart"), 0);
    EXPECT_EQ(Bars().selectedBarType, Jov::SelectedBarType::InventoryBull);
    const auto& cart = *menu->myTrucksCustomizeShopListPanel;
    // The pick is queued for fitting, which is how the absence of a bar gets saved, yet no visible
    // cart row is expected for it.
    ASSERT_EQ(cart.customizeInventoryShop.barBullList->size(), 1u);
    // Rows of the cart are pooled, so the check is that none is active, not that the list is
    // empty.
    for (const auto& row : cart.myTrucksCustomizeCartItemList) EXPECT_FALSE(row && row->gameObject().activeSelf());

    // The next show gathers the new bar, numbered by its id.
    Jov::Events::PlayFab::OnCustomizeInventoryChanged.Call();
    Step(30);
    EXPECT_FALSE(picker.IsActive()) << "the picker goes with the category";
    ASSERT_TRUE(Tap(hub->barButton));
    Step(30);
    // bar_bull_001 gives 2, from its id plus one, while the none entry keeps its 0.
    EXPECT_EQ(List(Bars()), (std::vector<std::string>{"0 none none", "2 bar_bull_001 for sale 9,000"}));
}

// Uses paint because it opens without a pro pack, which this fixture does not own until a test
// adds one. The hub's handler is called directly, so each call is exactly one press.
TEST_F(CustomizeHubTest, TheBackKeyTakesOneStepAPressWhileTheHubHoldsItAndLeavingGivesTheMainMenuBack) {
    ASSERT_TRUE(Tap(hub->paintButton));
    Step(30);
    // Neither the last nor the first locked panel is the hub's: the key does nothing here.
    menu->lastPanel = "profilePanel";
    // Both names have to be changed: with either of them still "customize" the test would not show
    // that the hub has lost the key altogether.
    menu->firstLockedPanel.clear();
    hub->BackButtonClick();
    Step(30);
    EXPECT_TRUE(Opaque(hub->paintPanel));

    // Gives the lock back to the hub; from here the same call that did nothing above must move one
    // step.
    menu->lastPanel = menu->firstLockedPanel = "customize";
    hub->BackButtonClick();
    Step(30);
    EXPECT_TRUE(Opaque(hub->basePanel)) << "one step: the base view";
    EXPECT_EQ(menu->lastPanel, "customize") << "the hub keeps the key";
    // From the base view the next step leaves the hub. The main menu then has to take over the
    // key, which the checks on lastPanel and firstLockedPanel cover.
    hub->BackButtonClick();
    Step(40);
    EXPECT_TRUE(Hidden(menu->MyTrucksCustomizePanel));
    EXPECT_TRUE(Opaque(menu->MainMenuPanel));
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    EXPECT_TRUE(menu->firstLockedPanel.empty());
    EXPECT_TRUE(menu->performanceBarsParent->activeSelf());
}

// The picker stands on the preview truck's chassis with its bull button above the bull-bar mount, and goes home
// when the hub returns to its base view.
TEST_F(CustomizeHubTest, TheBarPickerStandsAtThePreviewTrucksMountWhileTheCategoryIsOpen) {
    // Builds the smallest truck the picker needs: a controller with a chassis, and properties with
    // a mount point under that chassis.
    OwnProPack();
    engine::GameObject* body = NewObject("PreviewTruck");
    auto* controller = body->Add<Jov::VehicleController>();
    engine::GameObject* chassis = engine::GameObject::Create("Chassis", body);
    controller->chassis = chassis;
    auto* properties = body->Add<Jov::TruckProperties>();
    engine::GameObject* mount = engine::GameObject::Create("BarBullPoint", chassis);
    // The button is later expected at (1, 2.25, 3.2), so it stands 0.25 higher and 0.2 further
    // along z than this mount.
    mount->transform().setPosition({1, 2, 3});
    properties->barBullPoint = &mount->transform();
    // A local object handed to the spawn event. It lives to the end of the test, past the last use
    // of the picker.
    Jov::TruckPool pool("truck_a", controller, properties);
    Jov::BarCanvas3D& picker = *Bars().barCanvas3D;
    // Read before anything moves, so that the final check can compare with the picker's real
    // starting parent.
    engine::Transform* home = picker.gameObject().transform().parent();

    // Raised while the category is closed. The picker has to remember the truck, because opening
    // the category afterwards raises no second spawn event in this test.
    Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned.Call(pool);
    EXPECT_EQ(picker.gameObject().transform().parent(), home) << "not placed while the category is closed";
    ASSERT_TRUE(Tap(hub->barButton));
    Step(30);
    EXPECT_TRUE(picker.IsActive());
    // The picker becomes a child of the chassis, so it follows the truck's movement; the offset
    // from the mount is checked separately below.
    EXPECT_EQ(picker.gameObject().transform().parent(), &chassis->transform());
    const engine::Vector3 at = picker.barBullButton->gameObject().transform().position();
    EXPECT_NEAR(at.x, 1, 1e-4);
    EXPECT_NEAR(at.y, 2.25, 1e-4);
    EXPECT_NEAR(at.z, 3.2, 1e-4);

    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    EXPECT_FALSE(picker.IsActive());
    // Returning to the old parent matters because objects below a truck go when the truck is
    // destroyed, and the menu still needs its picker.
    EXPECT_EQ(picker.gameObject().transform().parent(), home);
}

// The cab, horn and glass categories over the same player, whose truck_a the catalogue sells with horn_000 as its
// default horn; the analytics client keeps what is tracked.
class CustomizePartsTest : public CustomizeHubTest {
protected:
    using HSVPicker = platform::colorpicker::HSVPicker;

    // Runs after the base constructor, so the hub is already open when this data arrives. That is
    // early enough, since a category reads the catalogue when it is shown.
    CustomizePartsTest() {
        NewObject("Analytics")->Add<Jov::AnalyticController>();
        // The client may already have tracked something, so it is emptied here and Clicks() starts
        // from nothing.
        testing_support::TrackingAnalytics().ClearEvents();
        auto truck = std::make_shared<M::EconomyItem<M::EconomyTruck>>("truck_a", M::OrderedMap<std::uint32_t>{});
        auto kind = std::make_shared<M::EconomyTruck>("truck_a");
        kind->economyTruckData = std::make_shared<M::EconomyTruckData>();
        // Makes horn_000 the truck's standard horn, which the horn test recognises by its
        // isDefault flag and its free label.
        kind->economyTruckData->HornId = "horn_000";
        truck->AddEconomyItem(kind);
        backend->pfEconomy.truckList.push_back(truck);
        // Most of the categories tested from here on are locked without a pack.
        OwnProPack();
    }

    // The customisation clicks tracked since the last call, as "<type> <item id>".
    static std::vector<std::string> Clicks() {
        // Joins the property values of each customisation event with spaces, in the order they
        // were tracked; the keys are dropped. A console click becomes "console
        // accessory_console_000".
        std::vector<std::string> clicks;
        for (const auto& event : testing_support::TrackingAnalytics().Events()) {
            if (event.name != "customization") continue;
            std::string click;
            for (const auto& [key, value] : event.properties) click += (click.empty() ? "" : " ") + value;
            clicks.push_back(click);
        }
        // Clears the whole client, including events of other names that were skipped above. Call
        // this once per step to be checked.
        testing_support::TrackingAnalytics().ClearEvents();
        return clicks;
    }

    // Puts a tint for truck_a in the catalogue with its own colour, given as six hex digits
    // without "#".
    void AddTint(const std::string& itemId, const std::string& colour, std::uint32_t price) {
        auto entry = StoreEntry<M::EconomyWindowTint, M::EconomyWindowTintData>(itemId, "CM", price, {"truck_a"},
                                                                             &M::EconomyWindowTint::economyWindowTintData);
        // StoreEntry leaves the data with default values, so the colour is written afterwards. The
        // entry has a single item, and front() is it.
        M::AsEconomyKind<M::EconomyWindowTint>(entry->EconomyItemList->front())->economyWindowTintData->ColorHexCode = colour;
        backend->pfEconomy.windowTintList.push_back(entry);
    }

    // A different purchaseItemId makes a product that sells the horn under another name, for
    // checking that ownership is judged by the horn inside.
    void AddHorn(const std::string& itemId, std::uint32_t price, const std::string& purchaseItemId = "") {
        backend->pfEconomy.hornList.push_back(StoreEntry<M::EconomyHorn, M::EconomyHornData>(
            itemId, "CM", price, {"truck_a"}, &M::EconomyHorn::economyHornData, purchaseItemId));
    }

    Jov::MyTrucksCustomizeWindowTintPanel& Tints() {
        return *hub->windowTintPanel->gameObject().Get<Jov::MyTrucksCustomizeWindowTintPanel>();
    }
    Jov::MyTrucksCustomizeHornPanel& Horns() { return *hub->hornPanel->gameObject().Get<Jov::MyTrucksCustomizeHornPanel>(); }
    Jov::MyTrucksCustomizeAccessoryPanel& Accessories() {
        return *hub->accessoryPanel->gameObject().Get<Jov::MyTrucksCustomizeAccessoryPanel>();
    }
    HSVPicker& Picker() { return *menu->ColorPicker; }
    // Takes bare digits and adds the "#" that the parser is given here. A bad text fails the test
    // but does not stop it, and the colour returned is then not meaningful.
    static engine::Color Colour(const std::string& hex) {
        engine::Color colour;
        EXPECT_TRUE(engine::Color::TryParseHtmlString("#" + hex, colour)) << hex;
        return colour;
    }

    // The slot and show-colour events heard since the last call.
    std::vector<std::string> TintEvents() {
        // Picks out the entries starting with "tint " and then empties the whole log, so other
        // events heard since the last call are lost with it.
        std::vector<std::string> tints;
        for (const std::string& event : heard->events)
            if (event.starts_with("tint ")) tints.push_back(event);
        heard->events.clear();
        return tints;
    }
};

// Follows one tint's colour through the swatch, the picker, the bridge between them and the cart.
// The picker changes colour while it is dragged, but the cart must hear of it once, at the end.
TEST_F(CustomizePartsTest, ATintTakesItsCatalogueColourAndThenThePickedOneToTheCartOnceOnTheRelease) {
    AddTint("window_tint_000", "2F2F2F", 500);
    AddTint("window_tint_001", "101010", 2000);
    AddTint("window_tint_002", "1B3A5C", 3000);
    // The fitted tint was saved in 00FF00, which differs from its catalogue colour 2F2F2F, so the
    // later check can tell which of the two was used.
    backend->pfInventory.truckList.front()->inventoryTruckData->WindowTintInstanceId = "tint-fitted";
    backend->pfInventory.windowTintList.push_back(
        OwnedPart<M::InventoryWindowTint>("window_tint_000", "tint-fitted", "own-a", {{"Color", "00FF00"}}));
    ASSERT_TRUE(Tap(hub->windowTintButton));
    Step(30);
    EXPECT_EQ(cameras->companySubPanel, Csp::WINDOW);
    // Tints carry no number, hence the leading space in each row.
    EXPECT_EQ(Rows(Tints().myTrucksCustomizeWindowTintButtonList),
              (std::vector<std::string>{" window_tint_000 fitted", " window_tint_001 for sale 2,000", " window_tint_002 for sale 3,000"}));
    EXPECT_TRUE(Picker().gameObject().activeInHierarchy() && Opaque(engine::Ref<engine::PanelGroup>(Picker().group())))
        << "the picker stands beside the tints";
    // The bridge passes colours between the picker and whichever tint was clicked last. at()
    // throws if the hub has no bridge.
    Jov::ColorPickerPanel& bridge = *hub->colorPickerPanelList.at(0);
    auto* dark = ButtonIn(Tints().myTrucksCustomizeWindowTintButtonList, "window_tint_001");
    ASSERT_TRUE(dark);
    // The swatch wears the catalogue colour, and a first click carries it rather than no colour.
    EXPECT_EQ(dark->barImage->color().ToHex(), "101010");
    heard->events.clear();
    ASSERT_TRUE(Tap(dark->selectButton));
    EXPECT_EQ(TintEvents(), std::vector<std::string>{"tint add cart window_tint_001 101010"});
    EXPECT_EQ(Clicks(), std::vector<std::string>{"windowTint window_tint_001"});
    // The bridge now targets this tint, so the picks that follow change window_tint_001 and
    // nothing else.
    EXPECT_EQ(bridge.tempWindowTintSelectionButton.get(), dark);
    EXPECT_EQ(Picker().CurrentColor().ToHex(), "101010");

    // A drag previews every frame and reaches the cart once, on the release.
    int previews = 0;
    // A static delegate, and the assignment replaces its previous handler. The lambda holds a
    // reference to a local counter, so it has to be cleared before the test ends, as is done after
    // the release.
    HSVPicker::onMouseDownColorPicker = engine::Delegate<engine::Color>::Linked(heard, [&previews](engine::Color) { ++previews; });
    HSVPicker::Test::Press(Picker());
    HSVPicker::Test::DragTo(Picker(), Colour("FF8000"), 5);
    Step(5);
    // Checked while the press is still held: the colour has moved, yet nothing was queued.
    EXPECT_TRUE(TintEvents().empty());
    EXPECT_GE(previews, 5);
    HSVPicker::Test::Release(Picker());
    Step();
    HSVPicker::onMouseDownColorPicker = {};
    EXPECT_EQ(TintEvents(), std::vector<std::string>{"tint add cart window_tint_001 FF8000"});
    const auto& bought = *menu->myTrucksCustomizeShopListPanel->customizePurchaseShop.windowTintList;
    // Still one entry after two add events, so the FF8000 purchase took the place of the 101010
    // one instead of joining it.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought.front()->ColorHexCode, "FF8000");
    EXPECT_EQ(bridge.tempColorHexCode, "FF8000");

    // The same six digits again change nothing; the owned tint fits again in its own saved colour.
    bridge.OnColorPicked(Colour("FF8000"));
    // The bridge remembers the last digits, and an equal pick stops there. Without that, every
    // repeat would raise another cart event.
    EXPECT_TRUE(TintEvents().empty());
    // An owned tint raises a selection and not a purchase, with the colour stored on the copy.
    ASSERT_TRUE(Tap(ButtonIn(Tints().myTrucksCustomizeWindowTintButtonList, "window_tint_000")->selectButton));
    EXPECT_EQ(TintEvents(), std::vector<std::string>{"tint selected window_tint_000 00FF00"});

    // A colour text that is none shows white, which the picker then hands back to the tint; after the hub's
    // reset a pick reaches no tint.
    Menu::MyTrucksCustomizeWindowTintShowColor.Call(dark, "not a colour");
    EXPECT_EQ(Picker().CurrentColor(), engine::Color::white());
    // The call above made the dark tint the bridge's target again, so the picker's change to white
    // comes back as a pick for window_tint_001 with digits FFFFFF.
    EXPECT_EQ(TintEvents(), std::vector<std::string>{"tint add cart window_tint_001 FFFFFF"});
    // Drops the bridge's target. The next pick has a new colour, so its silence comes from the
    // missing target and not from the repeat check.
    hub->ResetColorPickerPanels();
    bridge.OnColorPicked(Colour("0000FF"));
    EXPECT_TRUE(TintEvents().empty());

    // A refilled pool starts every tint from its catalogue colour and the for-sale look.
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    ASSERT_TRUE(Tap(hub->windowTintButton));
    Step(30);
    // The same pointer is still good because the pool reuses its buttons. The button last carried
    // FFFFFF, so 101010 shows that refilling reset it.
    EXPECT_EQ(dark->ColorHexCode, "101010");
    // Three tints and three buttons after two shows: a pool that grew on each show would hold six.
    EXPECT_EQ(Tints().myTrucksCustomizeWindowTintButtonList.size(), 3u) << "the pool is reused";
}

TEST_F(CustomizePartsTest, ABridgeSwitchedOffLeavesTheOthersListening) {
    AddTint("window_tint_001", "101010", 2000);
    AddTint("window_tint_002", "1B3A5C", 3000);
    // A second bridge on the same picker. Both listen to its changes, so switching one off must
    // remove that bridge's own subscription and no other.
    engine::GameObject* second = NewObject("SecondBridge");
    second->Add<engine::PanelGroup>();
    second->Add<Jov::ColorPickerPanel>()->colorPicker = menu->ColorPicker;
    ASSERT_TRUE(Tap(hub->windowTintButton));
    Step(30);
    auto& pool = Tints().myTrucksCustomizeWindowTintButtonList;
    ASSERT_TRUE(Tap(ButtonIn(pool, "window_tint_001")->selectButton));
    // The tint shown last is the only target.
    ASSERT_TRUE(Tap(ButtonIn(pool, "window_tint_002")->selectButton));
    // Done after the tints are clicked, so both bridges have had the chance to take a target
    // before one goes away.
    second->SetActive(false);
    heard->events.clear();
    Picker().SetCurrentColor(Colour("00FF00"));
    // Exactly one event, for the tint clicked last: the first bridge still works, the second adds
    // no duplicate, and window_tint_001 is no longer a target.
    EXPECT_EQ(TintEvents(), std::vector<std::string>{"tint add cart window_tint_002 00FF00"});
}

TEST_F(CustomizePartsTest, AccessorySlotsShareOnePoolNumberedByPlaceAndBackStepsToTheChooserThenOut) {
    // The item and data types are deduced from the member pointer, so one lambda fills both
    // catalogues. The entries name truck_b on purpose, to show that accessories are not filtered
    // by truck.
    const auto add = [&](auto& list, auto data, const std::string& itemId, const char* code, std::uint32_t price) {
        list.push_back(StoreEntry(itemId, code, price, {"truck_b"}, data));
    };
    auto& economy = backend->pfEconomy;
    add(economy.accessoryConsoleList, &M::EconomyAccessoryConsole::economyAccessoryConsoleData, "accessory_console_000", "CM", 1500);
    add(economy.accessoryConsoleList, &M::EconomyAccessoryConsole::economyAccessoryConsoleData, "accessory_console_001", "CM", 3000);
    add(economy.accessoryConsoleList, &M::EconomyAccessoryConsole::economyAccessoryConsoleData, "accessory_console_002", "DM", 15);
    add(economy.accessoryWindowList, &M::EconomyAccessoryWindow::economyAccessoryWindowData, "accessory_window_000", "CM", 1500);
    add(economy.accessoryWindowList, &M::EconomyAccessoryWindow::economyAccessoryWindowData, "accessory_window_001", "CM", 3000);
    backend->pfInventory.accessoryConsoleList.push_back(
        OwnedPart<M::InventoryAccessoryConsole>("accessory_console_001", "console-1", "own-a"));
    // Bound to own-b, so this console must still be offered for sale to the selected truck.
    backend->pfInventory.accessoryConsoleList.push_back(
        OwnedPart<M::InventoryAccessoryConsole>("accessory_console_002", "console-other", "own-b"));
    backend->pfInventory.truckList.front()->inventoryTruckData->AccessoryConsoleInstanceId = "console-1";
    Jov::MyTrucksCustomizeAccessoryPanel& panel = Accessories();
    // A reference to the panel's live pool: each Rows(pool) below reads the slot shown at that
    // moment.
    auto& pool = panel.myTrucksCustomizeAccessorySelectionButtonList;

    ASSERT_TRUE(Tap(hub->accessoryButton));
    Step(30);
    // The category opens on a chooser between slots, and the list stays switched off until a slot
    // is picked.
    EXPECT_TRUE(Opaque(panel.basePanel));
    EXPECT_FALSE(panel.accessoryContentParent->gameObject().activeSelf());
    ASSERT_TRUE(Tap(panel.accessoryConsoleButton));
    Step();
    // Every accessory is offered whatever truck its catalogue names; one owned for another truck is for sale.
    EXPECT_EQ(Rows(pool), (std::vector<std::string>{"1 accessory_console_001 fitted", "1 accessory_console_000 for sale 1,500",
                                                    "3 accessory_console_002 for sale 15"}));
    EXPECT_TRUE(Hidden(panel.basePanel));
    heard->events.clear();
    ASSERT_TRUE(Tap(ButtonIn(pool, "accessory_console_000")->selectButton));
    ASSERT_TRUE(Tap(ButtonIn(pool, "accessory_console_001")->selectButton));
    // Each press raises two events in a fixed order: first what happens to the cart, then the
    // selection that moves the highlight. Pressing the fitted console takes it off.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"MyTrucksCustomizeAccessoryConsoleAddCart", "MyTrucksCustomizeAccessorySelect",
                                                       "MyTrucksCustomizeAccessoryConsoleRemoved", "MyTrucksCustomizeAccessorySelect"}));
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"console accessory_console_000", "console accessory_console_001"}));

    // Back: the chooser again; the window slot reuses the buttons, nothing highlighted.
    const std::vector<engine::Ref<Jov::MyTrucksCustomizeAccessorySelectionButton>> consoles = pool;
    // The hub's back button is offered to the open category first. With a slot open it returns to
    // the chooser and the category stays.
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    EXPECT_TRUE(Opaque(panel.basePanel));
    EXPECT_FALSE(panel.accessoryInstantiated);
    EXPECT_TRUE(Opaque(hub->accessoryPanel)) << "still in the category";
    ASSERT_TRUE(Tap(panel.accessoryWindowButton));
    Step();
    EXPECT_EQ(Rows(pool), (std::vector<std::string>{"1 accessory_window_000 for sale 1,500", "2 accessory_window_001 for sale 3,000"}));
    // Same buttons in the same order. The pool still has three while two windows are shown, and
    // the spare one is switched off, so Rows() leaves it out.
    EXPECT_EQ(pool, consoles);
    // Two presses: one from the window slot to the chooser, one from the chooser to the hub's base
    // view.
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    EXPECT_TRUE(Opaque(hub->basePanel));
}

TEST_F(CustomizePartsTest, AHornClickIsTrackedQueuedHighlightedAndPlayedAndTheDefaultHornIsFree) {
    AddHorn("horn_000", 500);
    AddHorn("horn_001", 2000);
    // The product's id differs from the horn's id. Since horn_002 is owned, it must not appear a
    // second time as something to buy from the pack.
    AddHorn("horn_002", 3500, "horn_pack_002");
    auto& owned = backend->pfInventory.hornList;
    owned.push_back(OwnedPart<M::InventoryHorn>("horn_000", "horn-fitted", "own-a"));
    owned.push_back(OwnedPart<M::InventoryHorn>("horn_002", "horn-2", "own-a"));
    backend->pfInventory.truckList.front()->inventoryTruckData->HornInstanceId = "horn-fitted";
    ASSERT_TRUE(Tap(hub->hornButton));
    Step(30);
    auto& pool = Horns().myTrucksCustomizeHornButtonList;
    // An owned horn is listed once, whatever product sells it; a horn for sale counts the owned ones too.
    EXPECT_EQ(Rows(pool), (std::vector<std::string>{"1 horn_000 fitted", "2 horn_002 owned", "3 horn_001 for sale 2,000"}));
    // The truck's default horn, from the HornId set in the fixture. It wears the free label on top
    // of the usual plates.
    auto* standard = ButtonIn(pool, "horn_000");
    // Follows the part without a null check, unlike the helper in Rows(), so it suits buttons
    // built with all their labels.
    const auto shown = [](const auto& part) { return part->gameObject().activeSelf(); };
    EXPECT_TRUE(standard->isDefault);
    EXPECT_TRUE(shown(standard->freeArea) && shown(standard->freeAreaEquipped) && !shown(standard->freeAreaPassive));
    EXPECT_FALSE(shown(ButtonIn(pool, "horn_002")->freeArea));

    heard->events.clear();
    ASSERT_TRUE(Tap(ButtonIn(pool, "horn_001")->selectButton));
    EXPECT_EQ(Clicks(), std::vector<std::string>{"horn horn_001"});
    ASSERT_TRUE(Tap(standard->selectButton));
    // For each click the cart event comes first, then the selection, then the sound. The standard
    // horn is the fitted one, so its click removes it but still plays it.
    EXPECT_EQ(heard->events, (std::vector<std::string>{"MyTrucksCustomizeHornAddCart", "MyTrucksCustomizeHornSelect", "play horn_001",
                                                       "MyTrucksCustomizeHornRemoved", "MyTrucksCustomizeHornSelect", "play horn_000"}));
    EXPECT_TRUE(shown(standard->freeAreaActive) && !shown(standard->freeArea)) << "the free label's selected form";
    EXPECT_EQ(Rows(pool), (std::vector<std::string>{"1 horn_000 fitted selected", "2 horn_002 owned", "3 horn_001 for sale 2,000"}));
}

// The colourable parts (rims, interiors, LEDs) over the same player, with a preview truck whose rim, interior
// and LED materials the spawner would colour; the cart's slot events are heard as
// "<slot> <selected|removed|add cart> <id> <colour>", the id an owned copy's instance or a catalogue item.
class ColourPartsTest : public CustomizePartsTest {
protected:
    // A second listener kept apart from Heard, so that these tests can compare slot and colour
    // texts without the panel events in between.
    class SlotsHeard : public engine::Component {
    public:
        std::vector<std::string> events;

        void OnEnabled() override {
            // The trailing pack covers both signatures: a selection passes a colour, a removal
            // passes none. With an empty pack the fold gives an empty text, so a removal reads
            // "rim removed rim-fitted" with no space at the end.
            const auto owned = [this](auto& event, const char* slot, const char* what) {
                _hooks.AddLinked(this, event, [this, slot, what](auto& part, const auto&... colour) {
                    events.push_back(std::string(slot) + " " + what + " " + part.ItemInstanceId.value_or("?") +
                                     ((" " + colour) + ... + ""));
                });
            };
            // A sale has no instance yet, so the catalogue id is logged. That makes "rim add cart
            // rim_front_line_003" easy to tell from "rim selected rim-fitted".
            const auto sold = [this](auto& event, const char* slot) {
                _hooks.AddLinked(this, event, [this, slot](auto& entry, const std::string& colour) {
                    events.push_back(std::string(slot) + " add cart " + Jov::PF::FirstItemIdOf(entry).value_or("?") + " " + colour);
                });
            };
            owned(Menu::MyTrucksCustomizeFrontLineSelected, "rim", "selected");
            owned(Menu::MyTrucksCustomizeFrontLineRemoved, "rim", "removed");
            sold(Menu::MyTrucksCustomizeFrontLineAddCart, "rim");
            owned(Menu::MyTrucksCustomizeInteriorSelected, "interior", "selected");
            sold(Menu::MyTrucksCustomizeInteriorAddCart, "interior");
            owned(Menu::MyTrucksCustomizeLedSelected, "led", "selected");
            sold(Menu::MyTrucksCustomizeLedAddCart, "led");
        }
        // Needed for the same reason as in Heard: a later enable would otherwise log every slot
        // event twice.
        void OnDisabled() override { _hooks.RemoveAll(); }

    private:
        Jov::EventHooks _hooks;
    };

    ColourPartsTest() {
        slots = NewObject("SlotsHeard")->Add<SlotsHeard>();
        engine::GameObject* body = NewObject("PreviewTruck");
        auto* controller = body->Add<Jov::VehicleController>();
        auto* properties = body->Add<Jov::TruckProperties>();
        // The truck borrows materials that are members of the fixture, so a test can read the
        // previewed colour straight from rimPaint, interiorPaint or ownLed.
        properties->rimMaterial = &rimPaint;
        properties->interiorMaterial = &interiorPaint;
        auto* led = engine::GameObject::Create("LedProjector", body)->Add<engine::Projector>();
        led->material = &ownLed;
        properties->ledProjector = led;
        // The spawner holds the truck currently on show. The panels' colour previews are expected
        // to land on this truck's materials.
        NewObject("Spawner")->Add<Jov::SpawnManager>()->currentTruckPool =
            std::make_shared<Jov::TruckPool>("truck_a", controller, properties);
        // The catalogue truck was added by the base fixture, so it is completed here. Its default
        // rim becomes rim_front_line_003, which the rim test sees as isDefault.
        for (const auto& truck : backend->pfEconomy.truckList)
            M::AsEconomyKind<M::EconomyTruck>(truck->EconomyItemList->front())->economyTruckData->FrontLineId = "rim_front_line_003";
    }

    // Like AddTint, but for any kind with a ColorHexCode in its data. The kind is deduced from the
    // list and the member pointer passed in.
    template <class Kind, class Data>
    void Add(Jov::PF_Economy::List<M::EconomyItem<Kind>>& list, std::shared_ptr<Data> Kind::*data, const std::string& itemId,
             const char* code, std::uint32_t price, const std::string& colour, std::vector<std::string> trucks = {"truck_a"}) {
        auto entry = StoreEntry<Kind, Data>(itemId, code, price, trucks, data);
        ((*M::AsEconomyKind<Kind>(entry->EconomyItemList->front())).*data)->ColorHexCode = colour;
        list.push_back(entry);
    }

    // Hands over the log and leaves it empty in one step, so each call covers just what happened
    // since the one before.
    std::vector<std::string> Slots() { return std::exchange(slots->events, {}); }
    Jov::ColorPickerPanel& Bridge() { return *hub->colorPickerPanelList.at(0); }
    // Takes a pointer to one of the hub's panel groups and returns the panel component on the same
    // object. The caller names the component type, and a wrong one would give a null dereference.
    template <class Panel>
    Panel& Category(const engine::Ref<engine::PanelGroup> Hub::*group) {
        return *((*hub).*group)->gameObject().template Get<Panel>();
    }
    // A list's rows with each part's colour.
    template <class B>
    std::vector<std::string> ColourRows(const std::vector<engine::Ref<B>>& buttons) {
        // Relies on Rows() skipping exactly the inactive and null buttons that this loop skips;
        // that keeps index i on the right row. Change the two conditions together.
        std::vector<std::string> rows = Rows(buttons);
        std::size_t i = 0;
        for (const auto& button : buttons)
            if (button && button->gameObject().activeSelf()) rows[i++] += " " + button->ColorHexCode;
        return rows;
    }
    const Jov::MyTrucksCustomizeShopListPanel& Cart() const { return *menu->myTrucksCustomizeShopListPanel; }

    SlotsHeard* slots = nullptr;
    // ownLed shares its name with another material made in the LED test, so that test can show the
    // tint goes to this one instance and not to a name.
    engine::Material rimPaint{"rimPaint"}, interiorPaint{"interiorPaintMat"}, ownLed{"car_led"};
};

TEST_F(ColourPartsTest, RimsListEveryRimAndTheFittedOneSelectsItselfInItsSavedColourForNothing) {
    auto& rims = backend->pfEconomy.rimFrontLineList;
    const auto data = &M::EconomyRimFrontLine::economyRimFrontLineData;
    Add(rims, data, "rim_front_line_000", "CM", 1000, "C0C0C0");
    Add(rims, data, "rim_front_line_001", "CM", 3000, "E5E4E2", {"truck_b"});
    Add(rims, data, "rim_front_line_003", "CM", 6000, "B3B6B7");
    Add(rims, data, "rim_spoked", "CM", 200, "FFFFFF");
    Add(rims, data, "rim_front_line_005", nullptr, 0, "B7950B");
    // Two copies for this truck, the second fitted; one for another truck.
    auto& owned = backend->pfInventory.rimFrontLineList;
    // The spare copy comes first in the inventory, so taking the first match would show 111111.
    // The fitted copy has to win.
    owned.push_back(OwnedPart<M::InventoryRimFrontLine>("rim_front_line_003", "rim-spare", "own-a", {{"Color", "111111"}}));
    owned.push_back(OwnedPart<M::InventoryRimFrontLine>("rim_front_line_003", "rim-fitted", "own-a", {{"Color", "00FF00"}}));
    // Bound to another truck, so rim_front_line_000 must be listed for sale in its catalogue
    // colour C0C0C0 and not in 222222.
    owned.push_back(OwnedPart<M::InventoryRimFrontLine>("rim_front_line_000", "rim-other", "own-b", {{"Color", "222222"}}));
    backend->pfInventory.truckList.front()->inventoryTruckData->RimFrontLineInstanceId = "rim-fitted";
    auto& panel = Category<Jov::MyTrucksCustomizeRimPanel>(&Hub::rimsPanel);

    // No step follows the tap, on purpose: the rows must already be there, while the fitted rim's
    // self-selection waits for the first frame.
    ASSERT_TRUE(Tap(hub->rimButton));
    // Every rim, whatever its trucks; the fitted copy stands for its rim; an id without a number shows none, a
    // rim without a price shows none.
    const auto& buttons = panel.myTrucksCustomizeRimSelectionButtonList;
    EXPECT_EQ(ColourRows(buttons),
              (std::vector<std::string>{"4 rim_front_line_003 fitted 00FF00", "1 rim_front_line_000 for sale 1,000 C0C0C0",
                                        "2 rim_front_line_001 for sale 3,000 E5E4E2", " rim_spoked for sale 200 FFFFFF",
                                        "6 rim_front_line_005 no price B7950B"}));
    EXPECT_TRUE(Slots().empty()) << "nothing before the buttons' first frame";
    auto* fitted = ButtonIn(buttons, "rim_front_line_003");
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->irflTemp->ItemInstanceId, "rim-fitted");
    // True because the fixture made this rim the truck's default; being fitted is a separate
    // matter.
    EXPECT_TRUE(fitted->isDefault);
    Step();
    // Taken off and fitted again in its saved colour: nothing to buy.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"rim removed rim-fitted", "rim selected rim-fitted 00FF00"}));
    EXPECT_EQ(Rows(buttons).front(), "4 rim_front_line_003 fitted selected");
    EXPECT_TRUE(fitted->freeAreaActive->gameObject().activeSelf() && !fitted->freeArea->gameObject().activeSelf());
    EXPECT_EQ(panel.lastSelectedRimButton.get(), fitted);
    EXPECT_EQ(Bridge().tempRimSelectionButton.get(), fitted);
    EXPECT_EQ(rimPaint.color().ToHex(), "00FF00");
    EXPECT_EQ(Cart().customizeInventoryShop.rimFrontLineList->size(), 1u);
    // Opening the category must cost nothing, so the fitted rim sits in the equip list and the
    // purchase list stays empty.
    EXPECT_TRUE(Cart().customizePurchaseShop.rimFrontLineList->empty());

    // The saved colour again queues nothing; another buys the rim in it and shows at once; back to the saved
    // colour, the copy is fitted again instead.
    Step(30);
    // Lower-case digits on purpose: the comparison with the saved "00FF00" ignores case.
    fitted->SetColor("00ff00");
    EXPECT_TRUE(Slots().empty());
    // A fitted copy keeps the colour it was saved with, so a new colour means buying the rim
    // again: the event names the catalogue item and not the instance.
    Bridge().OnColorPicked(Colour("FF0000"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"rim add cart rim_front_line_003 FF0000"});
    EXPECT_EQ(rimPaint.color().ToHex(), "FF0000");
    ASSERT_EQ(Cart().customizePurchaseShop.rimFrontLineList->size(), 1u);
    EXPECT_EQ(Cart().customizePurchaseShop.rimFrontLineList->front()->ColorHexCode, "FF0000");
    Bridge().OnColorPicked(Colour("00FF00"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"rim selected rim-fitted 00FF00"});
    // Going back to the saved colour also withdraws the purchase queued a moment ago, so the
    // player is not charged for a colour that was undone.
    EXPECT_TRUE(Cart().customizePurchaseShop.rimFrontLineList->empty());

    // A rim for sale: its catalogue colour, then a picked one; the highlight moves; a text that is no colour
    // leaves the material and the cart alone.
    auto* forSale = ButtonIn(buttons, "rim_front_line_000");
    ASSERT_TRUE(Tap(forSale->selectButton));
    EXPECT_EQ(Slots(), std::vector<std::string>{"rim add cart rim_front_line_000 C0C0C0"});
    // Just the highlight goes; the fitted plate stays, because the truck still has that rim until
    // the cart is confirmed.
    EXPECT_EQ(Rows(buttons)[0], "4 rim_front_line_003 fitted");
    EXPECT_EQ(rimPaint.color().ToHex(), "C0C0C0");
    Bridge().OnColorPicked(Colour("0000FF"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"rim add cart rim_front_line_000 0000FF"});
    // Calls the panel directly, since the buttons carry valid colours. A bad text must change
    // neither the cart nor the paint, which keeps the 0000FF of the step before.
    panel.MyTrucksCustomizeRimSelect(fitted, "not a colour");
    EXPECT_TRUE(Slots().empty());
    EXPECT_EQ(rimPaint.color().ToHex(), "0000FF");
    EXPECT_EQ(panel.lastSelectedRimButton.get(), fitted) << "the highlight still moves";
    EXPECT_FALSE(Tap(ButtonIn(buttons, "rim_front_line_005")->selectButton)) << "a rim without a price cannot be picked";
    EXPECT_TRUE(Slots().empty());
}

TEST_F(ColourPartsTest, TheRimPickerStandsAtTheFrontRightWheelWithTheLineHighlighted) {
    auto& panel = Category<Jov::MyTrucksCustomizeRimPanel>(&Hub::rimsPanel);
    Jov::RimCanvas3D& picker = *panel.gameObject().FindBelow<Jov::RimCanvas3D>(true);
    // Kept so the last check can tell whether the picker came back to where the scene put it.
    engine::Transform* home = picker.transform().parent();
    auto* car = Jov::SpawnManager::Instance->currentTruckPool->RCC.get();
    engine::GameObject* chassis = engine::GameObject::Create("Chassis", &car->gameObject());
    car->chassis = chassis;
    engine::GameObject* wheel = engine::GameObject::Create("FrontRightWheel", &car->gameObject());
    // The picker is expected at x 1.5 and z 1.5, which is 0.5 more in x and 0.5 less in z than
    // this position.
    wheel->transform().setLocalPosition({1, 0.5f, 2});
    car->FrontRightWheelTransform = &wheel->transform();
    // Raised after the chassis and the wheel are set, because placing the picker needs both of
    // them.
    Jov::Events::Spawn::MyTrucksTruckCustomizeSpawned.Call(*Jov::SpawnManager::Instance->currentTruckPool);

    ASSERT_TRUE(Tap(hub->rimButton));
    EXPECT_EQ(picker.transform().parent(), &wheel->transform());
    EXPECT_NEAR(picker.transform().position().x, 1.5f, 1e-4);
    EXPECT_NEAR(picker.transform().position().z, 1.5f, 1e-4);
    // The hub's shape is offset in the picker's own scale, so its distance from the wheel's x is
    // 1.5 times the world scale and not a fixed length.
    EXPECT_NEAR(picker.hubShapeImage->transform().position().x, 1 - 1.5f * picker.transform().lossyScale().x, 1e-4);
    // One digit per image, in the order of the list: three for the line, two for the cover, three
    // for the hub, one for the nuts, then the two passive looks.
    const auto shown = [&picker] {
        std::string parts;
        for (const auto* image : {&picker.lineNameImage, &picker.lineActiveImage, &picker.lineShapeImage, &picker.coverNameImage,
                                  &picker.coverActiveImage, &picker.hubNameImage, &picker.hubActiveImage, &picker.hubShapeImage,
                                  &picker.nutsActiveImage, &picker.linePassiveImage, &picker.hubPassiveImage})
            parts += (*image)->gameObject().activeSelf() ? "1" : "0";
        return parts;
    };
    EXPECT_EQ(shown(), "11100000011") << "the line starts highlighted; the passive looks stay";
    picker.hubButton->Fire();
    // Digits six to eight are now on and the first three off: the hub's name, highlight and shape
    // replace the line's, and the last two digits have not changed.
    EXPECT_EQ(shown(), "00000111011");

    // Back to the base view: the picker comes home, so a truck taken away does not take it along.
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    EXPECT_EQ(picker.transform().parent(), home);
}

TEST_F(ColourPartsTest, EveryInteriorIsListedTheFirstHighlightsWithoutACartEntryAndAnOwnedOneFitsInItsColour) {
    auto& interiors = backend->pfEconomy.interiorList;
    const auto data = &M::EconomyInterior::economyInteriorData;
    Add(interiors, data, "interior_default_000", "CM", 500, "3A3A3A");
    // Listed although its catalogue entry names truck_b: interiors, like rims, are not filtered by
    // truck.
    Add(interiors, data, "interior_leather_001", "CM", 6000, "6B3E26", {"truck_b"});
    Add(interiors, data, "interior_carbon_003", "DM", 35, "1E1E1E");
    backend->pfInventory.interiorList.push_back(
        OwnedPart<M::InventoryInterior>("interior_leather_001", "interior-own", "own-a", {{"Color", "123456"}}));
    // Owned, but for own-b. It earns the tick and nothing more: its colour stays the catalogue's,
    // and picking it means buying it.
    backend->pfInventory.interiorList.push_back(
        OwnedPart<M::InventoryInterior>("interior_carbon_003", "interior-other", "own-b", {{"Color", "654321"}}));
    auto& panel = Category<Jov::MyTrucksCustomizeInteriorPanel>(&Hub::interiorPanel);
    const auto& buttons = panel.myTrucksCustomizeInteriorSelectionButtonList;

    ASSERT_TRUE(Tap(hub->interiorButton));
    Step(30);
    // Numbers come from the id plus one, so interior_carbon_003 is 4. The leather one shows its
    // saved 123456 in place of 6B3E26, yet still wears the for-sale plate.
    EXPECT_EQ(ColourRows(buttons), (std::vector<std::string>{"1 interior_default_000 for sale 500 selected 3A3A3A",
                                                              "2 interior_leather_001 for sale 6,000 123456",
                                                              "4 interior_carbon_003 for sale 35 1E1E1E"}));
    // Owned for any truck shows the tick.
    EXPECT_TRUE(ButtonIn(buttons, "interior_carbon_003")->equippedTickImage->gameObject().activeSelf());
    EXPECT_TRUE(Slots().empty()) << "opening buys nothing";
    // Highlighting the first interior previews its catalogue colour on the truck even though the
    // cart was left alone.
    EXPECT_EQ(interiorPaint.color().ToHex(), "3A3A3A");
    auto* first = ButtonIn(buttons, "interior_default_000");
    EXPECT_EQ(Bridge().tempInteriorSelectionButton.get(), first);

    Bridge().OnColorPicked(Colour("FF8000"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"interior add cart interior_default_000 FF8000"});
    EXPECT_EQ(interiorPaint.color().ToHex(), "FF8000");
    // The copy this truck owns, in its own colour: fitted, free; in another: bought in it.
    ASSERT_TRUE(Tap(ButtonIn(buttons, "interior_leather_001")->selectButton));
    // The same button can fit or buy, depending on the colour: in the copy's own 123456 it selects
    // the instance, and in ABCDEF, a few lines below, it adds the catalogue item to the cart.
    EXPECT_EQ(Slots(), std::vector<std::string>{"interior selected interior-own 123456"});
    Bridge().OnColorPicked(Colour("ABCDEF"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"interior add cart interior_leather_001 ABCDEF"});
    // One owned for another truck only is bought for this one.
    ASSERT_TRUE(Tap(ButtonIn(buttons, "interior_carbon_003")->selectButton));
    EXPECT_EQ(Slots(), std::vector<std::string>{"interior add cart interior_carbon_003 1E1E1E"});
    EXPECT_EQ(Rows(buttons)[0], "1 interior_default_000 for sale 500");
}

TEST_F(ColourPartsTest, LedSwatchesCountOnFromTheOwnedOnesAndPreviewOnThePreviewTrucksOwnMaterial) {
    auto& leds = backend->pfEconomy.ledList;
    const auto data = &M::EconomyLed::economyLedData;
    Add(leds, data, "led_000", "CM", 500, "FFFFFF");
    Add(leds, data, "led_002", "CM", 3500, "00A8FF");
    // Another truck's LED.
    engine::Material otherLed("car_led");
    // White to start with, so any stray tint on this second material would show in the check
    // further down.
    otherLed.setColor(engine::Color::white());
    auto& panel = Category<Jov::MyTrucksCustomizeLedPanel>(&Hub::ledPanel);
    const auto& buttons = panel.myTrucksCustomizeLedButtonList;

    ASSERT_TRUE(Tap(hub->ledButton));
    Step(30);
    // The count starts at the number of LEDs owned for this truck, here 0, and ignores the id:
    // led_002 is 1. The last swatch ends up highlighted.
    EXPECT_EQ(ColourRows(buttons), (std::vector<std::string>{"0 led_000 for sale 500 FFFFFF", "1 led_002 for sale 3,500 selected 00A8FF"}));
    EXPECT_TRUE(Slots().empty()) << "the swatches' own clicks buy nothing";
    EXPECT_EQ(ownLed.color().ToHex(), "00A8FF");
    EXPECT_EQ(Bridge().tempLedSelectionButton.get(), ButtonIn(buttons, "led_002"));

    Bridge().OnColorPicked(Colour("00FF00"));
    EXPECT_EQ(Slots(), std::vector<std::string>{"led add cart led_002 00FF00"});
    EXPECT_EQ(ownLed.color().ToHex(), "00FF00");
    EXPECT_EQ(otherLed.color().ToHex(), "FFFFFF") << "only the preview truck's own copy is tinted";
    // Sets the colour the swatch already has. The empty log shows that a repeat does not queue the
    // LED a second time.
    ButtonIn(buttons, "led_002")->SetColor("00FF00");
    EXPECT_TRUE(Slots().empty()) << "the colour the cart holds touches nothing";

    // A dragged colour lands on the property the released one does, for the LED and the interior alike.
    menu->UpdateTruckMaterial(Colour("112233"));
    // Reads the main colour property by name, where the earlier checks used color(). Drag and
    // release must write the same property, or the preview would jump on release.
    EXPECT_EQ(ownLed.GetColor(engine::Material::kMainColor).ToHex(), "112233");
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);
    ASSERT_TRUE(Tap(hub->interiorButton));
    Step();
    // The same call now colours the interior, so the target follows the category that is open.
    menu->UpdateTruckMaterial(Colour("445566"));
    EXPECT_EQ(interiorPaint.GetColor(engine::Material::kMainColor).ToHex(), "445566");
    ASSERT_TRUE(Tap(hub->backButton));
    Step(30);

    // With one LED owned for the truck the swatches count on from 1.
    // Saved without a colour: it wears the catalogue's.
    backend->pfInventory.ledList.push_back(OwnedPart<M::InventoryLed>("led_002", "led-own", "own-a"));
    ASSERT_TRUE(Tap(hub->ledButton));
    Step(30);
    // One owned LED moves the start of the count to 1, giving 1 and 2. The owned one keeps the
    // for-sale plate here, as interiors do.
    EXPECT_EQ(Rows(buttons), (std::vector<std::string>{"1 led_000 for sale 500", "2 led_002 for sale 3,500 selected"}));
    ASSERT_TRUE(Tap(ButtonIn(buttons, "led_002")->selectButton));
    // The log was last emptied before the LED and interior drags, so this single entry also shows
    // that dragging and reopening the categories queued nothing.
    EXPECT_EQ(Slots(), std::vector<std::string>{"led selected led-own 00A8FF"}) << "an owned LED in its colour is not bought again";
}

class SelectionButtonLookTest : public testing_support::EngineTest {};

// The looks of a list button, one row per case: from every part shown, the parts a selection change hides.
TEST_F(SelectionButtonLookTest, EachLookShowsItsFrameAndPlate) {
    using B = Jov::CustomizeSelectionButton;
    using Part = engine::Ref<engine::Image> B::*;
    // The order here is the order in which hidden parts are collected below, so the names in each
    // case must follow it. The name also becomes the part's object name.
    const std::pair<const char*, Part> parts[] = {
        {"passive", &B::passiveImage},
        {"active", &B::activeImage},
        {"equipped", &B::equippedImage},
        {"tick", &B::equippedTickImage},
        {"fitted plate active", &B::equippedBackgroundActiveImage},
        {"fitted plate passive", &B::equippedBackgroundPassiveImage},
        {"owned plate active", &B::ownedBackgroundActiveImage},
        {"owned plate passive", &B::ownedBackgroundPassiveImage},
        {"price plate active", &B::priceBackgroundActiveImage},
        {"price plate passive", &B::priceBackgroundPassiveImage},
    };
    // The inputs of one look and the parts expected to be switched off by it. state means
    // selected, and inventory chooses which status method is called.
    struct Case {
        bool inventory, equipped, none, state;
        std::vector<std::string> hidden;
    };
    // A fitted part breaks the pattern: when selected it loses the equipped frame and the tick but
    // keeps the passive image, which the other selected looks hide. The none entry hides the
    // active image alone, since its price plate is already off.
    const Case cases[] = {
        {true, true, false, true, {"equipped", "tick", "fitted plate passive"}},
        {true, true, false, false, {"active", "fitted plate active"}},
        {true, false, false, true, {"passive", "owned plate passive"}},
        {true, false, false, false, {"active", "owned plate active"}},
        {false, false, false, true, {"passive", "price plate passive"}},
        {false, false, false, false, {"active", "price plate active"}},
        {false, false, true, false, {"active"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inventory ? "owned" : "for sale") + (c.equipped ? ", fitted" : "") +
                     (c.none ? ", none" : "") + (c.state ? ", selected" : ", unselected"));
        // A fresh button per case, so nothing hidden by one look carries over into the next.
        engine::GameObject* object = NewObject("Button");
        auto* button = object->Add<B>();
        // Each part starts switched on. The check therefore proves what a status change hides, and
        // that it leaves the rest on.
        for (const auto& [name, part] : parts) (*button).*part = engine::GameObject::Create(name, object)->Add<engine::Image>();
        engine::GameObject* picture = engine::GameObject::Create("Picture", object);
        auto* frame = picture->Add<engine::RectTransform>();
        button->barImage = picture->Add<engine::Image>();
        engine::GameObject* plate = engine::GameObject::Create("PricePlate", object);
        button->priceBackground = plate->Add<engine::RectTransform>();
        // Both flags are set before the status call, since the look it chooses depends on them.
        button->isEquipped = c.equipped;
        button->isNull = c.none;
        // Starts the none entry's plate hidden, so the check below proves that the status change
        // does not bring it back.
        if (c.none) plate->SetActive(false);
        if (c.inventory) button->ChangeStatusInventory(c.state);
        else button->ChangeStatusEconomy(c.state);
        std::vector<std::string> hidden;
        for (const auto& [name, part] : parts)
            if (!((*button).*part)->gameObject().activeSelf()) hidden.emplace_back(name);
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(plate->activeSelf(), !c.none) << "the none entry shows no price plate";
        // Owned and for-sale buttons have separate selected sizes but share one unselected size.
        // The same constant supplies both the picture's size and its offset.
        const auto& size = c.state ? (c.inventory ? B::kSelectedOwned : B::kSelectedForSale) : B::kUnselected;
        EXPECT_EQ(frame->size(), (engine::Vector2{size.width, size.height}));
        EXPECT_EQ(frame->anchorOffset(), (engine::Vector2{size.x, size.y}));
    }
}

// Takes the text after the last underscore, or the whole id when there is none: "002" gives 3 and
// "7" gives 8. An empty piece, letters, a sign or the ten digits of 1234567890 give no number, and
// lists then leave the label blank.
TEST(ItemIdNumberTest, TheLastPieceOfTheIdIsTheNumberLessOne) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"body_kit_002", 3}, {"bar_bull_10", 11}, {"rim_0", 1}, {"body_kit_x", std::nullopt}, {"body_kit_", std::nullopt},
        {"body_kit_-1", std::nullopt}, {"body_kit_+1", std::nullopt}, {"kit_1234567890", std::nullopt}, {"7", 8},
    };
    for (const auto& [id, number] : cases) EXPECT_EQ(Jov::ItemIdNumber(id), number) << id;
}

}  // namespace customize_hub_test
