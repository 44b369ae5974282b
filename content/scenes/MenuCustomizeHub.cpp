#include "content/scenes/MenuCustomizeHub.h"

#include "content/scenes/MenuCustomizeCart.h"
#include "content/scenes/MenuGarageTrucks.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/colorpicker/HSVPicker.h"
#include "truck/InteriorTouchArea.h"
#include "ui/framework/JovUIButton.h"
#include "ui/garage/BarCanvas3D.h"
#include "ui/garage/ColorPickerPanel.h"
#include "ui/garage/MyTrucksCustomizeAccessoryPanel.h"
#include "ui/garage/MyTrucksCustomizeBarPanel.h"
#include "ui/garage/MyTrucksCustomizeBodyKitPanel.h"
#include "ui/garage/MyTrucksCustomizeHornPanel.h"
#include "ui/garage/MyTrucksCustomizeInteriorPanel.h"
#include "ui/garage/MyTrucksCustomizeLedPanel.h"
#include "ui/garage/MyTrucksCustomizePaintPanel.h"
#include "ui/garage/MyTrucksCustomizePanel.h"
#include "ui/garage/MyTrucksCustomizeRimPanel.h"
#include "ui/garage/MyTrucksCustomizeVinylPanel.h"
#include "ui/garage/MyTrucksCustomizeWindowTintPanel.h"
#include "ui/garage/RimCanvas3D.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using Hub = Jov::MyTrucksCustomizePanel;

engine::Image* ImageAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    return Placed(name, parent, at, size)->Add<engine::Image>();
}

engine::Text* TextAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    return Placed(name, parent, at, size)->Add<engine::Text>();
}

// A full-screen area at the back of the hub, under every control.
GameObject* TouchAreaOf(const char* name, GameObject* hub) {
    GameObject* area = GameObject::Create(name, hub);
    auto* rect = area->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    area->Add<engine::Image>();
    return area;
}

// A list button: the part's picture over its frames, the number, the none caption, and below them the plate
// of its kind (price, owned or fitted). The whole button takes the press.
template <class Button>
Button* BuildSelectionButton(GameObject* content) {
    GameObject* object = Placed("SelectionButton", content, {}, {180, 170});
    object->Add<engine::Image>();
    auto* button = object->Add<Button>();
    button->selectButton = object->Add<engine::Button>();
    button->passiveImage = ImageAt("PassiveImage", object, {}, {180, 170});
    button->activeImage = ImageAt("ActiveImage", object, {}, {180, 170});
    button->barImage = ImageAt("BarImage", object, {0, 10}, {150, 110});
    button->equippedImage = ImageAt("EquippedImage", object, {}, {180, 170});
    button->equippedTickImage = ImageAt("EquippedTickImage", object, {70, 65}, {30, 30});
    button->noneText = TextAt("NoneText", object, {0, 10}, {150, 60});
    button->noneText->setText("None");
    button->barCountPassiveText = TextAt("CountPassiveText", object, {-70, 65}, {30, 30});
    button->barCountActiveText = TextAt("CountActiveText", object, {-70, 65}, {30, 30});
    button->barCountEquippedText = TextAt("CountEquippedText", object, {-70, 65}, {30, 30});
    const auto plate = [object](const char* name, engine::Ref<engine::Image>& passive, engine::Ref<engine::Image>& active) {
        GameObject* plateObject = Placed(name, object, {0, -65}, {170, 36});
        passive = ImageAt("PassiveImage", plateObject, {}, {170, 36});
        active = ImageAt("ActiveImage", plateObject, {}, {170, 36});
        return plateObject->Get<engine::RectTransform>();
    };
    button->priceBackground = plate("PriceBackground", button->priceBackgroundPassiveImage, button->priceBackgroundActiveImage);
    button->priceText = TextAt("PriceText", &button->priceBackground->gameObject(), {20, 0}, {120, 36});
    button->priceImage = ImageAt("PriceImage", &button->priceBackground->gameObject(), {-60, 0}, {28, 28});
    button->ownedBackground = plate("OwnedBackground", button->ownedBackgroundPassiveImage, button->ownedBackgroundActiveImage);
    button->equippedBackground =
        plate("EquippedBackground", button->equippedBackgroundPassiveImage, button->equippedBackgroundActiveImage);
    // The for-sale look the list starts every new button from; the fills switch the rest.
    for (const auto* hidden : {&button->activeImage, &button->equippedImage, &button->equippedTickImage,
                               &button->priceBackgroundActiveImage})
        (*hidden)->gameObject().SetActive(false);
    button->noneText->gameObject().SetActive(false);
    button->ownedBackground->gameObject().SetActive(false);
    button->equippedBackground->gameObject().SetActive(false);
    // The button's own picture takes the press: a selected part's picture grows past the button's edges, over
    // its neighbours', and must not catch their presses.
    for (engine::Image* part : object->FindAllBelow<engine::Image>(true))
        if (&part->gameObject() != object) part->setRaycastTarget(false);
    // The template stays switched off in the list, which takes no place for it.
    object->SetActive(false);
    return button;
}

