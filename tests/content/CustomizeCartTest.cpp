// The customisation cart as the menu scene builds it: the slot events it turns into pending parts, its rows and
// totals, and Confirm over the backend client of a signed-in player and the platform store stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/play/CartReadout.h"
#include "content/scenes/MenuScene.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/IAPListener.h"
#include "liveops/IAPManager.h"
#include "models/customize/CartSlots.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "models/profile/ProfileStatistics.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "platform/store/StorePurchasing.h"
#include "support/EngineTest.h"
#include "support/Files.h"
#include "support/Tap.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/CartSlotTable.h"
#include "ui/garage/MyTrucksCustomizeCartItem.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/garage/PaintColor.h"
#include "ui/menu/UIManagerMenu.h"

namespace customize_cart_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::MyTrucksCustomizeCartItem;
using Jov::MyTrucksCustomizeShopListPanel;
using testing_support::Tap;

// The same key goes to RegisterTable and to the localization manager's tableReference; if the two
// differed, the rows would not find their part names.
constexpr const char* kNames = "CartNames";

// Counts the pending parts of either cart over its slots. It is a template because the owned and
// the catalogue cart are different types with different list elements.
template <class Cart>
int Entries(Cart& cart) {
    int entries = 0;
    // The generic lambda is instantiated per list type, and a slot whose list pointer is null adds
    // 0 instead of being dereferenced.
    M::detail::InSlotOrder(cart, [&](const auto& list) { entries += list ? static_cast<int>(list->size()) : 0; });
    return entries;
}

// What the cart tells the rest of the game, in order: "preview(equip 1, buy 0)", "equip", "buy(2)",
// "error(cash)", "store(<product>)", "answer"; and each removal a row raised, by its event's name.
class CartHeard : public engine::Component {
public:
    // One list for different kinds of events, so a test can compare their relative order. It grows
    // until a test clears it, which is why tests call clear() just before the action they examine.
    std::vector<std::string> calls;
    // Kept apart from calls, so that exact comparisons of calls are not disturbed by removal
    // events.
    std::vector<std::string> removals;

    void OnEnabled() override {
        namespace Menu = Jov::Events::UIMenu;
        // The carts arrive by reference and change later, so the handler turns their sizes into
        // text at the moment of the event. A preview raised with one owned part and nothing to buy
        // stays "preview(equip 1, buy 0)" whatever follows.
        _hooks.AddLinked(this, Menu::ShowMyTrucksCustomizeTruck,
                         [this](const std::string&, M::CustomizeInventoryShop& equip, M::CustomizePurchaseShop& buy) {
                             calls.push_back("preview(equip " + std::to_string(Entries(equip)) + ", buy " +
                                             std::to_string(Entries(buy)) + ")");
                         });
        _hooks.AddLinked(this, Menu::UseCustomizeInventoryShop, [this] { calls.push_back("equip"); });
        _hooks.AddLinked(this, Menu::BuyAndUseCustomizePurchaseShop,
                         [this](M::CustomizePurchaseShop& buy) { calls.push_back("buy(" + std::to_string(Entries(buy)) + ")"); });
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsCash, [this] { calls.push_back("error(cash)"); });
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsDiamond, [this] { calls.push_back("error(diamond)"); });
        _hooks.AddLinked(this, Menu::ShowErrorShopAllItemsTruckCoin, [this] { calls.push_back("error(truck coin)"); });
        // Records the product id and ignores the price, so the text compares the same whatever the
        // part costs.
        _hooks.AddLinked(this, Menu::PurchaseTruckCustomize,
                         [this](const std::string& id, M::JovCurrency&) { calls.push_back("store(" + id + ")"); });
        _hooks.AddLinked(this, Jov::Events::PlayFab::OnCustomizeInventoryChanged, [this] { calls.push_back("answer"); });
        // Hooks both removal events of each slot: removed for an owned pick, removeCart for a
        // catalogue one. The capture holds a reference to the event, and its name is read when the
        // event fires.
        Jov::cart_slots::ForEachSlot([this](const auto& slot) {
            _hooks.AddLinked(this, slot.removed, [this, &event = slot.removed] { removals.emplace_back(event.name()); });
            _hooks.AddLinked(this, slot.removeCart, [this, &event = slot.removeCart] { removals.emplace_back(event.name()); });
        });
    }
    // Pairs with OnEnabled: the handlers capture this, so the subscriptions last only while the
    // component is enabled.
    void OnDisabled() override { _hooks.RemoveAll(); }

    bool Heard(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    // Where a call was first heard; past the end when it was not.
    std::size_t At(const std::string& call) const {
        // A missing call gives calls.size(), the largest possible result, so EXPECT_LT(At(a),
        // At(b)) fails when a was not heard. It does not by itself prove that b was heard; the
        // tests check b's effect separately.
        return static_cast<std::size_t>(std::find(calls.begin(), calls.end(), call) - calls.begin());
    }

private:
    Jov::EventHooks _hooks;
};

