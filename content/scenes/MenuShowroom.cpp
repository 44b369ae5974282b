/*
 * Builds what the menu needs to present and sell trucks: the template of the showroom stage, the
 * showroom screen with its pop-ups, the purchase pop-up, and a buy button on the menu's truck
 * card. BuildShowroom is the way in; it makes sure the stage template is registered, then adds the
 * screens to the canvas. The stage is a world object made by a registered function, separate from
 * the interface that is built at once. The builders share one ShowroomPanel, each filling its own
 * part of the panel's fields, and pop-ups are added last so that they lie on top.
 */
#include "content/scenes/MenuShowroom.h"

#include "content/scenes/MenuGarageTrucks.h"
#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/BuyProductPopUp.h"
#include "liveops/BuyTruckForMePopUp.h"
#include "ui/framework/JovUIButton.h"
#include "ui/garage/Showroom.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/garage/ShowroomTruckBuyButton.h"
#include "ui/garage/ShowroomTruckPropertiesPanel.h"
#include "ui/garage/ShowroomTruckSelectionButton.h"
#include "ui/menu/TruckSpecPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenGroup;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Part;
using menu_widgets::Placed;

// Taken from the game manager, so the name registered here and the name asked for there can't
// drift apart.
constexpr const char* kShowroomTemplate = Jov::GameManager::kShowroomTemplate;

// A picture that takes no touch, so it never catches a press meant for a control beside it.
using menu_widgets::Decoration;

// The box is always 200 by 40, whatever the parent's size, and is centred on the given offset.
// Wider text needs another helper or a direct call to Placed.
engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 at) {
    return Placed(name, parent, at, {200, 40})->Add<engine::Text>();
}

// Registered as the template's build function, so it takes no arguments, hangs its root under no
// parent and returns it. Everything the stage component refers to is a child of that root and
// belongs to the same stage.
GameObject* BuildStage() {
    GameObject* root = GameObject::Create(kShowroomTemplate);
    auto* stage = root->Add<Jov::Showroom>();
    GameObject* floor = GameObject::Create("PlanarFloor", root);
    floor->Add<engine::BoxCollider>()->size = {20, 1, 20};
    stage->PlanarFloor = floor;
    // The stage stands 100 below the menu at scale 0.9: this point lies a metre above the showroom truck's spot
    // at the menu's origin, where its cab is.
    GameObject* target = GameObject::Create("LookAtTarget", root);
    // A local height is multiplied by the stage's scale, so the wanted 101 is divided by it first.
    // At 0.9 that gives about 112.2, which scales back to 101 and, from a stage at -100, ends at
    // height 1. An undivided 101 would end at -9.1, below the truck.
    target->transform().setLocalPosition({0, 101.f / Jov::GameManager::kShowroomScale, 0});
    stage->lookAtTarget = &target->transform();
    return root;
}

// The price and buy button: the component's object is renamed after its truck, so its press is a child.
Jov::ShowroomTruckBuyButton* BuyButton(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size,
                                        bool priceShown) {
    // The holder has no size and sits at the parent's centre, so the button's offset still counts
    // from the parent. Holder and button get the same name at first; only the holder carries the
    // component and is renamed.
    GameObject* holder = Placed(name, parent, {0, 0}, {0, 0});
    auto* buy = holder->Add<Jov::ShowroomTruckBuyButton>();
    buy->button = PageButton(name, holder, at, size);
    // Without a price the currency and price fields are left alone, so code that uses this
    // component must not count on them. The buy area asks for the price; the truck card does not.
    if (priceShown) {
        GameObject& pressed = buy->button->gameObject();
        buy->currencyImage = Decoration("CurrencyImage", &pressed, {-70, 0}, {40, 40});
        buy->priceText = Label("PriceText", &pressed, {30, 0});
    }
    return buy;
}