// A category's list along the bottom, clear of the cart on the left and the back button below it.
GameObject* ListAlongTheBottom(const char* name, GameObject* screen) {
    return menu_widgets::ListContent(name, screen, {150, -420}, {1000, 180}, engine::LayoutGroup::Kind::Horizontal, 10);
}

template <class Panel>
Panel* BuildListCategory(const char* name, GameObject* hub) {
    GameObject* screen = HiddenScreen(name, hub);
    auto* panel = screen->Add<Panel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* content = ListAlongTheBottom("BarContent", screen);
    panel->barContentParent = &content->transform();
    panel->selectionButtonTemplate = BuildSelectionButton<typename Panel::Button>(content);
    return panel;
}

// The accessory category: the chooser's six slot buttons along the bottom, and the slot's list in their place.
Jov::MyTrucksCustomizeAccessoryPanel* BuildAccessoryCategory(GameObject* hub) {
    using Panel = Jov::MyTrucksCustomizeAccessoryPanel;
    GameObject* screen = HiddenScreen("MyTrucksCustomizeAccessoryPanel", hub);
    auto* panel = screen->Add<Panel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* chooser = HiddenScreen("AccessorySlots", screen);
    panel->basePanel = chooser->Get<engine::PanelGroup>();
    struct SlotButton {
        const char* name;
        engine::Ref<engine::Button> Panel::*field;
    };
    const SlotButton slots[] = {
        {"ConsoleButton", &Panel::accessoryConsoleButton},       {"WindowButton", &Panel::accessoryWindowButton},
        {"LeftWindowButton", &Panel::accessoryLeftWindowButton}, {"WindshieldButton", &Panel::accessoryWindshieldButton},
        {"FanButton", &Panel::accessoryFanButton},               {"EmojiButton", &Panel::accessoryEmojiButton},
    };
    float x = -300;
    for (const SlotButton& slot : slots) {
        (*panel).*slot.field = PageButton(slot.name, chooser, {x, -420}, {160, 80});
        x += 170;
    }
    GameObject* content = ListAlongTheBottom("AccessoryContent", screen);
    panel->accessoryContentParent = &content->transform();
    panel->myTrucksCustomizeAccessorySelectionButton = BuildSelectionButton<Panel::Button>(content);
    content->SetActive(false);
    return panel;
}

// The free label of a truck's standard part above the number, in three forms.
template <class Button>
void AddFreeLabels(Button& button) {
    GameObject* object = &button.gameObject();
    const auto label = [object](const char* name) {
        GameObject* part = Placed(name, object, {40, 65}, {80, 30});
        part->Add<engine::Text>()->setText("Free");
        part->SetActive(false);
        return part->Get<engine::RectTransform>();
    };
    button.freeArea = Placed("FreeArea", object, {40, 65}, {80, 30})->Get<engine::RectTransform>();
    button.freeArea->gameObject().SetActive(false);
    button.freeAreaPassive = label("FreeAreaPassive");
    button.freeAreaActive = label("FreeAreaActive");
    button.freeAreaEquipped = label("FreeAreaEquipped");
}

// The horns along the bottom; the default horn's free label sits above the number.
Jov::MyTrucksCustomizeHornPanel* BuildHornCategory(GameObject* hub) {
    GameObject* screen = HiddenScreen("MyTrucksCustomizeHornPanel", hub);
    auto* panel = screen->Add<Jov::MyTrucksCustomizeHornPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* content = ListAlongTheBottom("HornContent", screen);
    panel->hornContentParent = &content->transform();
    auto* button = BuildSelectionButton<Jov::MyTrucksCustomizeHornSelectionButton>(content);
    AddFreeLabels(*button);
    panel->myTrucksCustomizeHornSelectionButton = button;
    return panel;
}