// Builds an inventory record with an empty map as its last argument. It fits any record type with
// this four-argument constructor, which lets the slot test use it for every slot.
template <class Owned>
std::shared_ptr<Owned> OwnedPart(const std::string& itemId, const std::string& instanceId, const std::string& nameKey) {
    return std::make_shared<Owned>(itemId, instanceId, nameKey, M::Map<M::Text>{});
}

M::OrderedMap<std::uint32_t> Prices(const char* code, std::uint32_t amount) {
    M::OrderedMap<std::uint32_t> prices;
    prices.Set(code, amount);
    return prices;
}

// The name field differs per kind (PaintName, HornName, VinylName), so the caller passes it as a
// pointer to member and one helper serves them all.
template <class Kind>
std::shared_ptr<M::EconomyItem<Kind>> StorePart(const std::string& itemId, const char* code, std::uint32_t amount,
                                                M::Text Kind::*nameField, const std::string& nameKey) {
    M::OrderedMap<std::uint32_t> prices;
    prices.Set(code, amount);
    auto entry = std::make_shared<M::EconomyItem<Kind>>(itemId, prices);
    // The item inside gets the same id as the store entry around it, so a lookup by either id
    // leads to the same part.
    auto item = std::make_shared<Kind>(itemId);
    (*item).*nameField = nameKey;
    // The item becomes the front of the entry's EconomyItemList, which is where the colour test
    // reaches it again.
    entry->AddEconomyItem(item);
    return entry;
}

// The hub's screen and its cart on show, as a category shows them.
void ShowCart(Jov::UIManagerMenu& menu) {
    // The surrounding screen is activated first, then the cart's own panel group inside it; a
    // caller then steps so that the change takes effect.
    Jov::PanelActivator::ActivePanel(menu.MyTrucksCustomizePanel);
    Jov::PanelActivator::ActivePanel(engine::Ref<engine::PanelGroup>(menu.myTrucksCustomizeShopListPanel->canvasGroup));
}

// Raises a slot event with its record and what else the slot's event carries: a colour text or the bar data.
template <class Event, class Record>
void RaiseFor(Event& event, Record& record) {
    // The same colour text is passed for every slot, so the slot loop needs no branch for events
    // with different arguments.
    Jov::cart_slots::Raise(event, record, "112233");
}

// The menu scene with the cart switched on (as the hub will), over a backend client whose caches hold what a
// test puts there, a string table with the test's part names, and the UI service (without sprites to load, so
// every icon it is asked for shows in the log).
class CustomizeCartTest : public testing_support::EngineTest {
protected:
    // The order matters: strings and services first, then the hand-filled caches, then the scene
    // that reads them. There is no sign-in here, so a test changes the backend's answer by
    // changing these caches or raising the events itself.
    CustomizeCartTest() {
        engine::Localization::RegisterLocale("en", "en");
        // A part's name is the text of its item id, whatever display name the backend gives it.
        engine::Localization::RegisterTable(kNames, "en", R"({"paint_1a1a1a_solid_000": "Midnight Black",
                                                              "paint_ffffff_solid_015": "White", "horn_001": "Air Horn",
                                                              "horn_002": "Air Horn", "owned_part_000": "Air Horn",
                                                              "store_part_000": "Forged Rims"})");
        engine::GameObject* root = NewObject("Root");
        // LoadScene follows below; without this the backend, the texts and the recorder would not
        // outlive the scene change.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        texts = root->Add<Jov::LocalizationManager>();
        texts->tableReference = kNames;
        root->Add<Jov::UIManager>();
        // Added before the scene loads, so its hooks are in place by the time the cart can raise
        // anything.
        heard = root->Add<CartHeard>();
        auto& profile = backend->pfProfile;
        profile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        profile.profileGeneral->ProfileState = M::ProfileState::Done;
        profile.profileGeneral->SelectedTruckInstanceId = "own-a";
        profile.profileStatistics = std::make_shared<M::ProfileStatistics>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(5000, 100, 0);
        for (const char* id : {"truck_a", "truck_b"}) {
            auto truck = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
            truck->PurchaseItemId = id;
            backend->pfEconomy.truckList.push_back(truck);
        }
        // The display name "name_white" is not a key of the string table, while the item id is. A
        // row that reads "White" therefore took its name from the id.
        ownedPaint = OwnedPart<M::InventoryPaint>("paint_ffffff_solid_015", "paint-1", "name_white");
        backend->pfInventory.paintList.push_back(ownedPaint);
        ownedHorn = OwnedPart<M::InventoryHorn>("horn_001", "horn-1", "name_horn");
        backend->pfInventory.hornList.push_back(ownedHorn);
        // The same pointer goes into the economy cache and into the fixture, so tests raise events
        // with the very record the cache holds. At 1500 the price is long enough to tell a grouped
        // number from plain digits.
        cataloguePaint = StorePart<M::EconomyPaint>("paint_1a1a1a_solid_000", "CM", 1500, &M::EconomyPaint::PaintName, "name_paint");
        backend->pfEconomy.paintList.push_back(cataloguePaint);
        // Another id than the owned horn but the same text, "Air Horn", so a test that must tell
        // the two apart has to look at the id.
        catalogueHorn = StorePart<M::EconomyHorn>("horn_002", "CM", 3500, &M::EconomyHorn::HornName, "name_horn");
        backend->pfEconomy.hornList.push_back(catalogueHorn);