void BuildThumbnails(Jov::ShowroomPanel& panel, GameObject* bottom) {
    // Small enough that the whole catalogue fits in one row across the bar.
    GameObject* content = menu_widgets::ListContent("ShowroomContentParent", bottom, {-250, 0}, {1300, 120},
                                                    engine::LayoutGroup::Kind::Horizontal, 4);
    // The strip is 1300 wide around -250 and so ends at 400, clear of the buy area, which begins
    // at 530. Thumbnails are 50 wide, so no more than 26 fit side by side even with no space
    // between them.
    panel.showroomContentParent = content->Get<engine::RectTransform>();
    GameObject* templateObject = Placed("ShowroomTruckSelectionButton", bottom, {0, 0}, {50, 60});
    auto* thumbnail = templateObject->Add<Jov::ShowroomTruckSelectionButton>();
    thumbnail->backgroundPassive = Decoration("BackgroundPassive", templateObject, {0, 0}, {50, 60});
    thumbnail->backgroundActive = Decoration("BackgroundActive", templateObject, {0, 0}, {50, 60});
    thumbnail->truckImage = Decoration("TruckImage", templateObject, {0, 0}, {300, 300});
    // The decorations above take no touch, so the template object needs a picture of its own for
    // the button on the next line to be pressed.
    templateObject->Add<engine::Image>();
    thumbnail->button = templateObject->Add<Jov::JovUIButton>();
    // Switched off once complete, and kept in the bottom bar and not in the content, so the
    // pattern does not stand among the thumbnails.
    templateObject->SetActive(false);
    panel.showroomTruckSelectionButton = thumbnail;
}

// The buy area at the right of the bottom bar: the buy-for toggle over the buy button, and the daily-login
// note that takes the area's place for the campaign's last prize.
void BuildBuyArea(Jov::ShowroomPanel& panel, GameObject* bottom) {
    // The field is the parent of the area's controls, so hiding this one object hides the toggle,
    // both choices and the buy button together.
    panel.selectionField = Decoration("SelectionField", bottom, {700, 0}, {340, 240});
    GameObject* field = &panel.selectionField->gameObject();
    panel.toggleButton = PageButton("ToggleButton", field, {0, 80}, {120, 60});
    panel.toggleYourselfImage = Decoration("ToggleYourselfImage", &panel.toggleButton->gameObject(), {-30, 0}, {50, 50});
    panel.toggleDriverImage = Decoration("ToggleDriverImage", &panel.toggleButton->gameObject(), {30, 0}, {50, 50});
    // The two choices are 160 wide at -85 and 85, which leaves 10 between them and 5 to each side
    // of the 340-unit field. There is no room to widen them without widening the field.
    panel.yourselfButton = PageButton("YourselfButton", field, {-85, 15}, {160, 60});
    panel.driverButton = PageButton("DriverButton", field, {85, 15}, {160, 60});
    GameObject* yourself = &panel.yourselfButton->gameObject();
    // The three texts lie on the same spot, as do the driver's two below, so they can be read only
    // if one is shown at a time. None is switched off here.
    panel.yourselfPassiveText = Label("YourselfPassiveText", yourself, {0, 0});
    panel.yourselfActiveText = Label("YourselfActiveText", yourself, {0, 0});
    panel.yourselfBoughtText = Label("YourselfBoughtText", yourself, {0, 0});
    GameObject* driver = &panel.driverButton->gameObject();
    panel.driverPassiveText = Label("DriverPassiveText", driver, {0, 0});
    panel.driverActiveText = Label("DriverActiveText", driver, {0, 0});
    panel.truckBuyButton = BuyButton("BuyButton", field, {0, -70}, {260, 70}, true);
    // Same place and size as the selection field, so one can stand in for the other. It starts off
    // and the selection field on; showing both would lay the note over the buy controls.
    panel.dailyLoginField = Decoration("DailyLoginField", bottom, {700, 0}, {340, 240});
    Label("DailyLoginText", &panel.dailyLoginField->gameObject(), {0, 0});
    panel.dailyLoginField->gameObject().SetActive(false);
}

