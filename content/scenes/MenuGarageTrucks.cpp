/*
 * Builds the company garage with its carousel, the main menu's button for it, the rows of the
 * upgrade screen, the truck properties card and the stance page. Each builder places objects at
 * fixed offsets and stores them in the fields of the panel that drives them. One card builder
 * serves both the carousel and the upgrade screen, so the two cards share a layout. The upgrade
 * rows follow the panel's own row table, whose member pointers name the field for each part. The
 * upgrade panel has to be on its screen before BuildUpgradeRows is called.
 */
#include "content/scenes/MenuGarageTrucks.h"

#include <memory>
#include <string>

#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/garage/MyTrucksCustomizeTuningStancePanel.h"
#include "ui/garage/MyTrucksPanel.h"
#include "ui/garage/MyTrucksPropertiesPanel.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/garage/MyTrucksUpgradePropertiesPanel.h"
#include "ui/garage/TruckPropertiesCard.h"
#include "ui/menu/CompanyShowroomKeeper.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Placed;

engine::Text* TextAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size = {300, 50}) {
    return Placed(name, parent, at, size)->Add<engine::Text>();
}

using menu_widgets::Decoration;

// Makes the showroom template on demand: its address goes to RegisterTemplate, so it takes no
// arguments and returns the root. The root carries the same name as the key it is registered
// under.
GameObject* BuildCompanyShowroom() {
    GameObject* root = GameObject::Create(Jov::MainMenuPanel::kCompanyShowroomTemplate);
    root->Add<Jov::CompanyShowroomKeeper>();
    GameObject::Create("SpawnPoint", root);
    return root;
}

// The card beside the carousel and the upgrade screen, clear of the arrows and the rows.
template <class Card>
void BuildPropertiesCard(GameObject* screen) {
    GameObject* object = Placed("PropertiesPanel", screen, {650, 250}, {400, 300});
    // Card has to derive from TruckPropertiesCard, since it is passed on as one below, and it
    // needs a canvasGroup field.
    auto* card = object->Add<Card>();
    // This group belongs to the card alone, so the card can be dimmed or hidden without touching
    // the rest of the screen.
    card->canvasGroup = object->Add<engine::PanelGroup>();
    BuildTruckPropertiesCard(*card);
}

// An arrow with the group that dims it when it cannot step.
engine::Button* Arrow(const char* name, GameObject* screen, float x) {
    engine::Button* arrow = PageButton(name, screen, {x, 0}, {120, 200});
    arrow->gameObject().Add<engine::PanelGroup>();
    return arrow;
}

}  // namespace

void BuildTruckPropertiesCard(Jov::TruckPropertiesCard& card) {
    GameObject* object = &card.gameObject();
    card.truckLogoImage = Decoration("TruckLogo", object, {0, 110}, {120, 60});
    card.truckNameText = TextAt("TruckName", object, {0, 50}, {200, 40});
    // The two references are the card's own fields, filled in place. The name is the stem for both
    // objects: "Torque" gives TorqueImage and TorqueText.
    const auto row = [object](const char* name, float y, engine::Ref<engine::Text>& text, engine::Ref<engine::Image>& icon) {
        // The joined string is a temporary that lives until the end of the statement, so its c_str
        // pointer holds for the whole call.
        icon = Decoration((std::string(name) + "Image").c_str(), object, {-120, y}, {40, 40});
        text = TextAt((std::string(name) + "Text").c_str(), object, {40, y}, {200, 40});
    };
    row("Torque", 0, card.truckTorqueText, card.truckTorqueImage);
    row("Comfort", -50, card.truckComfortText, card.truckComfortImage);
    row("FuelTank", -100, card.truckFuelTankText, card.truckFuelTankImage);
}

