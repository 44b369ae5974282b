/*
 * Builds the shop screen, the pro pack offer and the pro pack's sign on the map, and leaves their
 * handles in the menu manager and main menu. The shop is layered from the bottom up: a
 * touch-catching cover, the backgrounds, the list panels, the tab column and lastly the pop-up
 * groups. The list panels come from one template function, so they share a layout and differ in
 * their panel and item types. Most controls reach their component through its fields; the bundle,
 * boost and character tabs and the offer's close button are wired here directly.
 */
#include "content/scenes/MenuShop.h"

#include "content/scenes/MapWorldCities.h"
#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "liveops/BoostItem.h"
#include "liveops/BoostPanel.h"
#include "liveops/BundleItem.h"
#include "liveops/BundlePanel.h"
#include "liveops/CashPanel.h"
#include "liveops/DiamondPanel.h"
#include "liveops/GetProButton.h"
#include "liveops/ProPackPanel.h"
#include "liveops/ShopRootPanel.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::Decoration;
using menu_widgets::HiddenGroup;
using menu_widgets::HiddenScreen;
using menu_widgets::ListContent;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using menu_widgets::TextAt;

// The shop covers the screen below the top bar, which stays in reach above it.
constexpr Vector2 kShopAreaAt{0, -60};
// With the centre 60 below the middle, 960 of height runs from -540 to 420. On a canvas 1080 high
// that leaves the top 120 units to the top bar.
constexpr Vector2 kShopAreaSize{1920, 960};
constexpr Vector2 kListAt{100, -40};
// Around its centre at 100, -40 the list covers -400 to 600 across and -300 to 220 in height,
// which keeps it right of the tab column, whose edge is at -650.
constexpr Vector2 kListSize{1000, 520};
// Three items take 900 of the list's 1000 units of width, and 460 fits its height of 520. A larger
// item also needs new offsets in LayOutItem, which are measured from the item's centre.
constexpr Vector2 kItemSize{300, 460};

// One tab of the column on the left: the toggle with its shining background and its chosen and passive marks.
struct Tab {
    // Plain pointers into the scene's objects, which the struct does not own. It serves only to
    // carry a tab's parts from BuildTab to the root's fields.
    engine::Toggle* toggle = nullptr;
    engine::Image* background = nullptr;
    GameObject* active = nullptr;
    GameObject* passive = nullptr;
};

// The height is measured from the column's centre, not the screen's. The column stands at 60, so
// the diamond tab at 240 appears at 300.
Tab BuildTab(const char* name, GameObject* column, float y, engine::ToggleGroup* group) {
    Tab tab;
    GameObject* object = Placed(name, column, {0, y}, {260, 100});
    object->Add<engine::Image>();
    tab.toggle = object->Add<engine::Toggle>();
    tab.toggle->setGroup(group);
    // The background is made before the two marks so that they lie over it. All three have the
    // toggle's size and are its children.
    tab.background = Decoration("Background", object, {0, 0}, {260, 100});
    tab.background->gameObject().Add<platform::uieffects::UIShiny>();
    tab.active = Placed("Active", object, {0, 0}, {260, 100});
    // The chosen mark starts off and the passive mark stays on, the look of a tab that is not
    // selected. Switching a tab means changing both.
    tab.active->SetActive(false);
    tab.passive = Placed("Passive", object, {0, 0}, {260, 100});
    return tab;
}

// The item template: background with its shine, name, picture, the amount given, the price with its currency
// and the buy button, switched off and shrunk until a list copies it.
void LayOutItem(Jov::ProductItem* item) {
    // The parts follow each other from back to front, the background first. It takes the shared
    // item type, so every kind of item gets the same look, and a change here shows in all the
    // lists.
    GameObject* object = &item->gameObject();
    item->productBackground = Decoration("ProductBackground", object, {0, 0}, kItemSize);
    item->productBackground->gameObject().Add<platform::uieffects::UIShiny>();
    item->productName = TextAt("ProductName", object, {0, 190});
    item->productImage = Decoration("ProductImage", object, {0, 60}, {220, 180});
    item->productGivenValueText = TextAt("ProductGivenValueText", object, {0, -60});
    item->productPriceImage = Decoration("ProductPriceImage", object, {-90, -190}, {50, 50});
    item->buyButton = PageButton<Jov::JovUIButton>("BuyButton", object, {30, -190}, {200, 70});
    // The price hangs under the buy button and not under the item, so it stays centred on the
    // button wherever that moves. That is why the button has to be made before it.
    item->productPriceText = TextAt("ProductPriceText", &item->buyButton->gameObject(), {0, 0});
}

