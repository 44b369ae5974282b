/*
 * Drives the garage's paint and vinyl pages through taps, slider moves and picked colours, then
 * checks the preview truck's body, hood and roof materials and the two carts. The fixture fills
 * the backend data first, then sets up the spawner with its preview truck, then loads the menu
 * scene and opens the customize hub, so a test starts from the hub's base view. Cart contents are
 * compared as short text rows: "buy" for a catalogue item to pay for, "fit" for an owned one to
 * put on. The tests share the fixture's materials and backend records, so saved data must be in
 * place before a page is opened.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuScene.h"
#include "core/assets/AssetManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/rendering/Material.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyVinylData.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryTruckData.h"
#include "models/inventory/InventoryVinylData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "platform/colorpicker/HSVPicker.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "truck/TruckProperties.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"
#include "ui/garage/MyTrucksCustomizeVinylPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/SpawnManager.h"
#include "world/TruckPool.h"

namespace customize_paint_vinyl_test {

namespace M = MAVO3::Server::Domain::Models;
using Hub = Jov::MyTrucksCustomizePanel;
using PaintPage = Jov::MyTrucksCustomizePaintPanel;
using VinylPage = Jov::MyTrucksCustomizeVinylPanel;
using testing_support::Tap;

// The hex digits inside each id repeat the colour the fixture stores in ColorHexCode, where it is
// upper case. The checks compare with the stored form, so keep the two in step.
constexpr const char* kRed = "paint_c0392b_solid_001";
constexpr const char* kBlue = "paint_2e86c1_solid_002";
constexpr const char* kSilver = "paint_b3b6b7_metallic_009";

// A catalogue entry of kind K fitting truck_a at a cash price, its data filled by `fill`.
template <class K, class Data, class Fill>
std::shared_ptr<M::EconomyItem<K>> ForSale(const std::string& itemId, std::uint32_t cash, std::shared_ptr<Data> K::*data, Fill fill) {
    M::OrderedMap<std::uint32_t> prices;
    prices.Set("CM", cash);
    // The entry and the kind inside it carry the same id, so a lookup through either one names the
    // same item.
    auto entry = std::make_shared<M::EconomyItem<K>>(itemId, prices);
    auto kind = std::make_shared<K>(itemId);
    (*kind).*data = std::make_shared<Data>();
    ((*kind).*data)->truckList.emplace();
    ((*kind).*data)->truckList->push_back("truck_a");
    // Runs once the data object exists and already fits truck_a, so a filler only sets what is
    // special to its kind, such as the colour or the type.
    fill(*((*kind).*data));
    entry->AddEconomyItem(kind);
    return entry;
}

// An owned record read from its custom data, as the backend client reads it.
template <class Owned>
std::shared_ptr<Owned> Bought(const std::string& itemId, const std::string& instanceId,
                              std::vector<std::pair<std::string, std::string>> customData) {
    // Values stay text, as in "BodySoftness" = "0.5"; turning them into numbers is left to the
    // code that reads the record. A key that is not passed is simply absent.
    M::OrderedMap<M::Text> data;
    for (const auto& [key, value] : customData) data.Set(key, M::Text{value});
    return std::make_shared<Owned>(itemId, instanceId, "", M::Map<M::Text>{data});
}

// The menu scene over a player whose selected truck_a (sold by the catalogue) is the preview truck, with the
// pro pack, and the hub opened from the main menu. The spawner only names the preview truck: its redraws are
// switched off, so the materials show what the pages set.
class CustomizePaintVinylTest : public testing_support::EngineTest {
protected:
    CustomizePaintVinylTest() {
        engine::GameObject* root = NewObject("Root");
        // The scene load comes later in this constructor, and the managers on this object have to
        // outlive it.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        root->Add<Jov::UIManager>();
        root->Add<Jov::AssetManager>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        // The same instance id is given to the truck below, and the owned paints and vinyls name
        // it under "Truck". Changing it here alone would leave the player without a selected
        // truck.
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "own-a";
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(50000, 100, 0);
        truck = std::make_shared<M::InventoryTruck>("truck_a", "own-a", "", M::Map<M::Text>{});
        // Starts with no paint or vinyl instance set, so nothing is fitted unless a test writes
        // PaintInstanceId or VinylInstanceId before opening a page.
        truck->inventoryTruckData = std::make_shared<M::InventoryTruckData>();
        // The inventory shares this object with the fixture, so a later write through `truck` is
        // what the pages read.
        backend->pfInventory.truckList.push_back(truck);
        auto sold = std::make_shared<M::EconomyItem<M::EconomyTruck>>("truck_a", M::OrderedMap<std::uint32_t>{});
        sold->AddEconomyItem(std::make_shared<M::EconomyTruck>("truck_a"));
        backend->pfEconomy.truckList.push_back(sold);
        backend->pfInventory.inventoryProPackList.push_back(std::make_shared<M::InventoryProPack>("pro_pack", "pack-1", ""));
        for (const auto& [id, colour, type] : {std::tuple{kRed, "C0392B", M::PaintType::Solid},
                                               std::tuple{kBlue, "2E86C1", M::PaintType::Solid},
                                               std::tuple{kSilver, "B3B6B7", M::PaintType::Metallic}})
            backend->pfEconomy.paintList.push_back(
                ForSale<M::EconomyPaint>(id, 2500, &M::EconomyPaint::economyPaintData, [&](M::EconomyPaintData& data) {
                    // The lambda is called inside ForSale, before it returns, so the loop's
                    // bindings captured by reference are still alive.
                    data.ColorHexCode = colour;
                    data.PaintType = type;
                }));

        engine::GameObject* spawnerObject = NewObject("Spawner");
        engine::World::KeepAcrossLoads(spawnerObject);
        auto* spawner = spawnerObject->Add<Jov::SpawnManager>();
        spawnerObject->SetActive(false);
        engine::GameObject* preview = NewObject("PreviewTruck");
        engine::World::KeepAcrossLoads(preview);
        properties = preview->Add<Jov::TruckProperties>();
        // The preview truck points at the fixture's own materials, so whatever a page writes can
        // be read straight from body, hood and roof.
        properties->bodyMaterial = &body;
        properties->hoodMaterial = &hood;
        properties->roofMaterial = &roof;
        // Uses the item id of the player's truck and hands over the properties set above; this is
        // how the preview's materials are reached through the spawner.
        spawner->currentTruckPool = std::make_shared<Jov::TruckPool>("truck_a", nullptr, properties);

        // Comes after the backend data and the preview truck, so the scene finds both when it
        // starts. The step that follows lets it run before the menu instance is read.
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        // The menu refers to the panel group; the hub component sits on the same game object and
        // is looked up there.
        hub = menu->MyTrucksCustomizePanel->gameObject().Get<Hub>();
        cart = menu->myTrucksCustomizeShopListPanel.get();
        Jov::PanelActivator::ActivePanel(menu->MyTrucksCustomizePanel);
        menu->lastPanel = menu->firstLockedPanel = "customize";
        Jov::Events::UIMenu::ShowMyTrucksCustomizePanel.Call();
        // The opening gets the same thirty steps that the tests allow after tapping a category
        // button.
        Step(30);
    }

    // The culture is global to the app. Resetting it in the destructor also covers a test that an
    // ASSERT ended early. The second argument is the decimal mark, so this goes back to a point.
    ~CustomizePaintVinylTest() override { engine::App::Test::SetCulture(",", ".", "$"); }

    PaintPage& Paint() { return *hub->paintPanel->gameObject().Get<PaintPage>(); }
    VinylPage& Vinyls() { return *hub->vinylPanel->gameObject().Get<VinylPage>(); }
    // Tests call OnColorPicked on this panel directly, which stands for a choice in the picker
    // without having to drag in it.
    Jov::ColorPickerPanel& Bridge() { return *hub->colorPickerPanelList.at(0); }

    // Opens a part of the paint page from the base view.
    void OpenPaintPart(const engine::Ref<engine::Button> PaintPage::*part) {
        // Needs the hub's base view, where the category button can be tapped. An ASSERT that fails
        // here leaves only this helper; the calling test carries on after recording the failure.
        ASSERT_TRUE(Tap(hub->paintButton));
        Step(30);
        ASSERT_TRUE(Tap(Paint().*part));
        Step(5);
    }

    template <class B>
    static B* Swatch(const std::vector<engine::Ref<B>>& list, const std::string& itemId) {
        // Empty references and swatches hidden by themselves or by a parent are passed over, so a
        // match is one the player could see.
        for (const auto& button : list)
            if (button && button->ItemId == itemId && button->gameObject().activeInHierarchy()) return button.get();
        // A miss is reported with the id and gives null instead of ending the test.
        ADD_FAILURE() << "no swatch " << itemId;
        return nullptr;
    }

    static engine::Color Colour(const std::string& hex) {
        engine::Color colour;
        // The parser wants a leading "#", which the tests leave out because ToHex leaves it out
        // too.
        EXPECT_TRUE(engine::Color::TryParseHtmlString("#" + hex, colour)) << hex;
        return colour;
    }

    // The paint slot of the carts: "buy <item> <body> <hood> <roof> <softness x3>", "fit <item> <colour>".
    std::vector<std::string> PaintCart() const {
        // A missing id prints as "?" and a missing value as "-", so an unset colour differs
        // visibly from a saved "0" or an empty text.
        std::vector<std::string> rows;
        for (const auto& buy : *cart->customizePurchaseShop.paintList)
            rows.push_back("buy " + Jov::PF::FirstItemIdOf(*buy->economyItem).value_or("?") + " " + buy->FullBodyColor.value_or("-") +
                           " " + buy->HoodColor.value_or("-") + " " + buy->RoofColor.value_or("-") + " " +
                           buy->BodySoftness.value_or("-") + " " + buy->HoodSoftness.value_or("-") + " " +
                           buy->RoofSoftness.value_or("-"));
        // Fitted rows follow the bought ones in the same list, so comparing the whole list with
        // one row also proves that the other cart holds nothing.
        for (const auto& fit : *cart->customizeInventoryShop.paintList)
            rows.push_back("fit " + fit->inventoryItem->ItemId.value_or("?") + " " + fit->ColorHexCode.value_or("-"));
        return rows;
    }
    // Vinyls have a single colour for the whole truck, so both kinds of row are just the item and
    // that colour.
    std::vector<std::string> VinylCart() const {
        std::vector<std::string> rows;
        for (const auto& buy : *cart->customizePurchaseShop.vinylList)
            rows.push_back("buy " + Jov::PF::FirstItemIdOf(*buy->economyItem).value_or("?") + " " + buy->ColorHexCode.value_or("-"));
        for (const auto& fit : *cart->customizeInventoryShop.vinylList)
            rows.push_back("fit " + fit->InventoryVinyl->ItemId.value_or("?") + " " + fit->ColorHexCode.value_or("-"));
        return rows;
    }

    // The raw pointers here are borrowed: the components belong to their game objects, not to the
    // fixture.
    Jov::PlayFabManager* backend = nullptr;
    std::shared_ptr<M::InventoryTruck> truck;
    Jov::TruckProperties* properties = nullptr;
    engine::Material body{"Body"}, hood{"Hood"}, roof{"Roof"};
    Jov::UIManagerMenu* menu = nullptr;
    Hub* hub = nullptr;
    Jov::MyTrucksCustomizeShopListPanel* cart = nullptr;
};

TEST_F(CustomizePaintVinylTest, AFullBodySwatchWithASoftnessPaintsAllThreePartsAndIsBoughtWithInvariantSoftnessTexts) {
    // The display culture writes decimals with a comma; the backend's texts must not.
    engine::App::Test::SetCulture(".", ",", "$");
    OpenPaintPart(&PaintPage::fullBodyButton);
    EXPECT_EQ(Paint().currentPaintMode, PaintPage::PaintMode::FullBody);
    EXPECT_TRUE(menu->colorPickerParent->activeSelf()) << "the picker comes with a body part";
    EXPECT_FALSE(Paint().basePanel->activeSelf());
    EXPECT_FALSE(hub->backButton->gameObject().activeSelf()) << "the page's own back button stands in for it";
    auto* red = Swatch(Paint().myTrucksCustomizePaintSelectionButtonList, kRed);
    ASSERT_TRUE(red);
    EXPECT_EQ(Bridge().tempPaintSelectionButton.get(), red) << "the first swatch is the bridge's target";
    ASSERT_TRUE(Tap(red->selectButton));
    // setValue makes the page react at once: the materials below already follow 0.5 although the
    // swatch was tapped before the slider moved.
    Paint().softnessSlider->setValue(0.5f);
    for (const engine::Material* material : {&body, &hood, &roof}) {
        SCOPED_TRACE(material->name());
        EXPECT_EQ(material->GetColor("_Color").ToHex(), "C0392B");
        EXPECT_EQ(material->GetFloat("_Metallic"), 0);
        // Softness s gives a glossiness of s / 2.9 + 0.6, and the reflection value lies 0.05
        // higher. For 0.5 that is about 0.772 and 0.822.
        EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.5f / 2.9f + 0.6f);
        EXPECT_FLOAT_EQ(material->GetFloat("_ReflectionGlossiness"), 0.5f / 2.9f + 0.65f);
    }
    // One record carries a colour and a softness for each part. The softness reads "0.5" and not
    // "0,5", which is what the culture set above would have made of it.
    EXPECT_EQ(PaintCart(), std::vector<std::string>{"buy paint_c0392b_solid_001 C0392B C0392B C0392B 0.5 0.5 0.5"});
    EXPECT_EQ(Paint().softnessSliderObject->Get<Jov::MyTrucksCustomizePaintPanelSoftnessSlider>()->sliderPercentage->text(), "% 50");

    // A colour picked for the swatch is the paint bought, in the same softness.
    Bridge().OnColorPicked(Colour("2040C0"));
    // Still a single row: the picked colour replaced the earlier purchase instead of adding a
    // second one.
    EXPECT_EQ(PaintCart(), std::vector<std::string>{"buy paint_c0392b_solid_001 2040C0 2040C0 2040C0 0.5 0.5 0.5"});
    EXPECT_EQ(body.GetColor("_Color").ToHex(), "2040C0");
}

TEST_F(CustomizePaintVinylTest, TheHoodChangesOnlyTheHoodAndReadsTheBodyAndRoofBackFromTheirMaterials) {
    body.SetColor("_Color", Colour("112233"));
    // These values encode softness the way the page does: 1 gives about 0.945 here, and the roof's
    // 0.6 stands for 0. The page has to undo the formula, (g - 0.6) * 2.9, to fill the record.
    body.SetFloat("_Glossiness", 1.0f / 2.9f + 0.6f);
    roof.SetColor("_Color", Colour("445566"));
    roof.SetFloat("_Glossiness", 0.6f);
    OpenPaintPart(&PaintPage::hoodButton);
    EXPECT_FALSE(Paint().metallicPanel->gameObject().activeSelf()) << "only the full body offers metallic paints";
    // Set silently, so the slider alone changes nothing; the tap below has to read the 0.25 from
    // it. The hood then gets 0.25 / 2.9 + 0.6, about 0.686.
    Paint().softnessSlider->SetWithoutNotify(0.25f);
    ASSERT_TRUE(Tap(Swatch(Paint().myTrucksCustomizePaintSelectionButtonList, kRed)->selectButton));
    EXPECT_EQ(hood.GetColor("_Color").ToHex(), "C0392B");
    EXPECT_FLOAT_EQ(hood.GetFloat("_Glossiness"), 0.25f / 2.9f + 0.6f);
    EXPECT_EQ(body.GetColor("_Color").ToHex(), "112233");
    EXPECT_FLOAT_EQ(body.GetFloat("_Glossiness"), 1.0f / 2.9f + 0.6f);
    EXPECT_EQ(roof.GetColor("_Color").ToHex(), "445566");
    const auto& bought = *cart->customizePurchaseShop.paintList;
    // The record describes the whole truck, so a hood purchase must also carry the body and roof
    // as they are now, or fitting it would lose their paint.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought.front()->FullBodyColor, "112233");
    EXPECT_EQ(bought.front()->HoodColor, "C0392B");
    EXPECT_EQ(bought.front()->RoofColor, "445566");
    // Compared as a number, because going through the float glossiness and back may leave 1
    // slightly off. The hood's text comes from the slider and can be compared exactly.
    EXPECT_NEAR(std::stof(*bought.front()->BodySoftness), 1.0f, 1e-4);
    EXPECT_EQ(bought.front()->HoodSoftness, "0.25");
    EXPECT_EQ(bought.front()->RoofSoftness, "0");
}

TEST_F(CustomizePaintVinylTest, AMetallicSwatchTakesFixedValuesAndNoColourAndTheSliderMovesNothingOnTheRims) {
    OpenPaintPart(&PaintPage::fullBodyButton);
    ASSERT_TRUE(Tap(Paint().metallicPaintButton));
    Step(5);
    EXPECT_FALSE(Paint().softnessSliderObject->activeSelf());
    auto* silver = Swatch(Paint().myTrucksCustomizePaintSelectionButtonList, kSilver);
    ASSERT_TRUE(silver);
    ASSERT_TRUE(Tap(silver->selectButton));
    for (const engine::Material* material : {&body, &hood, &roof}) {
        SCOPED_TRACE(material->name());
        EXPECT_EQ(material->GetColor("_Color").ToHex(), "B3B6B7");
        // Metallic paints ignore the softness formula: both gloss values are 0.96, above the 0.945
        // that full softness gives a solid paint.
        EXPECT_FLOAT_EQ(material->GetFloat("_Metallic"), 0.98f);
        EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.96f);
        EXPECT_FLOAT_EQ(material->GetFloat("_ReflectionGlossiness"), 0.96f);
    }
    EXPECT_FALSE(Bridge().tempPaintSelectionButton) << "a metallic paint takes no picked colour";
    // No colours are stored for a metallic paint, and each softness is written as "0", not left
    // out.
    EXPECT_EQ(PaintCart(), std::vector<std::string>{"buy paint_b3b6b7_metallic_009 - - - 0 0 0"});

    ASSERT_TRUE(Tap(Paint().paintBackButton));
    Step(5);
    EXPECT_TRUE(hub->backButton->gameObject().activeSelf());
    ASSERT_TRUE(Tap(Paint().rimsButton));
    Step(5);
    EXPECT_EQ(Paint().currentPaintMode, PaintPage::PaintMode::Rim);
    // Taken before the two calls below, so the last check can tell whether either of them moved
    // the picker.
    const engine::Color picker = menu->ColorPicker->CurrentColor();
    // On a body part this would give 0.9 / 2.9 + 0.6, about 0.91. The materials must keep the
    // metallic 0.96 in rim mode.
    Paint().softnessSlider->setValue(0.9f);
    // Called directly, with a swatch from the body page and a plain green, to show that rim mode
    // ignores a colour even when one reaches the page.
    Paint().MyTrucksCustomizePaintShowColor(silver, "00FF00");
    for (const engine::Material* material : {&body, &hood, &roof}) {
        EXPECT_EQ(material->GetColor("_Color").ToHex(), "B3B6B7");
        EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.96f);
    }
    EXPECT_EQ(menu->ColorPicker->CurrentColor(), picker);
}

TEST_F(CustomizePaintVinylTest, WithNoSolidPaintNothingIsPreselectedAndTheBridgeHasNoTarget) {
    // Leaves only the metallic paint in the catalogue. It has to happen before the page opens,
    // since the page picks its first swatch while opening.
    std::erase_if(backend->pfEconomy.paintList, [](const auto& entry) { return Jov::PF::FirstItemIdOf(*entry) != kSilver; });
    OpenPaintPart(&PaintPage::fullBodyButton);
    EXPECT_FALSE(Paint().lastSelectedPaintButton);
    EXPECT_FALSE(Bridge().tempPaintSelectionButton);
    // With no target swatch the picked colour has nowhere to go, so it must not put anything in
    // the cart.
    Bridge().OnColorPicked(Colour("00FF00"));
    EXPECT_TRUE(PaintCart().empty());
}

// The truck wears red bought in 2040C0 at softness 0.5, and owns blue bought in its catalogue colour.
TEST_F(CustomizePaintVinylTest, AnOwnedPaintInItsSavedColourIsNeverBoughtAgainAndANewColourIsBoughtOnce) {
    // Matches the instance id of the red record below; this link makes red the fitted paint, while
    // blue is only owned.
    truck->inventoryTruckData->PaintInstanceId = "paint-fitted";
    backend->pfInventory.paintList.push_back(Bought<M::InventoryPaint>(
        kRed, "paint-fitted",
        {{"Truck", "own-a"}, {"FullBodyColor", "2040C0"}, {"HoodColor", "2040C0"}, {"RoofColor", "2040C0"},
         {"BodySoftness", "0.5"}, {"HoodSoftness", "0.5"}, {"RoofSoftness", "0.5"}}));
    // Saved without softness texts, so this record also covers an owned paint whose softness keys
    // are absent.
    backend->pfInventory.paintList.push_back(Bought<M::InventoryPaint>(
        kBlue, "paint-owned", {{"Truck", "own-a"}, {"FullBodyColor", "2E86C1"}, {"HoodColor", "2E86C1"}, {"RoofColor", "2E86C1"}}));
    OpenPaintPart(&PaintPage::fullBodyButton);
    EXPECT_EQ(body.GetColor("_Color").ToHex(), "2040C0") << "opening shows the saved paint";
    EXPECT_FLOAT_EQ(Paint().softnessSlider->value(), 0.5f);
    EXPECT_TRUE(PaintCart().empty());

    auto& list = Paint().myTrucksCustomizePaintSelectionButtonList;
    ASSERT_TRUE(Tap(Swatch(list, kRed)->selectButton));
    EXPECT_TRUE(PaintCart().empty()) << "the fitted paint in its saved colour stays fitted";
    ASSERT_TRUE(Tap(Swatch(list, kBlue)->selectButton));
    EXPECT_EQ(PaintCart(), std::vector<std::string>{"fit paint_2e86c1_solid_002 2E86C1"}) << "the owned paint is fitted";
    ASSERT_TRUE(Tap(Swatch(list, kRed)->selectButton));
    Bridge().OnColorPicked(Colour("FF8000"));
    // The earlier "fit" row for blue is gone: choosing another paint empties the slot first. The
    // new colour makes red a purchase although an instance of it is owned, and the saved softness
    // of 0.5 is kept.
    EXPECT_EQ(PaintCart(), std::vector<std::string>{"buy paint_c0392b_solid_001 FF8000 FF8000 FF8000 0.5 0.5 0.5"});
    // Back to the saved colour: nothing to buy again.
    Bridge().OnColorPicked(Colour("2040C0"));
    EXPECT_TRUE(PaintCart().empty());
}

TEST_F(CustomizePaintVinylTest, VinylsAreNumberedAfterTheOwnedOnesAndAnOwnedVinylInANewColourIsBought) {
    const char* plain[] = {"vinyl_plain_000", "vinyl_plain_001", "vinyl_plain_002", "vinyl_plain_003"};
    for (const char* id : plain) {
        backend->pfEconomy.vinylList.push_back(
            ForSale<M::EconomyVinyl>(id, 4000, &M::EconomyVinyl::economyVinylData, [](M::EconomyVinylData& data) {
                data.VinylType = M::VinylType::Plain;
            }));
        const std::string name = id;
        // The texture is registered under the item id, the name the overlay checks expect. The
        // factory keeps its own copy of the name because it may run after this loop pass has
        // ended.
        engine::AssetCatalogue::Register<engine::Texture>(name, [name] { return std::make_unique<engine::Texture>(name, 4, 4); });
    }
    truck->inventoryTruckData->VinylInstanceId = "vinyl-fitted";
    backend->pfInventory.vinylList.push_back(Bought<M::InventoryVinyl>(plain[0], "vinyl-fitted", {{"Truck", "own-a"}, {"Color", "FFFFFF"}}));
    // Owned for this truck but not fitted, and saved in red, so a tap on it should fit it in
    // FF0000 and not in the default white.
    backend->pfInventory.vinylList.push_back(Bought<M::InventoryVinyl>(plain[1], "vinyl-owned", {{"Truck", "own-a"}, {"Color", "FF0000"}}));
    // Owned for another truck: offered here for sale.
    backend->pfInventory.vinylList.push_back(Bought<M::InventoryVinyl>(plain[2], "vinyl-other", {{"Truck", "own-b"}, {"Color", "00FF00"}}));
    ASSERT_TRUE(Tap(hub->vinylButton));
    Step(30);
    ASSERT_TRUE(Tap(Vinyls().plainButton));
    Step(5);
    std::vector<std::string> numbers;
    for (const auto& button : Vinyls().myTrucksCustomizeVinylButtonList)
        numbers.push_back(button->barCountPassiveText->text() + " " + button->ItemId + (button->isOwned ? " owned" : ""));
    // This truck's two vinyls take 1 and 2. The ones for sale start at 4, after the three vinyl
    // records in the inventory, the other truck's included, so no button shows 3.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1 vinyl_plain_000 owned", "2 vinyl_plain_001 owned", "4 vinyl_plain_002",
                                                 "5 vinyl_plain_003"}));

    auto& list = Vinyls().myTrucksCustomizeVinylButtonList;
    ASSERT_TRUE(Tap(Swatch(list, "vinyl_plain_002")->selectButton));
    Step(5);
    for (const engine::Material* material : {&body, &hood, &roof}) {
        SCOPED_TRACE(material->name());
        const engine::Texture* overlay = material->GetTexture("_OverlayMainTex");
        ASSERT_TRUE(overlay);
        EXPECT_EQ(overlay->name(), "vinyl_plain_002");
        // A vinyl that is for sale starts out white until a colour is picked.
        EXPECT_EQ(material->GetColor("_OverlayColor").ToHex(), "FFFFFF");
    }
    EXPECT_EQ(VinylCart(), std::vector<std::string>{"buy vinyl_plain_002 FFFFFF"});
    Bridge().OnColorPicked(Colour("00FF00"));
    EXPECT_EQ(VinylCart(), std::vector<std::string>{"buy vinyl_plain_002 00FF00"});

    // The owned vinyl after another colour was shown: fitted in its saved colour, bought only in a new one.
    ASSERT_TRUE(Tap(Swatch(list, "vinyl_plain_001")->selectButton));
    // The green picked for the previous vinyl must not carry over: the saved FF0000 comes back,
    // and the purchase row is replaced by a fitting.
    EXPECT_EQ(VinylCart(), std::vector<std::string>{"fit vinyl_plain_001 FF0000"});
    Bridge().OnColorPicked(Colour("0000FF"));
    EXPECT_EQ(VinylCart(), std::vector<std::string>{"buy vinyl_plain_001 0000FF"});
    // The cart is checked right after the pick, the materials only after a few more steps.
    Step(5);
    EXPECT_EQ(body.GetColor("_OverlayColor").ToHex(), "0000FF");
    EXPECT_EQ(body.GetTexture("_OverlayMainTex")->name(), "vinyl_plain_001");

    // The kind chooser again by the page's back button, and the hub's back button with it.
    ASSERT_TRUE(Tap(Vinyls().vinylBackButton));
    EXPECT_TRUE(Vinyls().basePanel->gameObject().activeSelf());
    EXPECT_TRUE(hub->backButton->gameObject().activeSelf());
}

// The hub and both pages answer the back key; one press is one step.
TEST_F(CustomizePaintVinylTest, OneBackKeyPressInsideAPageTakesOneStepBack) {
    // Pairs each category button with the page it opens. The second pass depends on the first
    // having ended on the base view, where the vinyl button can be tapped.
    for (const auto& [category, page] : {std::pair{&Hub::paintButton, &Hub::paintPanel}, std::pair{&Hub::vinylButton, &Hub::vinylPanel}}) {
        ASSERT_TRUE(Tap((*hub).*category));
        Step(30);
        // Proves the page was really open; otherwise the zero opacity checked after the key press
        // would mean nothing.
        ASSERT_GT(((*hub).*page)->opacity(), 0);
        Jov::UIManagerMenu::OnEscapeButton.Invoke();
        Step(30);
        EXPECT_EQ(((*hub).*page)->opacity(), 0);
        // If the hub and the page both acted on the same press, the hub would close as well and
        // this would fail.
        EXPECT_GT(hub->basePanel->opacity(), 0) << "the base view, not the main menu";
        EXPECT_GT(menu->MyTrucksCustomizePanel->opacity(), 0);
    }
}

}  // namespace customize_paint_vinyl_test