void BuildCompanyGarage(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    // Registered only when the key loads nothing, so a template that is already there is kept and
    // a second build does not register it again.
    if (!engine::BuiltIn::Load<engine::Template>(Jov::MainMenuPanel::kCompanyShowroomTemplate))
        engine::BuiltIn::RegisterTemplate(Jov::MainMenuPanel::kCompanyShowroomTemplate, &BuildCompanyShowroom);

    GameObject* root = GameObject::Create("CompanyRootPanel", canvas);
    auto* rootRect = root->Add<engine::RectTransform>();
    // The anchors tie the root to opposite corners of the canvas, and the zero size adds nothing
    // of its own to that span.
    rootRect->setAnchorMin({0, 0});
    rootRect->setAnchorMax({1, 1});
    rootRect->setSize({0, 0});
    menu.companyRootPanel = root;
    GameObject* screen = HiddenScreen("MyTrucksPanel", root);
    auto* carousel = screen->Add<Jov::MyTrucksPanel>();
    carousel->canvasGroup = screen->Get<engine::PanelGroup>();
    // The menu manager and the carousel share one group, so the garage is shown and hidden through
    // the same object from either side.
    menu.CompanyPanel = carousel->canvasGroup;
    carousel->leftTruckButton = Arrow("LeftTruckButton", screen, -650);
    carousel->rightTruckButton = Arrow("RightTruckButton", screen, 650);
    carousel->myTrucksUpgradeButton = PageButton("UpgradeButton", screen, {-200, -400}, {300, 100});
    carousel->myTrucksCustomizeButton = PageButton("CustomizeButton", screen, {200, -400}, {300, 100});
    carousel->truckTypeText = TextAt("TruckTypeText", screen, {0, 300}, {600, 50});
    GameObject* badge = Placed("CurrentTruckParent", screen, {0, 360}, {300, 50});
    carousel->currentTruckParent = badge->Get<engine::RectTransform>();
    TextAt("CurrentTruckText", badge, {0, 0})->setText("Current truck");
    // The label is a child of the badge, so switching the badge off hides both.
    badge->SetActive(false);
    GameObject* regions = Placed("TruckRegionSelectionParent", screen, {0, 200}, {600, 100});
    carousel->truckRegionSelectionParent = regions->Get<engine::RectTransform>();
    regions->SetActive(false);
    carousel->changeLocationButton = PageButton("ChangeLocationButton", screen, {-800, -450}, {200, 90});
    // The scene's back button leaves the garage as the change of location does.
    carousel->backButton = PageButton("BackButton", screen, {800, -450}, {200, 90});
    carousel->backButton->onClick.AddPersistentListener({carousel, &Jov::MyTrucksPanel::LeaveCompanyGarage});
    BuildPropertiesCard<Jov::MyTrucksPropertiesPanel>(screen);
    // Switches off the whole garage, since the screen and everything on it lie below this root.
    root->SetActive(false);

    // Between the garage's buttons above the drive button, clear of both.
    GameObject* buttons = mainMenu.driveButton ? mainMenu.driveButton->gameObject().parent()->parent() : nullptr;
    // The button goes under the drive button's grandparent, or on the main menu's own object when
    // there is no drive button or no grandparent. A drive button that is set has to have a parent,
    // because that parent is asked for its own.
    mainMenu.companyButton = PageButton("CompanyButton", buttons ? buttons : &mainMenu.gameObject(), {0, -250}, {300, 100});
    // Lies on the company button near its upper right corner, so it moves and disappears with the
    // button.
    mainMenu.companyButtonRedDot = Decoration("CompanyRedDot", &mainMenu.companyButton->gameObject(), {130, 40}, {30, 30});
}