// The window tints along the bottom, below the colour picker.
Jov::MyTrucksCustomizeWindowTintPanel* BuildWindowTintCategory(GameObject* hub) {
    GameObject* screen = HiddenScreen("MyTrucksCustomizeWindowTintPanel", hub);
    auto* panel = screen->Add<Jov::MyTrucksCustomizeWindowTintPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* content = ListAlongTheBottom("WindowTintContent", screen);
    panel->windowTintContentParent = &content->transform();
    panel->myTrucksCustomizeWindowTintSelectionButton = BuildSelectionButton<Jov::MyTrucksCustomizeWindowTintSelectionButton>(content);
    return panel;
}

// The picker of bar shapes above the list, one button per shape; it starts hidden.
Jov::BarCanvas3D* BuildBarPicker(GameObject* barScreen) {
    GameObject* object = Placed("BarCanvas3D", barScreen, {275, 150}, {400, 300});
    auto* group = object->Add<engine::PanelGroup>();
    group->setOpacity(0);
    group->setInteractable(false);
    group->setBlocksInput(false);
    auto* picker = object->Add<Jov::BarCanvas3D>();
    picker->canvasGroup = group;
    using menu_widgets::PageButton;
    picker->barBullButton = PageButton<Jov::JovUIButton>("BarBullButton", object, {-75, 100}, {120, 60});
    picker->barHighButton = PageButton<Jov::JovUIButton>("BarHighButton", object, {75, 100}, {120, 60});
    picker->barLowButton = PageButton<Jov::JovUIButton>("BarLowButton", object, {-75, 0}, {120, 60});
    picker->barMultiButton = PageButton<Jov::JovUIButton>("BarMultiButton", object, {75, 0}, {120, 60});
    picker->barVisorButton = PageButton<Jov::JovUIButton>("BarVisorButton", object, {0, -100}, {120, 60});
    return picker;
}

// A list that is made anew at every build and empties its whole content area: the template stands beside it.
template <class Button>
Button* TemplateBeside(GameObject* content, GameObject* screen) {
    Button* button = BuildSelectionButton<Button>(content);
    button->gameObject().transform().SetParent(&screen->transform(), false);
    return button;
}

// The rim picker above the list: one button per rim part, each with its name above it, its passive and active
// looks, and its outline, which the picker moves beside the wheel.
Jov::RimCanvas3D* BuildRimPicker(GameObject* rimScreen) {
    GameObject* object = Placed("RimCanvas3D", rimScreen, {0, 150}, {520, 160});
    auto* picker = object->Add<Jov::RimCanvas3D>();
    using Picker = Jov::RimCanvas3D;
    struct PartFields {
        const char* name;
        engine::Ref<engine::Image> Picker::*nameImage, Picker::*passive, Picker::*active, Picker::*shape;
        engine::Ref<Jov::JovUIButton> Picker::*button;
    };
    const PartFields parts[] = {
        {"Line", &Picker::lineNameImage, &Picker::linePassiveImage, &Picker::lineActiveImage, &Picker::lineShapeImage, &Picker::lineButton},
        {"Cover", &Picker::coverNameImage, &Picker::coverPassiveImage, &Picker::coverActiveImage, &Picker::coverShapeImage, &Picker::coverButton},
        {"Hub", &Picker::hubNameImage, &Picker::hubPassiveImage, &Picker::hubActiveImage, &Picker::hubShapeImage, &Picker::hubButton},
        {"Nuts", &Picker::nutsNameImage, &Picker::nutsPassiveImage, &Picker::nutsActiveImage, &Picker::nutsShapeImage, &Picker::nutsButton},
    };
    float x = -195;
    for (const PartFields& part : parts) {
        const std::string name = part.name;
        auto* button = PageButton<Jov::JovUIButton>((name + "Button").c_str(), object, {x, -20}, {120, 70});
        (*picker).*part.button = button;
        const auto look = [&](const char* kind, engine::Vector2 at, engine::Vector2 size, bool shown) {
            engine::Image* image = ImageAt((name + kind).c_str(), &button->gameObject(), at, size);
            image->setRaycastTarget(false);
            image->gameObject().SetActive(shown);
            return image;
        };
        (*picker).*part.passive = look("PassiveImage", {}, {120, 70}, true);
        (*picker).*part.active = look("ActiveImage", {}, {120, 70}, false);
        (*picker).*part.nameImage = look("NameImage", {0, 55}, {120, 30}, false);
        (*picker).*part.shape = look("ShapeImage", {0, 0}, {60, 60}, false);
        x += 130;
    }
    return picker;
}