        LoadScene(content::kMenuScene, content::BuildMenuScene);
        // A frame has to pass after loading before UIManagerMenu::Instance is read, so that the
        // scene's components have started.
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        cart = menu->myTrucksCustomizeShopListPanel.get();
        ShowCart(*Jov::UIManagerMenu::Instance);
        Step();
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // GoogleTest does not allow that in a constructor.
        EXPECT_TRUE(StepUntil([&] { return texts->localizationSettings; }));
        // Drops whatever setting up the scene raised, so each test starts from an empty record.
        heard->calls.clear();
    }

    // The rows shown, top down: the name, and the price where one shows.
    std::vector<std::string> Rows() {
        // Reading the rows moves the game on by two frames, so a test that calls Rows() in between
        // also lets queued work run.
        Step(2);
        std::vector<std::string> rows;
        for (const auto& row : cart->myTrucksCustomizeCartItemList) {
            // The list can hold rows that are hidden but kept for reuse, so its size is not the
            // number of visible parts.
            if (!row || !row->gameObject().activeSelf()) continue;
            std::string line = row->nameText->text();
            // An owned part hides its price, giving "White"; a catalogue part shows it, giving
            // "Midnight Black 1,500".
            if (row->priceText->gameObject().activeSelf()) line += " " + row->priceText->text();
            rows.push_back(line);
        }
        return rows;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::LocalizationManager* texts = nullptr;
    CartHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    MyTrucksCustomizeShopListPanel* cart = nullptr;
    // Shared with the caches filled in the constructor, so pointer comparisons against the cart's
    // entries are meaningful.
    std::shared_ptr<M::InventoryPaint> ownedPaint;
    std::shared_ptr<M::InventoryHorn> ownedHorn;
    std::shared_ptr<M::EconomyItem<M::EconomyPaint>> cataloguePaint;
    std::shared_ptr<M::EconomyItem<M::EconomyHorn>> catalogueHorn;
};

TEST_F(CustomizeCartTest, ACataloguePaintAfterAnOwnedOneLeavesOneRowPricedInCashAndEveryChangeRedrawsThePreview) {
    namespace Menu = Jov::Events::UIMenu;
    // Call runs the cart's handler directly with the cached record; the cart is read after Rows()
    // has stepped.
    Menu::MyTrucksCustomizePaintSelected.Call(*ownedPaint);
    EXPECT_EQ(Rows(), std::vector<std::string>{"White"});
    ASSERT_EQ(cart->customizeInventoryShop.paintList->size(), 1u);
    EXPECT_EQ(cart->customizeInventoryShop.paintList->front()->inventoryItem, ownedPaint)
        << "the cart refers to the cached record";

    // A slot holds one pending choice, so the catalogue paint pushes out the owned one: the equip
    // list goes from 1 to 0 as the purchase list goes from 0 to 1.
    Menu::MyTrucksCustomizePaintAddCart.Call(*cataloguePaint);
    EXPECT_EQ(Rows(), std::vector<std::string>{"Midnight Black 1,500"});
    const MyTrucksCustomizeCartItem& row = *cart->myTrucksCustomizeCartItemList.front();
    EXPECT_EQ(row.priceText->color(), Jov::UIManager::cashColor);
    EXPECT_TRUE(row.priceImage->gameObject().activeSelf());
    EXPECT_EQ(cart->totalPriceCashText->text(), "1500") << "the total shows plain digits";
    EXPECT_EQ(cart->totalPriceDiamondText->text(), "0");
    EXPECT_TRUE(cart->customizeInventoryShop.paintList->empty());
    // An exact comparison: one preview per change and no other call, although Rows() has let
    // frames pass in between.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"preview(equip 1, buy 0)", "preview(equip 0, buy 1)"}));
    // The readout builds its text from the same cart, keeping the row's grouped price and the
    // total's plain digits.
    EXPECT_EQ(content::play::CartReadout::CartLines(),
              (std::vector<std::string>{"Cart: Midnight Black, 1,500", "Cart totals: cash 1500, diamonds 0"}));
}

// The icon of an owned paint shows the colour the catalogue sells it in, not one picked for the pending entry;
// white when the catalogue does not sell it.
TEST_F(CustomizeCartTest, AnOwnedPaintsIconTakesItsCatalogueColour) {
    // Has the item id of the owned paint, which is what ties the owned record to a catalogue
    // colour.
    auto white = StorePart<M::EconomyPaint>("paint_ffffff_solid_015", "CM", 1000, &M::EconomyPaint::PaintName, "name_white");
    auto data = std::make_shared<M::EconomyPaintData>();
    data->ColorHexCode = "C0392B";
    // The list holds items by their general type, so the entry is narrowed to a paint before its
    // colour data can be set.
    M::AsEconomyKind<M::EconomyPaint>(white->EconomyItemList->front())->economyPaintData = data;
    backend->pfEconomy.paintList.push_back(white);
    Jov::Events::UIMenu::MyTrucksCustomizePaintSelected.Call(*ownedPaint);
    EXPECT_EQ(cart->myTrucksCustomizeCartItemList.front()->itemImage->color().ToHex(), "C0392B");

    // Removes the entry pushed above, the last in the list. The remaining catalogue paint has
    // another id, so the lookup for the owned one finds nothing.
    backend->pfEconomy.paintList.pop_back();
    // Selecting again redraws the row. Its colour is read without a step, so the cart must update
    // the icon within the event call.
    Jov::Events::UIMenu::MyTrucksCustomizePaintSelected.Call(*ownedPaint);
    EXPECT_EQ(cart->myTrucksCustomizeCartItemList.front()->itemImage->color(), engine::Color::white());
}