void BuildUpgradeRows(GameObject* screen) {
    // The panel is looked up rather than passed in, so a screen without one is left unchanged.
    auto* panel = screen->Get<Jov::MyTrucksUpgradePanel>();
    if (!panel) return;
    using Panel = Jov::MyTrucksUpgradePanel;
    // Heights run 250, 150, 50 and so on, 100 lower for each row, in the order of the panel's
    // table. The upgrade arrows in BuildUpgradeFeedback use the same heights.
    float y = 250;
    for (const Panel::Row& row : Panel::Rows()) {
        const std::string name(row.name);
        GameObject* line = Placed((name + "Row").c_str(), screen, {-100, y}, {800, 90});
        (*panel).*row.levelValueText = TextAt("LevelValueText", line, {-300, 0}, {80, 50});
        // A reference to the panel's own list, emptied first so that it ends up with exactly
        // kBarSegments entries, ordered from left to right.
        auto& bar = (*panel).*row.levelBar;
        bar.clear();
        // Segments stand 45 apart and are 40 wide, which leaves a gap of 5: the first is at -200,
        // the second at -155, the third at -110.
        for (int segment = 0; segment < Panel::kBarSegments; ++segment)
            bar.emplace_back(Decoration(("Segment" + std::to_string(segment)).c_str(), line,
                                       {-200 + 45.f * static_cast<float>(segment), 0}, {40, 20}));
        engine::Button* up = PageButton((name + "UpButton").c_str(), line, {250, 0}, {260, 80});
        (*panel).*row.upButton = up;
        // The price, its picture and both labels are children of the button, so they move with it
        // and go off with it.
        GameObject* button = &up->gameObject();
        (*panel).*row.priceImage = Decoration("PriceImage", button, {-90, 0}, {30, 30});
        (*panel).*row.priceText = TextAt("PriceText", button, {-20, 0}, {100, 40});
        engine::Text* upgrade = TextAt("UpgradeText", button, {70, 0}, {100, 40});
        upgrade->setText("Upgrade");
        (*panel).*row.upgradeText = upgrade;
        engine::Text* maximum = TextAt("MaxText", button, {0, 0}, {200, 40});
        maximum->setText("Max");
        // The row starts with the price and the upgrade label showing. The maximum label shares
        // their space in the middle of the button, so it stays off until it takes their place.
        maximum->gameObject().SetActive(false);
        (*panel).*row.maxText = maximum;
        y -= 100;
    }
    // Checked after the loop, because the rows' member pointers are what fill the panel's buttons
    // here. Without a fuel tank button there is nothing to carry the badge.
    if (panel->fuelTankUpButton) {
        panel->proVersionOnly = &Decoration("ProVersionOnly", &panel->fuelTankUpButton->gameObject(), {110, 30}, {40, 30})->gameObject();
    }
    BuildPropertiesCard<Jov::MyTrucksUpgradePropertiesPanel>(screen);
}

// Returns the page object itself; a caller that wants the panel group fetches it from there.
GameObject* BuildTuningStancePage(GameObject* hub) {
    GameObject* page = HiddenScreen("MyTrucksCustomizeTuningStancePanel", hub);
    auto* panel = page->Add<Jov::MyTrucksCustomizeTuningStancePanel>();
    panel->canvasGroup = page->Get<engine::PanelGroup>();
    // Makes only the placed object and its picture. The slider and the label component are added
    // by the caller, because the label's type differs between camber and height.
    const auto slider = [page](const char* name, float y) {
        GameObject* object = Placed(name, page, {300, y}, {500, 40});
        object->Add<engine::Image>();
        return object;
    };
    // Both run from 0 to 1: the camber's from an upright wheel to the steepest lean the garage offers.
    GameObject* camber = slider("CamberSlider", 150);
    // No range is set here, so the slider keeps the limits it is created with.
    panel->camberSlider = camber->Add<engine::Slider>();
    // The label component sits on the same object as its slider, while the text it writes to is a
    // child placed to the slider's right.
    auto* camberLabel = camber->Add<Jov::MyTrucksCustomizeTuningStancePanelCamberSlider>();
    camberLabel->sliderPercentage = TextAt("Percentage", camber, {320, 0}, {120, 40});
    GameObject* height = slider("HeightSlider", 0);
    panel->heightSlider = height->Add<engine::Slider>();
    auto* heightLabel = height->Add<Jov::MyTrucksCustomizeTuningStancePanelHeightSlider>();
    heightLabel->sliderPercentage = TextAt("Percentage", height, {320, 0}, {120, 40});
    panel->confirmButton = PageButton("ConfirmButton", page, {300, -200}, {300, 100});
    return page;
}

}  // namespace content