// The rims along the bottom below their part picker, the colour picker beside them.
Jov::MyTrucksCustomizeRimPanel* BuildRimCategory(GameObject* hub, Jov::ColorPickerPanel* bridge) {
    GameObject* screen = HiddenScreen("MyTrucksCustomizeRimPanel", hub);
    auto* panel = screen->Add<Jov::MyTrucksCustomizeRimPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* list = HiddenScreen("RimList", screen);
    panel->rimContentPanel = list->Get<engine::PanelGroup>();
    GameObject* content = ListAlongTheBottom("RimContent", list);
    panel->rimContentParent = &content->transform();
    auto* button = TemplateBeside<Jov::MyTrucksCustomizeRimSelectionButton>(content, screen);
    AddFreeLabels(*button);
    panel->myTrucksCustomizeRimSelectionButton = button;
    panel->paintPanel = bridge;
    BuildRimPicker(screen);
    return panel;
}

// A colourable category's list along the bottom, below the colour picker.
template <class Panel, class Button>
Panel* BuildColourCategory(const char* name, GameObject* hub, engine::Ref<Button> Panel::*templateField,
                           engine::Ref<engine::Transform> Panel::*contentField, Jov::ColorPickerPanel* bridge) {
    GameObject* screen = HiddenScreen(name, hub);
    auto* panel = screen->Add<Panel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* content = ListAlongTheBottom("Content", screen);
    (*panel).*contentField = &content->transform();
    (*panel).*templateField = TemplateBeside<Button>(content, screen);
    panel->paintPanel = bridge;
    return panel;
}

// A decoration of a page that takes no press.
engine::Image* Decoration(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    engine::Image* image = ImageAt(name, parent, at, size);
    image->setRaycastTarget(false);
    return image;
}

