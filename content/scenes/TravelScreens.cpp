/*
 * Builds the menu's travel screens and the delivery point's parking choice in code: it creates the
 * objects, adds the panel components and fills their fields with the buttons, texts and pictures
 * just made. The menu's entry point runs four local builders on one canvas, and some of the
 * resulting panel groups are stored in the two menu objects passed in. Panels are mostly added
 * while their object is switched off, and it goes back on once the fields are set, so they do not
 * become active half filled. Being active does not show a menu screen, as HiddenScreen has already
 * hidden it.
 */
#include "content/scenes/TravelScreens.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/JovUIButton.h"
#include "ui/gameplay/MapPanel.h"
#include "ui/menu/ContinueMissionPopUpPanel.h"
#include "ui/menu/FastTravelAbortMissionPopUpPanel.h"
#include "ui/menu/FastTravelCityName.h"
#include "ui/menu/FastTravelDontHaveTruckPopUpPanel.h"
#include "ui/menu/FastTravelOnTruckPanel.h"
#include "ui/menu/FastTravelSelectTruckButton.h"
#include "ui/menu/FastTravelSelectTruckPanel.h"
#include "ui/menu/FreeDriveFastTravelPanelGarage.h"
#include "ui/menu/FreeDrivePanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/TravelDeliveryPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;

// A pop-up box of `size` at the centre of its screen, hidden with it.
GameObject* HiddenBox(const char* name, GameObject* parent, Vector2 size) {
    // HiddenScreen has to supply both the RectTransform used here and the PanelGroup that callers
    // fetch from the box, because neither result is checked for null.
    GameObject* box = HiddenScreen(name, parent);
    auto* rect = box->Get<engine::RectTransform>();
    // Both anchors on the same point make the size absolute: {420, 260} stays 420 by 260 whatever
    // the size of the canvas.
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setSize(size);
    return box;
}

engine::Text* Label(const char* name, GameObject* parent, Vector2 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->Add<engine::RectTransform>()->setAnchorOffset(at);
    return object->Add<engine::Text>();
}

// The active flag is set before the image is added, so a picture that is not `shown` never has an
// active image, not even while it is being built.
engine::Image* Picture(const char* name, GameObject* parent, Vector2 at, bool shown = true) {
    GameObject* object = GameObject::Create(name, parent);
    object->Add<engine::RectTransform>()->setAnchorOffset(at);
    object->SetActive(shown);
    return object->Add<engine::Image>();
}

// The city pop-up grows into place each time it opens.
void BuildCityPopUp(Jov::FreeDrivePanel& panel, GameObject* screen) {
    // Only this first box gets the garage panel and the growing body. The second one, made at the
    // end, is a bare group for the free-drive panel to use.
    GameObject* popup = HiddenBox("FreeTravelPopup", screen, {420, 260});
    panel.freeTravelPopup = popup->Get<engine::PanelGroup>();
    auto* city = popup->Add<Jov::FreeDriveFastTravelPanelGarage>();
    city->acceptButton = PageButton("AcceptButton", popup, {0, -80}, {300, 90});
    // The scale is animated on a child, so the pop-up's own transform and the accept button beside
    // the body keep their size.
    GameObject* body = GameObject::Create("Body", popup);
    body->Add<engine::RectTransform>();
    // The body rests at 0.8 and the tween takes it to 1 in a quarter of a second; OutBack runs
    // slightly past 1 before it settles.
    body->transform().setLocalScale({0.8f, 0.8f, 0.8f});
    auto* grow = body->Add<engine::TweenAnimation>();
    grow->kind = engine::TweenAnimation::Kind::Scale;
    grow->endValue = {1, 1, 1};
    grow->duration = 0.25f;
    grow->ease = engine::Ease::OutBack;
    // The tween does not start by itself. It is handed over in the panel's animation list, to be
    // played from there.
    grow->autoPlay = false;
    city->animationList.emplace_back(grow);
    panel.fastTravelPopup = HiddenBox("FastTravelPopup", screen, {420, 260})->Get<engine::PanelGroup>();
}

// Leaves two results for others: the screen's group in the menu, and the map, buttons and pop-ups
// in the free-drive panel. The screen stays off until the city pop-up is wired too, as that pop-up
// also fills fields of the same panel.
void BuildFreeDriveMap(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("FreeDrivePanel", canvas);
    menu.FreeDrivePanel = screen->Get<engine::PanelGroup>();
    screen->SetActive(false);
    auto* panel = screen->Add<Jov::FreeDrivePanel>();
    // The map picture under the screen's controls; a tap on it is the map camera's to pick with.
    GameObject* map = GameObject::Create("MapPanel", screen);
    auto* mapRect = map->Add<engine::RectTransform>();
    // Anchors from corner to corner with a size of zero add nothing to the anchored span, so the
    // map is exactly as large as the screen and follows it when it is resized.
    mapRect->setAnchorMin({0, 0});
    mapRect->setAnchorMax({1, 1});
    mapRect->setSize({0, 0});
    map->Add<engine::Image>();
    panel->mapPanel = map->Add<Jov::MapPanel>();
    panel->continueButton = PageButton("ContinueButton", screen, {800, -450}, {300, 100});
    panel->backButton = PageButton("BackButton", screen, {-800, 450}, {160, 100});
    BuildCityPopUp(*panel, screen);
    screen->SetActive(true);
}