void BuildCards(Jov::ShowroomPanel& panel, GameObject* screen) {
    GameObject* properties = Placed("ShowroomTruckPropertiesPanel", screen, {-700, 80}, {400, 300});
    auto* card = properties->Add<Jov::ShowroomTruckPropertiesPanel>();
    // The group is stored in the card and again in the panel, so both act on the same one: fading
    // it through either changes what the other sees.
    card->canvasGroup = properties->Add<engine::PanelGroup>();
    panel.truckPropertiesPanel = card->canvasGroup;
    BuildTruckPropertiesCard(*card);
    // The truck's data sheet beside it, filled for each truck shown.
    GameObject* specs = Placed("ShowroomTruckSpecPanel", screen, {560, -130}, {300, 200});
    auto* sheet = specs->Add<Jov::TruckSpecPanel>();
    sheet->canvasGroup = specs->Add<engine::PanelGroup>();
    panel.truckSpecsPanel = sheet->canvasGroup;
    // The names and the fields below are paired by position, so both lists must keep the same
    // order and length. A row added to one alone would put texts in the wrong fields or read past
    // the end.
    const char* rows[] = {"Wheelbase", "Transmission", "Axles", "Length", "Height", "Width", "MadeIn", "TruckName",
                          "TruckHistory"};
    // Pointers to the sheet's own fields, so the loop can assign each label in place.
    engine::Ref<engine::Text>* fields[] = {&sheet->wheelbaseText, &sheet->transmissionText, &sheet->axlesText,
                                           &sheet->lenghtText, &sheet->heightText, &sheet->widthText,
                                           &sheet->madeInText, &sheet->truckNameText, &sheet->truckHistoryText};
    // Rows go down by 20 from 90: the first is at 90, the second at 70 and the ninth at 90 - 160 =
    // -70. The sheet's lower edge is at -100, so one more row would still stand inside it.
    for (std::size_t i = 0; i < std::size(rows); ++i)
        *fields[i] = Label(rows[i], specs, {0, 90 - 20 * static_cast<float>(i)});
}

void BuildBadges(Jov::ShowroomPanel& panel, GameObject* screen) {
    panel.ownedImage = Decoration("OwnedImage", screen, {0, 250}, {200, 80});
    panel.ownedImage->gameObject().SetActive(false);
    const auto group = [screen](const char* name, float y) {
        // Each badge starts switched off, and the panel is given its transform, through which the
        // object can still be reached. The offsets put the two badges one under the other at the
        // left edge.
        GameObject* object = Placed(name, screen, {-850, y}, {150, 60});
        object->SetActive(false);
        return object->Get<engine::RectTransform>();
    };
    panel.truckAvailableParent = group("TruckAvailableParent", 220);
    panel.truckNotAvailableParent = group("TruckNotAvailableParent", 150);
    GameObject* notAvailable = &panel.truckNotAvailableParent->gameObject();
    // Both regional signs are on but stay unseen while their parent is off. They share one spot,
    // so showing the parent also calls for a choice between them.
    panel.notAvailableAmerica = Placed("NotAvailableAmerica", notAvailable, {0, 0}, {150, 60})->Get<engine::RectTransform>();
    panel.notAvailableEurope = Placed("NotAvailableEurope", notAvailable, {0, 0}, {150, 60})->Get<engine::RectTransform>();
}

void BuildBuyTruckForMePopUp(Jov::ShowroomPanel& panel, GameObject* screen) {
    // The pop-up brings its own group from HiddenScreen, stored in the component and at the end in
    // the panel, so the showroom can show the pop-up without knowing its component.
    GameObject* popup = HiddenScreen("BuyTruckForMePopUpPanel", screen);
    auto* forMe = popup->Add<Jov::BuyTruckForMePopUp>();
    forMe->canvasGroup = popup->Get<engine::PanelGroup>();
    forMe->truckImage = Decoration("TruckImage", popup, {0, 100}, {400, 250});
    forMe->priceIcon = Decoration("PriceIcon", popup, {-80, -100}, {50, 50});
    forMe->priceText = Label("PriceText", popup, {40, -100});
    forMe->closeButton = PageButton("CloseButton", popup, {420, 260}, {100, 100});
    forMe->cancelButton = PageButton("CancelButton", popup, {-160, -250}, {260, 90});
    forMe->confirmButton = PageButton("ConfirmButton", popup, {160, -250}, {260, 90});
    panel.buyTruckForMePopUpPanel = forMe->canvasGroup;
}