// The paint page: the part chooser's five buttons along the bottom; in a part, the swatches along the bottom,
// the solid and metallic tabs (full body only) and the softness slider above them, clear of the cart on the
// left and the colour picker on the right, and the page's own back button where the hub's stands.
Jov::MyTrucksCustomizePaintPanel* BuildPaintCategory(Jov::UIManagerMenu& menu, GameObject* hub, Jov::ColorPickerPanel* bridge) {
    using Panel = Jov::MyTrucksCustomizePaintPanel;
    GameObject* screen = HiddenScreen("MyTrucksCustomizePaintPanel", hub);
    auto* panel = screen->Add<Panel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->paintPanel = bridge;
    panel->colorPickerCanvas = menu.ColorPicker ? menu.ColorPicker->group() : nullptr;

    GameObject* chooser = Placed("BasePanel", screen, {0, 0}, {0, 0});
    panel->basePanel = chooser;
    struct PartButton {
        const char* name;
        engine::Ref<engine::Button> Panel::*field;
    };
    const PartButton parts[] = {
        {"FullBodyButton", &Panel::fullBodyButton}, {"RimsButton", &Panel::rimsButton}, {"CaliperButton", &Panel::caliperButton},
        {"HoodButton", &Panel::hoodButton},         {"RoofButton", &Panel::roofButton},
    };
    float x = -300;
    for (const PartButton& part : parts) {
        (*panel).*part.field = PageButton(part.name, chooser, {x, -420}, {160, 80});
        x += 170;
    }

    GameObject* content = ListAlongTheBottom("PaintContent", screen);
    panel->paintContentParent = &content->transform();
    auto* swatch = BuildSelectionButton<Jov::MyTrucksCustomizePaintSelectionButton>(content);
    GameObject* swatchObject = &swatch->gameObject();
    swatch->solidImage = Decoration("SolidImage", swatchObject, {0, 10}, {150, 110});
    swatch->mattImage = Decoration("MattImage", swatchObject, {0, 10}, {150, 110});
    swatch->metallicImage = Decoration("MetallicImage", swatchObject, {0, 10}, {150, 110});
    swatch->priceField = swatch->priceBackground;
    panel->myTrucksCustomizePaintSelectionButton = swatch;
    content->SetActive(false);

    // The tabs and the metallic list's frame, shown for the full body only.
    GameObject* frame = Placed("MetallicPanel", screen, {0, 0}, {0, 0});
    auto* metallic = frame->Add<Jov::MyTrucksCustomizePaintMetallicPanel>();
    panel->metallicPanel = metallic;
    panel->solidPaintButton = PageButton("SolidPaintButton", frame, {-100, 330}, {180, 70});
    panel->metallicPaintButton = PageButton("MetallicPaintButton", frame, {100, 330}, {180, 70});
    panel->solidActiveImage = Decoration("SolidActiveImage", &panel->solidPaintButton->gameObject(), {0, -40}, {180, 8});
    panel->metallicActiveImage = Decoration("MetallicActiveImage", &panel->metallicPaintButton->gameObject(), {0, -40}, {180, 8});
    metallic->scrollView = Placed("ScrollView", frame, {150, -420}, {1000, 180});
    metallic->bottomBackground = &Decoration("BottomBackground", frame, {150, -420}, {1040, 200})->gameObject();
    metallic->leftArrow = &Decoration("LeftArrow", frame, {-380, -420}, {30, 60})->gameObject();
    metallic->rightArrow = &Decoration("RightArrow", frame, {680, -420}, {30, 60})->gameObject();
    metallic->SetStatus(false);
    frame->SetActive(false);

    // From no softness to the glossiest custom paint.
    GameObject* slider = Placed("Softness", screen, {-50, 250}, {500, 40});
    slider->Add<engine::Image>();
    panel->softnessSlider = slider->Add<engine::Slider>();
    panel->softnessSliderObject = slider;
    auto* label = slider->Add<Jov::MyTrucksCustomizePaintPanelSoftnessSlider>();
    label->myTrucksCustomizePaintPanel = panel;
    label->sliderPercentage = TextAt("Percentage", slider, {320, 0}, {120, 40});
    label->sliderPercentage->setText("% 0");
    slider->SetActive(false);

    panel->paintBackButton = PageButton("PaintBackButton", screen, {-850, -470}, {160, 80});
    panel->paintBackButton->gameObject().SetActive(false);
    return panel;
}

// The vinyl page: the kind chooser's three buttons along the bottom, the kind's list in their place, and the
// page's own back button where the hub's stands.
Jov::MyTrucksCustomizeVinylPanel* BuildVinylCategory(GameObject* hub, Jov::ColorPickerPanel* bridge) {
    using Panel = Jov::MyTrucksCustomizeVinylPanel;
    GameObject* screen = HiddenScreen("MyTrucksCustomizeVinylPanel", hub);
    auto* panel = screen->Add<Panel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->paintPanel = bridge;
    GameObject* chooser = Placed("BasePanel", screen, {0, 0}, {0, 0});
    panel->basePanel = chooser->Get<engine::RectTransform>();
    panel->plainButton = PageButton("PlainButton", chooser, {-170, -420}, {160, 80});
    panel->colorfulButton = PageButton("ColorfulButton", chooser, {0, -420}, {160, 80});
    panel->camouflageButton = PageButton("CamouflageButton", chooser, {170, -420}, {160, 80});
    GameObject* list = Placed("VinylPanel", screen, {0, 0}, {0, 0});
    panel->vinylPanel = list->Get<engine::RectTransform>();
    GameObject* content = ListAlongTheBottom("VinylContent", list);
    panel->vinylContentParent = &content->transform();
    auto* swatch = BuildSelectionButton<Jov::MyTrucksCustomizeVinylSelectionButton>(content);
    // The colour a vinyl for sale carries until the player picks one.
    swatch->ColorHexCode = "FFFFFF";
    panel->myTrucksCustomizeVinylSelectionButton = swatch;
    list->SetActive(false);
    panel->vinylBackButton = PageButton("VinylBackButton", screen, {-850, -470}, {160, 80});
    panel->vinylBackButton->gameObject().SetActive(false);
    return panel;
}

}  // namespace