// Builds the list's frame and one template item, but no trucks. Neither menu object receives a
// pointer to this screen.
void BuildSelectTruckList(GameObject* canvas) {
    GameObject* screen = HiddenScreen("FastTravelSelectTruckPanel", canvas);
    screen->SetActive(false);
    auto* panel = screen->Add<Jov::FastTravelSelectTruckPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->closeButton = PageButton<Jov::JovUIButton>("CloseButton", screen, {800, 450}, {100, 100});
    panel->confirmButton = PageButton<Jov::JovUIButton>("ConfirmButton", screen, {0, -420}, {400, 110});
    // The filter is a child of the confirm button, so it moves and hides with it. The button
    // therefore has to be made first.
    panel->confirmButtonFilter = Picture("ConfirmButtonFilter", &panel->confirmButton->gameObject(), {0, 0});
    // The trucks side by side across the middle, between the close button and the confirm button.
    GameObject* content =
        menu_widgets::ListContent("Content", screen, {}, {1600, 250}, engine::LayoutGroup::Kind::Horizontal, 20);
    panel->fastTravelSelectTruckButtonContentParent = &content->transform();
    // The item the list is made from: it stays off, copies of it show the trucks.
    GameObject* item = GameObject::Create("FastTravelSelectTruckButton", screen);
    // The template hangs under the screen and not under the content, so the horizontal layout does
    // not reserve a place for it and it is not among the content's children.
    item->Add<engine::RectTransform>()->setSize({300, 200});
    item->SetActive(false);
    auto* button = item->Add<Jov::FastTravelSelectTruckButton>();
    button->truckImage = Picture("TruckImage", item, {0, 20});
    // Both backgrounds lie on the same spot. The item starts with the passive one on and the
    // active one off, which is the unselected look that a copy begins with.
    button->backgroundImagePassive = Picture("BackgroundPassive", item, {0, 0});
    button->backgroundImageActive = Picture("BackgroundActive", item, {0, 0}, false);
    // The button is as large as the item, 300 by 200, so a tap anywhere on a truck's entry reaches
    // it.
    button->selectButton = PageButton("SelectButton", item, {0, 0}, {300, 200});
    panel->fastTravelSelectTruckButton = button;
    screen->SetActive(true);
}

// Follows the same steps as the truck list: off, add the panel, fill it, on. The panel keeps the
// box's own group as its canvasGroup.
void BuildDontHaveTruck(GameObject* canvas) {
    GameObject* popup = HiddenBox("FastTravelDontHaveTruckPopUpPanel", canvas, {700, 400});
    popup->SetActive(false);
    auto* panel = popup->Add<Jov::FastTravelDontHaveTruckPopUpPanel>();
    panel->canvasGroup = popup->Get<engine::PanelGroup>();
    panel->dontHaveTruckText = Label("DontHaveTruckText", popup, {0, 60});
    panel->goShowroomButton = PageButton("GoShowroomButton", popup, {0, -120}, {340, 100});
    panel->closeButton = PageButton("CloseButton", popup, {300, 160}, {80, 80});
    popup->SetActive(true);
}