// A custom paint keeps the previewed colours as six digits, whatever a picker's channel held; a vinyl keeps the
// colour it was previewed in.
TEST_F(CustomizeCartTest, ThePickedColoursAreStoredWithTheCatalogueEntry) {
    namespace Menu = Jov::Events::UIMenu;
    Jov::PaintColor picked;
    // Channels are clamped to 0..1 before conversion: 1.2 becomes FF, 0.5 is 127.5 of 255 and
    // rounds up to 80, -0.1 becomes 00. The alpha of 0.4 is dropped, leaving "FF8000".
    picked.FullBodyColor = {1.2f, 0.5f, -0.1f, 0.4f};
    picked.HoodColor = engine::Color::black();
    picked.BodySoftness = "1.5";
    Menu::MyTrucksCustomizePaintNotMetallicAddCart.Call(*cataloguePaint, picked);
    ASSERT_EQ(cart->customizePurchaseShop.paintList->size(), 1u);
    const auto& paint = *cart->customizePurchaseShop.paintList->front();
    EXPECT_EQ(paint.FullBodyColor, "FF8000");
    EXPECT_EQ(paint.HoodColor, "000000");
    // The roof was not picked, so the default colour of PaintColor, white, is what gets stored.
    EXPECT_EQ(paint.RoofColor, "FFFFFF");
    EXPECT_EQ(paint.BodySoftness, "1.5");
    // A custom paint fills the per-area colours and leaves the single colour unset, in contrast to
    // the vinyl below.
    EXPECT_FALSE(paint.ColorHexCode.has_value());

    // Not put into the economy cache: the cart must take what it needs from the record the event
    // carries.
    auto vinyl = StorePart<M::EconomyVinyl>("vinyl_stripes_001", "CM", 4000, &M::EconomyVinyl::VinylName, "name_rim");
    Menu::MyTrucksCustomizeVinylAddCart.Call(*vinyl, std::string("A1B2C3"));
    ASSERT_EQ(cart->customizePurchaseShop.vinylList->size(), 1u);
    EXPECT_EQ(cart->customizePurchaseShop.vinylList->front()->ColorHexCode, "A1B2C3");
}

TEST_F(CustomizeCartTest, TakingBackAPurchaseKeepsAnOwnedPickAndABullBarTakenOffHoldsItsPlaceWithoutARow) {
    namespace Menu = Jov::Events::UIMenu;
    Menu::MyTrucksCustomizeHornSelected.Call(*ownedHorn);
    // Names a horn other than the picked one, and through the purchase-side event, so the owned
    // list must stay as it is.
    Menu::MyTrucksCustomizeHornRemoveCart.Call(*catalogueHorn);
    EXPECT_EQ(cart->customizeInventoryShop.hornList->size(), 1u) << "RemoveCart takes back purchases only";

    Menu::MyTrucksCustomizePaintSelected.Call(*ownedPaint);
    M::CustomizeBarData bar;
    // The item id "none" stands for driving without a bar: it counts as a pending part but has
    // nothing to show in a row.
    auto none = OwnedPart<M::InventoryBarBull>("none", "", "");
    Menu::MyTrucksCustomizeBarBullSelected.Call(*none, bar);
    EXPECT_EQ(cart->customizeInventoryShop.barBullList->size(), 1u) << "taking the bar off is a pending change";
    // Rows follow slot order, not the order of picking: the horn was chosen first and still comes
    // after the paint.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"White", "Air Horn"}));
    // Paint, bar and horn take positions 0, 1 and 2. The hidden row keeps its position, so an
    // index into this list must not be taken for an index among visible rows.
    ASSERT_EQ(cart->myTrucksCustomizeCartItemList.size(), 3u);
    EXPECT_FALSE(cart->myTrucksCustomizeCartItemList[1]->gameObject().activeSelf()) << "the bar's row stays hidden";
    EXPECT_EQ(cart->myTrucksCustomizeCartItemList[2]->ItemId, "horn_001");

    auto unnamed = OwnedPart<M::InventoryBarBull>("", "", "");
    Menu::MyTrucksCustomizeBarBullSelected.Call(*unnamed, bar);
    EXPECT_TRUE(cart->customizeInventoryShop.barBullList->empty()) << "a bar without an id empties the slot";
}