void BuildCustomizeHub(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("MyTrucksCustomizePanel", canvas);
    // The bridge from the colour picker to the list button whose colour is edited; it has nothing to show. It is
    // there before the hub, which keeps the bridges it finds as it is created.
    GameObject* bridgeObject = HiddenScreen("ColorPickerPanel", screen);
    auto* bridge = bridgeObject->Add<Jov::ColorPickerPanel>();
    bridge->canvasGroup = bridgeObject->Get<engine::PanelGroup>();
    bridge->colorPicker = menu.ColorPicker;
    auto* hub = screen->Add<Hub>();
    hub->canvasGroup = screen->Get<engine::PanelGroup>();
    menu.MyTrucksCustomizePanel = hub->canvasGroup;
    hub->colorPicker = menu.ColorPicker;

    hub->touchArea = TouchAreaOf("TouchArea", screen);
    GameObject* cab = TouchAreaOf("InteriorTouchArea", screen);
    cab->Add<Jov::InteriorTouchArea>();
    hub->interiorTouchArea = cab;

    GameObject* base = HiddenScreen("BasePanel", screen);
    hub->basePanel = base->Get<engine::PanelGroup>();
    struct CategoryButton {
        const char* name;
        engine::Ref<engine::Button> Hub::*field;
    };
    // Down the right edge, in the order the hub lists them.
    const CategoryButton buttons[] = {
        {"PaintButton", &Hub::paintButton},           {"RimButton", &Hub::rimButton},
        {"AccessoryButton", &Hub::accessoryButton},   {"BarButton", &Hub::barButton},
        {"BodyKitButton", &Hub::bodyKitButton},       {"WindowTintButton", &Hub::windowTintButton},
        {"HornButton", &Hub::hornButton},             {"LedButton", &Hub::ledButton},
        {"InteriorButton", &Hub::interiorButton},     {"VinylButton", &Hub::vinylButton},
        {"TuningStanceButton", &Hub::tuningStanceButton},
    };
    float y = 420;
    for (const CategoryButton& button : buttons) {
        (*hub).*button.field = PageButton(button.name, base, {780, y}, {260, 75});
        y -= 85;
    }

    // The paint page, which the menu's live preview reaches, and the rim page, which the spawner reaches.
    Jov::MyTrucksCustomizePaintPanel* paint = BuildPaintCategory(menu, screen, bridge);
    menu.myTrucksCustomizePaintPanel = paint;
    hub->paintPanel = paint->canvasGroup;
    hub->rimsPanel = BuildRimCategory(screen, bridge)->canvasGroup;
    hub->accessoryPanel = BuildAccessoryCategory(screen)->canvasGroup;
    auto* bars = BuildListCategory<Jov::MyTrucksCustomizeBarPanel>("MyTrucksCustomizeBarPanel", screen);
    hub->barPanel = bars->canvasGroup;
    bars->barCanvas3D = BuildBarPicker(&bars->gameObject());
    hub->bodyKitPanel = BuildListCategory<Jov::MyTrucksCustomizeBodyKitPanel>("MyTrucksCustomizeBodyKitPanel", screen)->canvasGroup;
    hub->windowTintPanel = BuildWindowTintCategory(screen)->canvasGroup;
    hub->hornPanel = BuildHornCategory(screen)->canvasGroup;
    using Leds = Jov::MyTrucksCustomizeLedPanel;
    hub->ledPanel = BuildColourCategory("MyTrucksCustomizeLedPanel", screen, &Leds::myTrucksCustomizeLedSelectionButton,
                                        &Leds::ledContentParent, bridge)->canvasGroup;
    using Interiors = Jov::MyTrucksCustomizeInteriorPanel;
    hub->interiorPanel = BuildColourCategory("MyTrucksCustomizeInteriorPanel", screen,
                                             &Interiors::myTrucksCustomizeInteriorSelectionButton,
                                             &Interiors::interiorContentParent, bridge)->canvasGroup;
    hub->vinylPanel = BuildVinylCategory(screen, bridge)->canvasGroup;
    hub->tuningStancePanel = BuildTuningStancePage(screen)->Get<engine::PanelGroup>();

    const CustomizeCartParts cart = BuildCustomizeCart(menu, screen);
    hub->customizeShopListPanel = cart.cart;
    hub->basePopUpPanel = cart.backdrop;
    hub->buyProductPopUp = cart.popUp;

    // Below the cart, clear of it.
    hub->backButton = PageButton("BackButton", screen, {-850, -470}, {160, 80});
}

}  // namespace content