// The main menu holds the continue pop-up; the on-truck question brings it up with its no button.
void BuildMissionPopUps(Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    // The continue pop-up is built first because its group is needed twice: by the main menu just
    // below, and by the on-truck panel at the end of this function.
    GameObject* popup = HiddenBox("ContinueMissionPopUpPanel", canvas, {800, 500});
    popup->SetActive(false);
    auto* continuePanel = popup->Add<Jov::ContinueMissionPopUpPanel>();
    continuePanel->canvasGroup = popup->Get<engine::PanelGroup>();
    continuePanel->missionDetailsText = Label("MissionDetailsText", popup, {0, 120});
    // The price row is laid out around the text at 60, with the price picture at -60 and the video
    // icon at -140, all at the same height of -40.
    continuePanel->priceText = Label("PriceText", popup, {60, -40});
    continuePanel->priceImage = Picture("PriceImage", popup, {-60, -40});
    continuePanel->videoIcon = Picture("VideoIcon", popup, {-140, -40});
    continuePanel->cancelButton = PageButton("CancelButton", popup, {-200, -170}, {300, 100});
    continuePanel->continueButton = PageButton("ContinueButton", popup, {200, -170}, {300, 100});
    continuePanel->closeButton = PageButton("CloseButton", popup, {350, 200}, {80, 80});
    mainMenu.continueMissionPopUpPanel = continuePanel->canvasGroup;
    popup->SetActive(true);

    GameObject* abortObject = HiddenBox("FastTravelAbortMissionPopUpPanel", canvas, {800, 460});
    abortObject->SetActive(false);
    auto* abort = abortObject->Add<Jov::FastTravelAbortMissionPopUpPanel>();
    abort->priceText = Label("PriceText", abortObject, {60, -40});
    abort->cancelButton = PageButton("CancelButton", abortObject, {0, -160}, {300, 100});
    abort->closeButton = PageButton("CloseButton", abortObject, {350, 180}, {80, 80});
    abortObject->SetActive(true);

    GameObject* onTruckObject = HiddenBox("FastTravelOnTruckPanel", canvas, {700, 360});
    onTruckObject->SetActive(false);
    auto* onTruck = onTruckObject->Add<Jov::FastTravelOnTruckPanel>();
    onTruck->acceptButton = PageButton("AcceptButton", onTruckObject, {200, -120}, {280, 100});
    onTruck->noButton = PageButton("NoButton", onTruckObject, {-200, -120}, {280, 100});
    // This is the same group the main menu holds, not a second pop-up, so both open one and the
    // same box.
    onTruck->continueMissionPanel = continuePanel->canvasGroup;
    onTruckObject->SetActive(true);
}

}  // namespace

// The map builder alone writes to `menu` and the mission pop-ups alone to `mainMenu`. The four
// builders do not use each other's results, only the shared canvas.
void BuildMenuTravelScreens(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    BuildFreeDriveMap(menu, canvas);
    BuildSelectTruckList(canvas);
    BuildDontHaveTruck(canvas);
    BuildMissionPopUps(mainMenu, canvas);
}

// The marker is off while it is filled, so its city and station objects are set by the time it
// becomes active.
void BuildFastTravelCityMarker(GameObject* parent, const char* name, MAVO3::Server::Domain::Models::CityType city,
                               engine::Vector3 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    object->transform().setPosition(at);
    object->Add<engine::MeshRenderer>();
    auto* marker = object->Add<Jov::FastTravelCityName>();
    marker->cityType = city;
    marker->available = true;
    marker->tmpStationObjPassive = GameObject::Create("StationPassive", object);
    marker->tmpStationObjActive = GameObject::Create("StationActive", object);
    // Both station looks start off, so a new marker shows neither of them until one is switched
    // on.
    marker->tmpStationObjPassive->SetActive(false);
    marker->tmpStationObjActive->SetActive(false);
    object->SetActive(true);
}

// Each choice button carries a group of its own, which locking and unlocking the choices set.
void BuildTravelDeliveryPanel(GameObject* screen) {
    // The screen belongs to the caller, so its active state is remembered and put back at the end.
    // A screen that came in switched off stays off, where a plain SetActive(true) would open it.
    const bool wasActive = screen->activeSelf();
    screen->SetActive(false);
    auto* panel = screen->Add<Jov::TravelDeliveryPanel>();
    const auto choice = [screen](const char* name, float x) {
        // The buttons are 360 wide and their places 420 apart, which leaves a gap of 60 between
        // neighbours.
        engine::Button* button = PageButton(name, screen, {x, 0}, {360, 300});
        button->gameObject().Add<engine::PanelGroup>();
        return button;
    };
    panel->skipParkingButton = choice("SkipParkingButton", -420);
    panel->reverseParkingButton = choice("ReverseParkingButton", 0);
    panel->perpendicularParkingButton = choice("PerpendicularParkingButton", 420);
    // Each marker picture is a child of its own button and starts off, so no choice looks picked
    // at first. The three buttons have to exist before this point.
    panel->skipParkingActiveImage = Picture("SkipParkingActive", &panel->skipParkingButton->gameObject(), {0, 0}, false);
    panel->reverseParkingActiveImage =
        Picture("ReverseParkingActive", &panel->reverseParkingButton->gameObject(), {0, 0}, false);
    panel->perpendicularParkingActiveImage =
        Picture("PerpendicularParkingActive", &panel->perpendicularParkingButton->gameObject(), {0, 0}, false);
    // Only reverse parking gets a locked picture; the other two choices have none to show.
    panel->reverseParkingLockedImage =
        Picture("ReverseParkingLocked", &panel->reverseParkingButton->gameObject(), {0, 0}, false);
    panel->continueButton = PageButton("ContinueButton", screen, {0, -380}, {360, 110});
    panel->closeButton = PageButton("CloseButton", screen, {820, 440}, {100, 100});
    screen->SetActive(wasActive);
}

}  // namespace content