// One case per slot, in slot order: its word, its row icon, and the events its rows raise to remove it.
TEST_F(CustomizeCartTest, EverySlotTakesItsEventsShowsItsRowAndIsRemovedByItsOwnEvents) {
    struct Expected {
        const char* word;
        const char* icon;
    };
    // Read by slot.index, so the entries must stand in slot order. A new slot needs an entry here
    // and a change to both 15s below.
    const Expected expected[] = {
        {"Paint", "paint_icon"},
        {"FrontLine", "rim_icon"},
        {"AccessoryConsole", "accessory_icon"},
        {"AccessoryWindow", "accessory_icon"},
        {"AccessoryLeftWindow", "accessory_icon"},
        {"AccessoryWindshield", "accessory_icon"},
        {"AccessoryFan", "accessory_icon"},
        {"AccessoryEmoji", "accessory_icon"},
        {"BarBull", "bar_icon"},
        {"BodyKit", "bar_icon"},
        {"WindowTint", "window_tint_icon"},
        {"Vinyl", "vinyl_icon"},
        {"Horn", "horn_icon"},
        {"Led", "led_icon"},
        {"Interior", "interior_icon"},
    };
    int slots = 0;
    // The lambda is instantiated per slot, and the slot's own types decide which records are
    // built, so one body covers parts with unrelated C++ types.
    Jov::cart_slots::ForEachSlot([&](const auto& slot) {
        using Slot = std::remove_cvref_t<decltype(slot)>;
        using Owned = typename Slot::OwnedRecord;
        using Kind = typename Slot::CatalogueItem;
        // Keeps the index inside the table. A failed ASSERT leaves just this call of the lambda,
        // so the remaining slots still run and the count at the end comes out short.
        ASSERT_LT(slot.index, 15);
        const Expected& want = expected[slot.index];
        // Adds the slot's word to any failure message, since every slot fails on the same source
        // lines.
        SCOPED_TRACE(want.word);
        ++slots;
        const std::string prefix = std::string("MyTrucksCustomize") + want.word;
        EXPECT_EQ(slot.selected.name(), prefix + "Selected");
        EXPECT_EQ(slot.addCart.name(), prefix + "AddCart");

        auto owned = OwnedPart<Owned>("owned_part_000", "owned-1", "Backend Name");
        // Priced in DM so that the amount lands in the diamond total: 20 after adding the part,
        // and back to 0 after its removal.
        auto store = std::make_shared<M::EconomyItem<Kind>>("store_part_000", Prices("DM", 20));
        store->AddEconomyItem(std::make_shared<Kind>("store_part_000"));
        RaiseFor(slot.selected, *owned);
        EXPECT_EQ((cart->customizeInventoryShop.*slot.equipList)->size(), 1u);
        EXPECT_EQ(Rows(), std::vector<std::string>{"Air Horn"});
        // The requested sprite cannot be loaded and is therefore named in the log. At least one,
        // not exactly one, because several slots share an icon.
        EXPECT_GE(log().Count(std::string("the sprite '") + want.icon + "'"), 1);
        // The row's button raises the event that fits its entry: Removed for this owned part,
        // RemoveCart for the catalogue part further down. The cart empties the slot in answer to
        // that event.
        ASSERT_TRUE(Tap(cart->myTrucksCustomizeCartItemList.front()->removeButton));
        EXPECT_EQ(heard->removals.back(), prefix + "Removed");
        EXPECT_TRUE((cart->customizeInventoryShop.*slot.equipList)->empty());

        RaiseFor(slot.addCart, *store);
        EXPECT_EQ(Rows(), std::vector<std::string>{"Forged Rims 20"});
        EXPECT_EQ(cart->myTrucksCustomizeCartItemList.front()->PurchaseItemId, "store_part_000")
            << "a real-money price would be this part's own";
        EXPECT_EQ(cart->totalPriceDiamondText->text(), "20");
        ASSERT_TRUE(Tap(cart->myTrucksCustomizeCartItemList.front()->removeButton));
        EXPECT_EQ(heard->removals.back(), prefix + "RemoveCart");
        EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
        EXPECT_EQ(cart->totalPriceDiamondText->text(), "0");
    });
    // Shows that the loop reached each entry of the table; without it, a slot missing from
    // ForEachSlot would go unnoticed.
    EXPECT_EQ(slots, 15);
}

TEST_F(CustomizeCartTest, AnEmptyCartConfirmsNothingAndAnAnswerOrABrowseEmptiesIt) {
    namespace Menu = Jov::Events::UIMenu;
    Menu::MyTrucksCustomizeHornAddCart.Call(*catalogueHorn);
    Menu::MyTrucksCustomizeHornRemoveCart.Call(*catalogueHorn);
    ASSERT_EQ(cart->myTrucksCustomizeCartItemList.size(), 1u) << "the pool keeps its hidden row";
    // Adding and taking back the horn redrew the preview, so the record is cleared to leave just
    // what Confirm raises.
    heard->calls.clear();
    ASSERT_TRUE(Tap(cart->confirmButton));
    Step(3);
    EXPECT_TRUE(heard->calls.empty()) << "no request, so no waiting overlay";

    Menu::MyTrucksCustomizeHornSelected.Call(*ownedHorn);
    Menu::MyTrucksCustomizePaintAddCart.Call(*cataloguePaint);
    // Raised by hand in place of a backend answer. With no confirm under way, it empties owned
    // picks and purchases alike.
    Jov::Events::PlayFab::OnCustomizeInventoryChanged.Call();
    EXPECT_TRUE(cart->customizeInventoryShop.IsEmpty());
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
    EXPECT_TRUE(Rows().empty());

    Menu::MyTrucksCustomizeHornSelected.Call(*ownedHorn);
    Menu::ShowMyTrucksPanel.Call();
    EXPECT_TRUE(cart->customizeInventoryShop.IsEmpty()) << "opening the garage starts afresh";

    Menu::MyTrucksCustomizeHornSelected.Call(*ownedHorn);
    Menu::MyTrucksCustomizePaintAddCart.Call(*cataloguePaint);
    // Browsing to another truck must not carry parts picked for the previous one. Unlike taking
    // back a single part, it discards the row objects instead of hiding them.
    menu->OnRightArrow();
    EXPECT_TRUE(cart->customizeInventoryShop.IsEmpty());
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
    EXPECT_TRUE(cart->myTrucksCustomizeCartItemList.empty()) << "the browse drops the rows";
}

