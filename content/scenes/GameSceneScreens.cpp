/*
 * Gives the gameplay UI manager its set of screens on the canvas. A screen that an earlier builder
 * has already stored in the manager is kept, and the empty fields get a hidden group, so the code
 * after that can use them without testing. Contents for the travel, mission-complete and
 * hitchhiker screens are then added, followed by the pause menu, the fade covers and the small
 * buttons and timers. The order of creation matters, because later objects on the canvas lie above
 * earlier ones.
 */
#include "content/scenes/GameSceneScreens.h"

#include "content/scenes/GameSceneControls.h"
#include "content/scenes/GameSceneMissionComplete.h"
#include "content/scenes/GameSceneScoresFreeRoam.h"
#include "content/scenes/MenuWidgets.h"
#include "content/scenes/TravelScreens.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "gameplay/HitchhikerPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::Part;
using menu_widgets::Placed;

// Returns the group and not the object, since that is what the manager's fields hold; callers that
// need the object go through the group.
engine::PanelGroup* Screen(const char* name, GameObject* canvas) {
    return HiddenScreen(name, canvas)->Get<engine::PanelGroup>();
}

engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 offset) {
    return Placed(name, parent, offset, {160, 60})->Add<engine::Text>();
}

// All readouts hang under one parent on the driving screen, so they show and hide with it.
void BuildReadouts(Jov::UIManagerGamePlay& ui, GameObject* hud) {
    GameObject* readouts = Placed("Readouts", hud, {0, 440}, {600, 120});
    ui.clockText = Label("ClockText", readouts, {-240, 0});
    ui.speedLabel = Label("SpeedLabel", readouts, {0, 0});
    ui.speedUnitText = Label("SpeedUnitText", readouts, {0, -40});
    ui.gearLabel = Label("GearLabel", readouts, {200, 0});
    ui.gearBar = Placed("GearBar", readouts, {200, -40}, {200, 20})->Add<engine::Image>();
    // No picture is added here and only the transform is kept, unlike the bar and the triangle,
    // whose images the manager holds.
    ui.gearArrow = &Placed("GearArrow", readouts, {0, 0}, {20, 20})->transform();
    ui.gearTriangle = Placed("GearTriangle", readouts, {300, 0}, {20, 20})->Add<engine::Image>();
}

// The offer the ad rules bring up now and then after an interstitial: the pro pack ends the ads. It lies above
// the middle of the road, clear of the driving controls, and its close button takes it down again.
void BuildRemoveAdsOffer(Jov::UIManagerGamePlay& ui, GameObject* canvas) {
    GameObject* offer = Placed("RemoveAdsPanel", canvas, {0, 250}, {640, 220});
    offer->Add<engine::Image>();
    auto* title = Placed("TitleText", offer, {0, 60}, {600, 50})->Add<engine::Text>();
    title->setText("Tired of ads?");
    auto* pitch = Placed("DescriptionText", offer, {0, 10}, {600, 50})->Add<engine::Text>();
    pitch->setText("The pro pack removes them.");
    GameObject* close = Placed("CloseRemoveAdsButton", offer, {0, -60}, {240, 80});
    close->Add<engine::Image>();
    // The close button calls the manager and does not switch the panel off itself, so all closing
    // goes through one method.
    close->Add<engine::Button>()->onClick.AddPersistentListener({&ui, &Jov::UIManagerGamePlay::CloseRemoveAdsPanel});
    offer->SetActive(false);
    // Only the whole panel is stored, already inactive; its texts are fixed and nobody needs to
    // reach them later.
    ui.removeAdsPanel = offer;
}

// The roadside pick-up pop-up pair. Its button lies left of the road's middle, clear of the walking hitchhiker's
// pick-up button and the drop-off button.
void BuildHitchhikerPopups(GameObject* canvas) {
    // The root itself is left active and only the two pop-ups under it are hidden, so the
    // component on it is not switched off along with them.
    GameObject* root = GameObject::Create("HitchhikerPanel", canvas);
    auto* popups = root->Add<Jov::HitchhikerPanel>();
    popups->passengerPickup = Screen("passengerPickup", root);
    Placed("PickUpOfferText", &popups->passengerPickup->gameObject(), {-600, -100}, {300, 60})
        ->Add<engine::Text>()
        ->setText("Pick up the hitchhiker?");
    GameObject* pickUp = Placed("PickUp", &popups->passengerPickup->gameObject(), {-600, -200}, {200, 120});
    // This button is at -600, the walking pick-up at 0 and the drop-off at 600, all at height
    // -200, so the three never cover each other.
    pickUp->Add<engine::Image>();
    popups->pickUpBtn = pickUp->Add<engine::Button>();
    popups->passengerFull = Screen("passengerFull", root);
    Placed("CabFullText", &popups->passengerFull->gameObject(), {-600, -100}, {300, 60})
        ->Add<engine::Text>()
        ->setText("Your cab already has a passenger.");
}

}  // namespace