// Item must derive from Jov::ProductItem, as LayOutItem takes that type. The object is switched
// off before the component and its parts go on, so the whole template is put together on an
// inactive object.
template <class Item>
Item* BuildItemTemplate(const char* name, GameObject* panel) {
    GameObject* object = Placed(name, panel, {0, 0}, kItemSize);
    object->SetActive(false);
    auto* item = object->Add<Item>();
    LayOutItem(item);
    return item;
}

// A tab's list screen: its group, the content the items stand in, a scrollbar and the item template.
template <class Panel, class Item>
Panel* BuildList(const char* name, const char* itemName, GameObject* shop) {
    // Panel can be any component with the four fields filled below; the compiler checks that for
    // each use, and no common base is asked for here.
    GameObject* object = Placed(name, shop, {0, 0}, kShopAreaSize);
    auto* panel = object->Add<Panel>();
    panel->canvasGroup = HiddenGroup(object);
    GameObject* content = ListContent("Content", object, kListAt, kListSize, engine::LayoutGroup::Kind::Horizontal, 40);
    panel->productContentParent = content->Get<engine::RectTransform>();
    // At -340 and 20 high, the bar's top edge is at -330, 30 below the bottom of the list. It has
    // the list's centre and width, so a change to kListAt or kListSize has to be repeated here.
    panel->scrollbar = Placed("Scrollbar", object, {100, -340}, {1000, 20})->Add<engine::Scrollbar>();
    // The template hangs under the panel and not in the content, which keeps it apart from the
    // items laid out there.
    panel->productItemTemplate = BuildItemTemplate<Item>(itemName, object);
    return panel;
}

void BuildShop(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* shop = HiddenScreen("ShopPanel", canvas);
    auto* root = shop->Add<Jov::ShopRootPanel>();
    root->canvasGroup = shop->Get<engine::PanelGroup>();
    // Under everything else of the shop, so a press that misses its controls stays in the shop.
    Placed("Cover", shop, kShopAreaAt, kShopAreaSize)->Add<engine::Image>();
    root->diamondBackground = Decoration("DiamondBackground", shop, kShopAreaAt, kShopAreaSize);
    root->cashBackground = Decoration("CashBackground", shop, kShopAreaAt, kShopAreaSize);
    root->bundleBackground = Decoration("BundleBackground", shop, kShopAreaAt, kShopAreaSize);
    root->boostBackground = Decoration("BoostBackground", shop, kShopAreaAt, kShopAreaSize);
    root->characterBackground = Decoration("CharacterBackground", shop, kShopAreaAt, kShopAreaSize);
    // Loops over pointers to the root's own fields, so it must follow the lines that fill them.
    // All five go off, and the shop begins with no background but the cover.
    for (const auto* background : {&root->diamondBackground, &root->cashBackground, &root->bundleBackground,
                                   &root->boostBackground, &root->characterBackground})
        (*background)->gameObject().SetActive(false);
    const auto particles = [shop](const char* name) {
        GameObject* object = GameObject::Create(name, shop);
        object->SetActive(false);
        return object;
    };
    root->diamondBackgroundParticle = particles("DiamondBackgroundParticle");
    root->cashBackgroundParticle = particles("CashBackgroundParticle");
    root->bundleBackgroundParticle = particles("BundleBackgroundParticle");
    root->boostBackgroundParticle = particles("BoostBackgroundParticle");
    root->characterBackgroundParticle = particles("CharacterBackgroundParticle");

    BuildList<Jov::DiamondPanel, Jov::DiamondItem>("DiamondPanel", "DiamondItem", shop);
    BuildList<Jov::CashPanel, Jov::CashItem>("CashPanel", "CashItem", shop);
    BuildList<Jov::BundlePanel, Jov::BundleItem>("BundlePanel", "BundleItem", shop);
    BuildList<Jov::BoostPanel, Jov::BoostItem>("BoostPanel", "BoostItem", shop);
    // The groups are fetched back by object name, so these names must stay the same as those given
    // to BuildList; the child found is used at once.
    root->diamondPanel = shop->ChildNamed("DiamondPanel")->Get<engine::PanelGroup>();
    root->cashPanel = shop->ChildNamed("CashPanel")->Get<engine::PanelGroup>();

    // Five tabs of 100 at steps of 120 reach from 290 to -290, within the column's 640. A sixth at
    // the same step would reach past its lower end.
    GameObject* column = Placed("Tabs", shop, {-780, 60}, {260, 640});
    auto* group = column->Add<engine::ToggleGroup>();
    const Tab diamond = BuildTab("DiamondToggle", column, 240, group);
    const Tab cash = BuildTab("CashToggle", column, 120, group);
    const Tab bundle = BuildTab("BundleToggle", column, 0, group);
    const Tab boost = BuildTab("BoostToggle", column, -120, group);
    const Tab character = BuildTab("CharacterToggle", column, -240, group);
    // Chosen without a notification, so no listener runs. Only the toggle's own state changes; the
    // active and passive marks stay as BuildTab left them.
    diamond.toggle->SetWithoutNotify(true);
    root->diamondToggle = diamond.toggle;
    root->cashToggle = cash.toggle;
    root->bundleToggle = bundle.toggle;
    root->boostToggle = boost.toggle;
    root->characterToggle = character.toggle;
    // Only the diamond and cash tabs hand over a background and an active mark. The other three
    // give the root just their toggle and passive mark.
    root->diamondToggleBackground = diamond.background;
    root->cashToggleBackground = cash.background;
    root->diamondToggleActive = diamond.active;
    root->cashToggleActive = cash.active;
    root->diamondTogglePassive = diamond.passive;
    root->cashTogglePassive = cash.passive;
    root->bundleTogglePassive = bundle.passive;
    // The boost tab's passive mark goes into the field with the word exclusive in its name; both
    // names mean the same tab.
    root->exclusiveTogglePassive = boost.passive;
    root->characterTogglePassive = character.passive;
    // The layout's tabs are wired here, as an editor would: they switch the tab and show nothing.
    const auto wire = [root](engine::Toggle* toggle, void (Jov::ShopRootPanel::*tab)()) {
        toggle->changed.AddPersistentListener(engine::Delegate<bool>::Linked(root, [root, tab](bool on) {
            // A change arrives for switching off as well as on. Going from bundle to boost, bundle
            // reports false and is ignored, while boost reports true and calls ShowBoostPanel;
            // without the check, the tab being left would call its function too.
            if (on) (root->*tab)();
        }));
    };
    wire(bundle.toggle, &Jov::ShopRootPanel::ShowBundlePanel);
    wire(boost.toggle, &Jov::ShopRootPanel::ShowBoostPanel);
    wire(character.toggle, &Jov::ShopRootPanel::ShowCharacterPanel);

    root->backButton = PageButton("BackButton", shop, {-780, -440}, {260, 90});
    // The purchase handler's groups inside the shop, hidden on every tab switch.
    root->basePopUpPanel = HiddenGroup(Placed("BasePopUpPanel", shop, kShopAreaAt, kShopAreaSize));
    // Both groups cover the whole shop area and are made after the lists, tabs and back button, so
    // they lie over them when shown.
    root->buyPopUpPanel = HiddenGroup(Placed("BuyPopUpPanel", shop, kShopAreaAt, kShopAreaSize));

    shop->SetActive(false);
    // As with the settings screen, the menu gets the object for switching and the group for
    // showing.
    menu.shopPanelNew = shop;
    menu.ShopPanel = root->canvasGroup;
}