TEST_F(CustomizeCartTest, TheClearButtonEmptiesTheCartAndRedrawsThePreviewWithoutPendingParts) {
    Jov::Events::UIMenu::MyTrucksCustomizePaintAddCart.Call(*cataloguePaint);
    heard->calls.clear();
    ASSERT_TRUE(Tap(cart->clearButton));
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
    EXPECT_EQ(cart->totalPriceCashText->text(), "0");
    // Clearing two carts raises one preview, not one per cart, and raises it when both are already
    // empty.
    EXPECT_EQ(heard->calls, std::vector<std::string>{"preview(equip 0, buy 0)"});
    EXPECT_TRUE(cart->myTrucksCustomizeCartItemList.empty());
}

// Totals past the 32-bit range stay at its largest value, so no balance passes them.
TEST_F(CustomizeCartTest, ATotalThatWouldWrapStaysAtItsLargestValue) {
    // The sum of the two calls is 4,400,000,000, above the limit of 4,294,967,295. Wrapped, it
    // would read 105,032,704, an amount a balance could cover.
    cart->UpdatePrice(M::JovCurrency{M::CurrencyCode::CM, 4000000000u});
    cart->UpdatePrice(M::JovCurrency{M::CurrencyCode::CM, 400000000u});
    EXPECT_EQ(cart->totalPriceCash, UINT32_MAX);
    cart->UpdatePrice(M::JovCurrency{M::CurrencyCode::RM, 299});
    EXPECT_EQ(cart->totalPriceCash, UINT32_MAX);
}

