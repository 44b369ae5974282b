#include "content/scenes/GameSceneScreens.h"

#include "content/scenes/GameSceneScoresFreeRoam.h"
#include "content/scenes/MenuWidgets.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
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

engine::PanelGroup* Screen(const char* name, GameObject* canvas) {
    return HiddenScreen(name, canvas)->Get<engine::PanelGroup>();
}

GameObject* Placed(const char* name, GameObject* parent, engine::Vector2 offset, engine::Vector2 size) {
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->Add<engine::RectTransform>();
    rect->setAnchorOffset(offset);
    rect->setSize(size);
    return object;
}

engine::Text* Label(const char* name, GameObject* parent, engine::Vector2 offset) {
    return Placed(name, parent, offset, {160, 60})->Add<engine::Text>();
}

// The pause screen's own menu comes later; its resume button is here, raising what the menu's does.
void BuildPauseScreen(Jov::UIManagerGamePlay& ui, GameObject* canvas) {
    ui.PausePanel = Screen("PausePanel", canvas);
    GameObject* resume = Placed("ResumeButton", &ui.PausePanel->gameObject(), {0, 0}, {300, 120});
    resume->Add<engine::Image>();
    resume->Add<engine::Button>()->onClick.AddPersistentListener([] { Jov::Events::UIGamePlay::ResumeGame.Call(); });
    ui.PausePanel->gameObject().SetActive(false);
}

void BuildReadouts(Jov::UIManagerGamePlay& ui, GameObject* hud) {
    GameObject* readouts = Placed("Readouts", hud, {0, 440}, {600, 120});
    ui.clockText = Label("ClockText", readouts, {-240, 0});
    ui.speedLabel = Label("SpeedLabel", readouts, {0, 0});
    ui.speedUnitText = Label("SpeedUnitText", readouts, {0, -40});
    ui.gearLabel = Label("GearLabel", readouts, {200, 0});
    ui.gearBar = Placed("GearBar", readouts, {200, -40}, {200, 20})->Add<engine::Image>();
    ui.gearArrow = &Placed("GearArrow", readouts, {0, 0}, {20, 20})->transform();
    ui.gearTriangle = Placed("GearTriangle", readouts, {300, 0}, {20, 20})->Add<engine::Image>();
}

}  // namespace

void BuildGamePlayScreens(Jov::UIManagerGamePlay& ui, GameObject* canvas, GameObject* hud) {
    if (hud) {
        ui.GamePlayPanel = hud->Get<engine::PanelGroup>();
        ui.gameplayParent = hud;
        BuildReadouts(ui, hud);
    }
    ui.CharacterMovePanel = Screen("CharacterMovePanel", canvas);
    ui.FuelLoadPanel = Screen("FuelLoadPanel", canvas);
    ui.MarketPanel = Screen("MarketPanel", canvas);
    ui.MiniMapPanel = Screen("MiniMapPanel", canvas);
    ui.ViolationPanel = Screen("ViolationPanel", canvas);
    ui.FastTravelPanel = Screen("FastTravelPanel", canvas);
    ui.TravelDeliveryPanel = Screen("TravelDeliveryPanel", canvas);
    ui.CareerMissionPanel = Screen("CareerMissionPanel", canvas);
    ui.MissionCompletePanel = Screen("MissionCompletePanel", canvas);
    // The full map's screen comes with the map panel where the scene has one.
    if (!ui.MapPanelCanvas) ui.MapPanelCanvas = Screen("MapPanelCanvas", canvas);
    ui.RestPanel = Screen("RestPanel", canvas);
    ui.ToiletPanel = Screen("ToiletPanel", canvas);
    ui.RoroPanel = Screen("RoroPanel", canvas);
    ui.WelcomeCityPanel = Screen("WelcomeCityPanel", canvas);
    ui.characterCanvas = Screen("CharacterCanvas", canvas);
    ui.hitchHikerPanel = Screen("HitchHikerPanel", canvas);
    ui.stopPanel = Screen("StopPanel", canvas);
    BuildPauseScreen(ui, canvas);
    // The covers lie above every screen.
    ui.FadePanel = Screen("FadePanel", canvas);
    ui.getInOutFade = Screen("GetInOutFade", canvas);
    ui.getInOutFade->gameObject().SetActive(false);

    GameObject* pickUp = Placed("PickUpHitchhikerButton", &ui.hitchHikerPanel->gameObject(), {0, -200}, {300, 120});
    pickUp->Add<engine::Image>();
    ui.pickUpHitchhikerButton = pickUp->Add<engine::Button>();
    GameObject* dropOff = Placed("DropOffHitchhikerButton", canvas, {600, -200}, {200, 120});
    dropOff->Add<engine::Image>();
    ui.dropOffHitchhikerButton = dropOff->Add<engine::Button>();
    dropOff->SetActive(false);

    GameObject* adTimer = Placed("GameplayAdTimerParent", canvas, {0, 200}, {200, 200});
    ui.gameplayAdTimerText = Label("GameplayAdTimerText", adTimer, {0, 0});
    adTimer->SetActive(false);
    ui.gameplayAdTimerParent = adTimer;
    BuildScoreAndFreeRoamScreens(ui, canvas, hud);
}

}  // namespace content