void BuildProPack(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("ProPackPanel", canvas);
    auto* panel = screen->Add<Jov::ProPackPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    // Full canvas size, unlike the shop's cover, so the offer also covers the top bar's strip and
    // a press beside its buttons goes no further.
    Placed("Cover", screen, {0, 0}, {1920, 1080})->Add<engine::Image>();
    TextAt("TitleText", screen, {0, 330}, "Pro Pack");
    // The amounts are fixed words, not read from the pack's data, so a change in what the pack
    // gives has to be repeated here.
    TextAt("DescriptionText", screen, {0, 250}, "No more ads, the pro parts, 50,000 cash and 100 diamonds.");
    panel->buyButton = PageButton("BuyButton", screen, {200, -300}, {320, 110});
    // The video button is the one the layout calls back.
    panel->backButton = PageButton("WatchVideoButton", screen, {-200, -300}, {320, 110});
    engine::Button* close = PageButton("CloseButton", screen, {820, 420}, {110, 110});
    // The panel's backButton field is taken by the video button, so the close button is in no
    // field and gets its press wired here, straight to BackButtonClick.
    close->onClick.AddPersistentListener({panel, &Jov::ProPackPanel::BackButtonClick});
    screen->SetActive(false);
    // The two handles go to different owners: the object to the menu manager, the group to the
    // main menu that the offer appears over.
    menu.proPackPanel = screen;
    mainMenu.proPackPanel = panel->canvasGroup;
}

}  // namespace

void BuildShopAndProPack(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    // The pro pack is made second on the same canvas and so lies over the shop. Neither builder
    // uses anything the other has made.
    BuildShop(menu, canvas);
    BuildProPack(menu, mainMenu, canvas);
}

// The pro pack's sign among the cities on the menu's map, which a tap on the map picks.
void BuildGetProButton(GameObject& mapWorld) {
    // The sign is an object of the map world and not of the canvas, so it has no button component;
    // MakeMapPickable is what lets a tap find it.
    GameObject* button = GameObject::Create("ProPack", &mapWorld);
    button->transform().setPosition({-1950, 0, -1480});
    button->Add<Jov::GetProButton>();
    MakeMapPickable(*button);
}

}  // namespace content