// The menu scene with the cart switched on, over the backend client of a signed-in player who owns the starter
// truck and its parts, with the whole catalogue read, and the platform store stand-in selling the real-money
// rim and body kit. A black paint costs CM 1500 here.
class CustomizeCartConfirmTest : public backend_testing::PlayerClientFixture {
protected:
    // The callback edits the seed data before the fixture builds its service. It replaces the
    // paint's prices in every store that sells it, so the balances of 1499 and 1500 below sit
    // exactly at the edge.
    CustomizeCartConfirmTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) {
              for (auto& shop : seed.stores)
                  for (auto& entry : shop.items)
                      if (entry.itemId == kPaint) entry.prices = {{"CM", 1500}};
          }) {}

    void SetUp() override {
        // Set before the base SetUp, so that anything started there already uses this test's own
        // folder.
        UseDataFolder(device.path());  // the store keeps its open transactions there
        PlayerClientFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone; without this check
        // the code below would use a manager that may not exist.
        if (HasFatalFailure()) return;
        engine::World::KeepAcrossLoads(&manager->gameObject());
        manager->pfEconomy.Init(manager);
        // The catalogue arrives over several frames, and Sold needs its lists, so the set-up waits
        // here before it goes on.
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }));
        manager->pfIAP.Init(manager);
        // The store signs its receipts with the fixture's key and the package name from the
        // service's own configuration, so that the two sides agree when a purchase is checked.
        Store().SetReceiptSigner(platform::store::ReceiptSigner(keys.receiptKey, service().seed().config.receiptPackageName));
        // Prices are given in hundredths: 299 is 2.99.
        Store().SetPrice(kRim, platform::store::Decimal::FromHundredths(299));
        Store().SetPrice(kBodyKit, platform::store::Decimal::FromHundredths(499));
        // The fixture's store manager has no listener, so no store: this one takes its place.
        store->setEnabled(false);
        engine::GameObject* storeObject = NewObject("Store");
        engine::World::KeepAcrossLoads(storeObject);
        // Added before the manager, because a manager that finds no listener has no store.
        storeObject->Add<Jov::IAPListener>();
        iap = storeObject->Add<Jov::IAPManager>();
        heard = storeObject->Add<CartHeard>();
        readout = storeObject->Add<content::play::CartReadout>();
        Step();
        iap->Init();
        ASSERT_TRUE(StepUntil([&] { return iap->IsInitialized(); }));

        // Loaded last, so the cart starts with the catalogue read and the store ready.
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        cart = Jov::UIManagerMenu::Instance->myTrucksCustomizeShopListPanel.get();
        ShowCart(*Jov::UIManagerMenu::Instance);
        Step();
        heard->calls.clear();
    }

    platform::store::StorePurchasing& Store() { return runtime().System<platform::store::StorePurchasing>(); }

    // Writes each balance twice: to the backend, which decides the purchase, and to the client's
    // cache, which the cart checks before asking. Calling SetBalance alone makes the two disagree,
    // as the refusal test does.
    void SetBalances(int cash, int diamonds) {
        SetBalance("CM", cash);
        SetBalance("DM", diamonds);
        manager->pfInventory.virtualCurrency->CashCount = cash;
        manager->pfInventory.virtualCurrency->DiamondCount = diamonds;
    }
    // Finds an entry by the id of its first item. When nothing matches it records a failure and
    // returns an empty entry, so callers can dereference the result without a check.
    template <class Entry>
    static std::shared_ptr<Entry> Sold(const std::vector<std::shared_ptr<Entry>>& list, const std::string& itemId) {
        for (const auto& entry : list)
            if (entry && Jov::PF::FirstItemIdOf(*entry) == itemId) return entry;
        ADD_FAILURE() << "the catalogue has no " << itemId;
        return std::make_shared<Entry>();
    }
    void AddPaint() { Jov::Events::UIMenu::MyTrucksCustomizePaintAddCart.Call(*Sold(manager->pfEconomy.paintList, kPaint)); }
    void AddRim() {
        Jov::Events::UIMenu::MyTrucksCustomizeFrontLineAddCart.Call(*Sold(manager->pfEconomy.rimFrontLineList, kRim),
                                                                  std::string("FFFFFF"));
    }
    void SelectOwnedHorn() {
        // Stops this helper when the player has no horn; the calling test continues, with the
        // failure recorded.
        ASSERT_FALSE(manager->pfInventory.hornList.empty());
        Jov::Events::UIMenu::MyTrucksCustomizeHornSelected.Call(*manager->pfInventory.hornList.front());
    }
    // Counts calls of any backend function, so a test compares the number before and after an
    // action rather than with a fixed value.
    int ExecutedFunctions() { return platform::backend::PlayFabSdk::Current().CallCount("ExecuteFunction"); }
    // Adds one per matching item, so a part bought twice shows as 2 instead of merely as present.
    int Owned(const std::string& itemClass, const std::string& itemId) {
        int owned = 0;
        for (const auto& item : ItemsOfClass(itemClass)) owned += item.ItemId == itemId;
        return owned;
    }
    // Steps until the cart has answered the last request it sent and nothing is on its way.
    bool Answered(int answers) {
        // The count must match exactly: with more answers than expected the condition cannot
        // become true and the wait fails. Checking pending requests and the store flag as well
        // keeps a test from reading results while work is still running.
        return StepUntil([&] {
            return std::count(heard->calls.begin(), heard->calls.end(), "answer") == answers &&
                   platform::backend::PlayFabSdk::Current().PendingCount() == 0 && !iap->isIAPPurchaseAvailable;
        });
    }

    static constexpr const char* kPaint = "paint_1a1a1a_solid_000";
    static constexpr const char* kRim = "rim_front_line_007";
    static constexpr const char* kBodyKit = "body_kit_002";

    testing_support::ScratchFolder device{"customize-cart-device"};
    Jov::IAPManager* iap = nullptr;
    CartHeard* heard = nullptr;
    content::play::CartReadout* readout = nullptr;
    MyTrucksCustomizeShopListPanel* cart = nullptr;
};

TEST_F(CustomizeCartConfirmTest, AShortBalanceShowsItsErrorAndStartsNeitherARequestNorAStorePurchase) {
    // One short of the paint's 1500. The rim is sold for real money and the horn is owned, so
    // neither adds to what the cash must cover.
    SetBalances(1499, 100);
    SelectOwnedHorn();
    AddPaint();
    AddRim();
    heard->calls.clear();
    const int before = ExecutedFunctions();
    ASSERT_TRUE(Tap(cart->confirmButton));
    // Gives a wrongly started request or purchase time to show before its absence is checked.
    Step(10);
    // The owned horn is not fitted either: the balance check comes before every other step of
    // Confirm.
    EXPECT_EQ(heard->calls, std::vector<std::string>{"error(cash)"}) << "no request, so no waiting overlay";
    EXPECT_EQ(ExecutedFunctions(), before);
    EXPECT_EQ(Store().BuyCalls(), 0);
    EXPECT_TRUE(iap->customizeToBuyList.empty());
    EXPECT_EQ(Entries(cart->customizePurchaseShop), 2) << "everything picked is still in the cart";
    EXPECT_EQ(Entries(cart->customizeInventoryShop), 1);
}