// The canvas is required, the driving screen is optional. Call this once per manager: the screens
// are guarded against being made twice, but their contents, the covers and the buttons are added
// on every call.
void BuildGamePlayScreens(Jov::UIManagerGamePlay& ui, GameObject* canvas, GameObject* hud) {
    // Without a driving screen, the gameplay panel, its parent and the readouts are left unset.
    if (hud) {
        ui.GamePlayPanel = hud->Get<engine::PanelGroup>();
        ui.gameplayParent = hud;
        BuildReadouts(ui, hud);
    }
    // The screens the scene built already (the map's, the driver's) stay; the others are plain groups.
    if (!ui.CharacterMovePanel) ui.CharacterMovePanel = Screen("CharacterMovePanel", canvas);
    if (!ui.FuelLoadPanel) ui.FuelLoadPanel = Screen("FuelLoadPanel", canvas);
    if (!ui.MarketPanel) ui.MarketPanel = Screen("MarketPanel", canvas);
    if (!ui.MiniMapPanel) ui.MiniMapPanel = Screen("MiniMapPanel", canvas);
    if (!ui.ViolationPanel) ui.ViolationPanel = Screen("ViolationPanel", canvas);
    if (!ui.FastTravelPanel) ui.FastTravelPanel = Screen("FastTravelPanel", canvas);
    if (!ui.TravelDeliveryPanel) ui.TravelDeliveryPanel = Screen("TravelDeliveryPanel", canvas);
    // Runs whether the screen was just made or already there; the line above makes sure that the
    // field is not empty. The mission-complete screen follows the same pattern.
    BuildTravelDeliveryPanel(&ui.TravelDeliveryPanel->gameObject());
    if (!ui.CareerMissionPanel) ui.CareerMissionPanel = Screen("CareerMissionPanel", canvas);
    if (!ui.MissionCompletePanel) ui.MissionCompletePanel = Screen("MissionCompletePanel", canvas);
    BuildMissionCompletePanel(&ui.MissionCompletePanel->gameObject());
    if (!ui.MapPanelCanvas) ui.MapPanelCanvas = Screen("MapPanelCanvas", canvas);
    if (!ui.RestPanel) ui.RestPanel = Screen("RestPanel", canvas);
    if (!ui.ToiletPanel) ui.ToiletPanel = Screen("ToiletPanel", canvas);
    if (!ui.RoroPanel) ui.RoroPanel = Screen("RoroPanel", canvas);
    if (!ui.WelcomeCityPanel) ui.WelcomeCityPanel = Screen("WelcomeCityPanel", canvas);
    if (!ui.characterCanvas) ui.characterCanvas = Screen("CharacterCanvas", canvas);
    // Not the same object as the "HitchhikerPanel" that BuildHitchhikerPopups adds: this group
    // holds the walking hitchhiker's pick-up button, the other one the roadside pop-ups.
    if (!ui.hitchHikerPanel) ui.hitchHikerPanel = Screen("HitchHikerPanel", canvas);
    BuildHitchhikerPopups(canvas);
    if (!ui.stopPanel) ui.stopPanel = Screen("StopPanel", canvas);
    BuildRemoveAdsOffer(ui, canvas);
    // Assigned without a test, so a pause panel set earlier is replaced.
    ui.PausePanel = BuildPauseMenu(canvas);
    // The covers lie above every screen.
    ui.FadePanel = Screen("FadePanel", canvas);
    ui.getInOutFade = Screen("GetInOutFade", canvas);
    // Switched off as an object too, not just hidden through its group, so whoever uses this fade
    // has to activate it first.
    ui.getInOutFade->gameObject().SetActive(false);

    // A child of the hitchhiker screen, so it appears and disappears with that screen and needs no
    // active flag of its own.
    GameObject* pickUp = Placed("PickUpHitchhikerButton", &ui.hitchHikerPanel->gameObject(), {0, -200}, {300, 120});
    pickUp->Add<engine::Image>();
    ui.pickUpHitchhikerButton = pickUp->Add<engine::Button>();
    // Lies directly on the canvas, so it can show while the hitchhiker screen is hidden; for that
    // reason it has to be switched off by itself below.
    GameObject* dropOff = Placed("DropOffHitchhikerButton", canvas, {600, -200}, {200, 120});
    dropOff->Add<engine::Image>();
    ui.dropOffHitchhikerButton = dropOff->Add<engine::Button>();
    ui.dropOffHitchhikerButton->onClick.AddPersistentListener({&ui, &Jov::UIManagerGamePlay::DropOffHitchHiker});
    dropOff->SetActive(false);

    // The manager keeps both the parent, to show or hide the countdown, and the text, to write the
    // number.
    GameObject* adTimer = Placed("GameplayAdTimerParent", canvas, {0, 200}, {200, 200});
    ui.gameplayAdTimerText = Label("GameplayAdTimerText", adTimer, {0, 0});
    adTimer->SetActive(false);
    ui.gameplayAdTimerParent = adTimer;
    // Passes the driving screen on even when it is null; the callee tests for that and returns.
    BuildScoreAndFreeRoamScreens(ui, canvas, hud);
}

}  // namespace content