void BuildShowroomScreen(Jov::UIManagerMenu& menu, GameObject* canvas) {
    // Unlike the settings and shop screens, this one is not switched off after building: its
    // hidden group alone keeps it out of sight, and that group is also the only handle the menu
    // gets.
    GameObject* screen = HiddenScreen("ShowroomPanel", canvas);
    auto* panel = screen->Add<Jov::ShowroomPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    menu.ShowroomPanel = panel->canvasGroup;
    // Below the top bar, which stays over the showroom.
    panel->backButton = PageButton("BackButton", screen, {-850, 340}, {150, 100});
    panel->showTruckInteriorButton = PageButton<Jov::JovUIButton>("ShowTruckInteriorButton", screen, {850, 340}, {150, 100});
    panel->showTruckExteriorButton = PageButton<Jov::JovUIButton>("ShowTruckExteriorButton", screen, {850, 220}, {150, 100});
    // Of the two view buttons only the one leading inside is offered at first, which fits a visit
    // that begins outside the truck. Whoever changes the view must swap them.
    panel->showTruckExteriorButton->gameObject().SetActive(false);
    panel->getProBtn = PageButton<Jov::JovUIButton>("GetProButton", screen, {850, 100}, {150, 100});
    BuildBadges(*panel, screen);
    BuildCards(*panel, screen);
    // The bar is 260 high around -400 and so reaches from -530 to -270. The thumbnails and buy
    // area are placed from its centre and disappear with it.
    GameObject* bottom = Placed("BottomPanel", screen, {0, -400}, {1920, 260});
    panel->bottomPanel = bottom;
    BuildThumbnails(*panel, bottom);
    BuildBuyArea(*panel, bottom);
    // The cab view's look-around pad, in the corner the bottom bar leaves free while it is hidden.
    GameObject* joystick = Placed("InsideJoystick", screen, {-700, -300}, {300, 300});
    // A plain picture and not a decoration, since the pad has to catch the finger. It reaches from
    // -450 to -150 and so overlaps the bottom bar's strip; the two are not meant to be seen
    // together.
    joystick->Add<engine::Image>();
    panel->insideJoystick = HiddenGroup(joystick);
    // The pop-ups last, over everything else on the screen.
    GameObject* backdrop = HiddenScreen("BasePopUpPanel", screen);
    Decoration("Backdrop", backdrop, {0, 0}, {1920, 1080});
    // The backdrop is a screen of its own beside the pop-ups, not their parent, so it has to be
    // shown and hidden along with whichever pop-up is open.
    panel->basePopUpPanel = backdrop->Get<engine::PanelGroup>();
    BuildBuyTruckForMePopUp(*panel, screen);
    panel->buyTruckForDriverPopUpPanel = HiddenScreen("BuyTruckForDriverPopUpPanel", screen)->Get<engine::PanelGroup>();
    panel->connectTruckToGaragePopUpPanel =
        HiddenScreen("ConnectTruckToGaragePopUpPanel", screen)->Get<engine::PanelGroup>();
}

// The shop's purchase handler; the shop screen hands it the entries its buy buttons choose.
void BuildBuyProductPopUp(GameObject* canvas) {
    // Stands directly on the canvas and not in the showroom, so it can open while the showroom is
    // hidden. It is made after the showroom screen and lies over it.
    GameObject* popup = HiddenScreen("BuyProductPopUp", canvas);
    auto* handler = popup->Add<Jov::BuyProductPopUp>();
    handler->canvasGroup = popup->Get<engine::PanelGroup>();
    handler->productNameText = Label("ProductNameText", popup, {0, 250});
    handler->productImage = Decoration("ProductImage", popup, {0, 50}, {300, 300});
    handler->closeButton = PageButton("CloseButton", popup, {420, 260}, {100, 100});
    handler->noButton = PageButton("NoButton", popup, {-160, -250}, {260, 90});
    handler->yesButton = PageButton("YesButton", popup, {160, -250}, {260, 90});
}

// The card's buy button beside its price, inside the lock overlay, so only a truck the player does not own
// shows it; it stays clear of the garage's buttons and the drive button around it.
void BuildCardBuyButton(Jov::UIManagerMenu& menu) {
    // The lock overlay belongs to the truck card, so the card has to be built before this runs.
    // Without it no button is made and the menu's field keeps what it had.
    if (!menu.carLockedParent) return;
    menu.showroomTruckBuyButton = BuyButton("CardBuyButton", menu.carLockedParent.get(), {130, -10}, {120, 60}, false);
}

}  // namespace

// Hands over the function and not a finished stage, so registering places nothing in the scene by
// itself.
void RegisterShowroomTemplate() { engine::BuiltIn::RegisterTemplate(kShowroomTemplate, &BuildStage); }

void BuildShowroom(Jov::UIManagerMenu& menu, GameObject* canvas) {
    // The template may have been registered already by a direct call to RegisterShowroomTemplate.
    // Looking it up first keeps the same name from being registered twice.
    if (!engine::BuiltIn::Load<engine::Template>(kShowroomTemplate)) RegisterShowroomTemplate();
    // The screen goes before the purchase pop-up because both hang on the canvas and the later one
    // lies on top. The card's button hangs in the lock overlay, so its place in this order doesn't
    // affect the stacking.
    BuildShowroomScreen(menu, canvas);
    BuildBuyProductPopUp(canvas);
    BuildCardBuyButton(menu);
}

}  // namespace content