TEST_F(CustomizeCartConfirmTest, TheStoreBuysTheRealMoneyRimFirstThenTheBackendBuysAndFitsThePaint) {
    // Exactly the price of the paint, so a balance equal to the total must pass and end at 0.
    SetBalances(1500, 0);
    AddPaint();
    AddRim();
    heard->calls.clear();
    ASSERT_TRUE(Tap(cart->confirmButton));
    // One answer, from the backend purchase; the store purchase before it raises none of its own.
    ASSERT_TRUE(Answered(1));
    // The rim has left the purchase cart by the time the backend is asked, hence buy(1) for the
    // paint rather than buy(2).
    EXPECT_LT(heard->At("store(rim_front_line_007)"), heard->At("buy(1)"));
    EXPECT_FALSE(heard->Heard("equip")) << "nothing owned was picked";
    EXPECT_EQ(Ran("CustomizeBuyFunction"), 1);
    EXPECT_EQ(Owned("RimFrontLine", kRim), 1);
    EXPECT_EQ(Owned("Paint", kPaint), 1);
    EXPECT_EQ(BalanceOf("CM"), 0);
    std::string paintInstance;
    // The backend chooses the instance id, so it is looked up in the refreshed client inventory
    // and then compared with the one the truck refers to.
    for (const auto& paint : manager->pfInventory.paintList)
        if (paint && paint->ItemId == kPaint) paintInstance = paint->ItemInstanceId.value_or("");
    ASSERT_FALSE(paintInstance.empty());
    EXPECT_EQ(Truck()->inventoryTruckData->PaintInstanceId, paintInstance) << "the paint is fitted";
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
    const std::vector<std::string> lines = readout->TakeLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Balances: cash 0, diamonds 0, truck coins 0");
    EXPECT_TRUE(lines[1].starts_with("Fitted: paint paint_1a1a1a_solid_000,")) << lines[1];
}

TEST_F(CustomizeCartConfirmTest, AnEquipAnswerDuringTheStorePurchasesLeavesTheCashPartToBeBoughtOnce) {
    SetBalances(1500, 0);
    SelectOwnedHorn();
    AddRim();
    M::CustomizeBodyKitData kit;
    Jov::Events::UIMenu::MyTrucksCustomizeBodyKitAddCart.Call(*Sold(manager->pfEconomy.bodyKitList, kBodyKit), kit);
    AddPaint();
    heard->calls.clear();
    ASSERT_TRUE(Tap(cart->confirmButton));
    // Two answers, one to the equip request and one to the purchase. An answer outside a confirm
    // empties both carts, so the first one, arriving while the store is busy, must not take the
    // still unbought paint with it.
    ASSERT_TRUE(Answered(2));
    EXPECT_EQ(heard->At("equip"), 0u);
    EXPECT_LT(heard->At("answer"), heard->At("store(body_kit_002)")) << "the equip answer came while the store bought";
    // The paint waits for the last store purchase: both real-money parts go first, and what
    // remains is one part for the backend.
    EXPECT_LT(heard->At("store(body_kit_002)"), heard->At("buy(1)"));
    EXPECT_EQ(Ran("CustomizeBuyFunction"), 1);
    EXPECT_EQ(Owned("Paint", kPaint), 1);
    EXPECT_EQ(Owned("BodyKit", kBodyKit), 1);
    EXPECT_EQ(BalanceOf("CM"), 0) << "charged once";
    EXPECT_TRUE(cart->customizeInventoryShop.IsEmpty());
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
}

TEST_F(CustomizeCartConfirmTest, ARefusedPurchaseLeavesTheCartToBeConfirmedAgain) {
    SetBalances(1500, 0);
    // Changes the backend alone. The cache still says 1500, so the cart's own check passes, the
    // request goes out, and the refusal comes from the backend at 100.
    SetBalance("CM", 100);  // the backend knows better than the cache
    AddPaint();
    ASSERT_TRUE(Tap(cart->confirmButton));
    // Answered cannot be used here, as a refusal brings no answer; the wait is for the request to
    // be sent and finished.
    ASSERT_TRUE(StepUntil([&] { return heard->Heard("buy(1)") && platform::backend::PlayFabSdk::Current().PendingCount() == 0; }));
    Step(3);
    EXPECT_FALSE(heard->Heard("answer"));
    EXPECT_EQ(Entries(cart->customizePurchaseShop), 1) << "the paint is still picked";

    SetBalance("CM", 1500);
    heard->calls.clear();
    // The same cart is confirmed without picking again, so the refusal must also have left the
    // cart free to send another request.
    ASSERT_TRUE(Tap(cart->confirmButton));
    ASSERT_TRUE(Answered(1));
    EXPECT_EQ(Owned("Paint", kPaint), 1);
    EXPECT_EQ(BalanceOf("CM"), 0);
    EXPECT_TRUE(cart->customizePurchaseShop.IsEmpty());
}

TEST_F(CustomizeCartConfirmTest, OwnedPartsAloneAreFittedWhateverTheBalances) {
    // With nothing to buy the totals are 0, so even empty balances let Confirm go ahead.
    SetBalances(0, 0);
    SelectOwnedHorn();
    heard->calls.clear();
    ASSERT_TRUE(Tap(cart->confirmButton));
    ASSERT_TRUE(Answered(1));
    // The complete list: no purchase, no store call and no error beside the equip request and its
    // answer.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"equip", "answer"}));
    EXPECT_EQ(Ran("CustomizeSelectFunction"), 1);
    EXPECT_TRUE(cart->customizeInventoryShop.IsEmpty());
}

}  // namespace customize_cart_test
