/*
 * Builds the screens around driving on the game scene's canvas: walking, fuel loading, tow and
 * fuel offers, rest stops, tickets and banners. The work has two phases. BuildDriverPanels creates
 * the objects and fills each panel script's fields, then UseDriverPanels finds the finished groups
 * again by name and hands them to the UI manager and the driving screen. The names given to the
 * builders are thus keys for the second phase, and renaming a screen in one place only leaves a
 * null group.
 */
#include "content/scenes/GameSceneDriverPanels.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "content/scenes/PanelParts.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/gameplay/GamePlayPanel.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/CharacterMovePanel.h"
#include "ui/menu/CharacterRootPanel.h"
#include "ui/menu/OutOfGasPanel.h"
#include "ui/menu/PenaltyPanel.h"
#include "ui/menu/RestAreaIcon.h"
#include "ui/menu/RestAreaPanel.h"
#include "ui/menu/RestPopUpPanel.h"
#include "ui/menu/ToiletAreaPanel.h"
#include "ui/menu/ToiletPopUpPanel.h"
#include "ui/menu/TowTravelInGamePopupPanel.h"
#include "ui/menu/ViolationPanel.h"
#include "ui/menu/WelcomeCityPanel.h"

namespace content {

namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using panel_parts::ButtonAt;
using panel_parts::Element;
using panel_parts::ImageAt;
using panel_parts::TextAt;

// A bar that fills from the left, empty at first.
engine::Image* BarAt(const char* name, GameObject* parent, engine::Vector2 offset) {
    engine::Image* bar = Element(name, parent, offset, {600, 40})->Add<engine::Image>();
    bar->setFill(0);
    return bar;
}

// The scene's replay of a ticket's part: a short pop of its scale, waiting until the ticket plays it.
engine::TweenAnimation* ViolationAnimation(GameObject* object) {
    // The end scale of 1 is the part's normal size, reached in 0.3 seconds. All four ticket
    // animations, two on each ticket, share one id, so the id alone does not tell them apart.
    auto* animation = object->Add<engine::TweenAnimation>();
    animation->kind = engine::TweenAnimation::Kind::Scale;
    animation->endValue = {1, 1, 1};
    animation->duration = 0.3f;
    animation->id = Jov::ViolationPanel::kAnimationId;
    animation->autoPlay = false;
    return animation;
}

// The returned group goes on to the fuel screen, which keeps it beside the driving screen's group.
engine::PanelGroup* BuildOnFoot(GameObject* canvas) {
    GameObject* screen = HiddenScreen("CharacterMovePanel", canvas);
    auto* panel = screen->Add<Jov::CharacterMovePanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->jumpButton = ButtonAt("JumpButton", screen, {800, -350});
    panel->pauseButton = ButtonAt("PauseButton", screen, {850, 450});
    panel->enterTruckButton = ButtonAt("EnterTruckButton", screen, {800, -200});
    return panel->canvasGroup.get();
}

// The script sits on a plain root and the hidden screen is a child of it, so hiding the fuel
// screen does not touch the object that runs the script. This extra level is why the screen is
// later looked up as "CharacterRootPanel/FuelLoadPanel".
void BuildFuelLoad(GameObject* canvas, engine::PanelGroup* onFoot, engine::PanelGroup* drivingScreen) {
    GameObject* root = GameObject::Create("CharacterRootPanel", canvas);
    root->Add<engine::RectTransform>();
    auto* panel = root->Add<Jov::CharacterRootPanel>();
    GameObject* screen = HiddenScreen("FuelLoadPanel", root);
    panel->fuelLoadPanel = screen->Get<engine::PanelGroup>();
    panel->characterMovePanel = onFoot;
    panel->gamePlayPanel = drivingScreen;
    panel->loadButton = ButtonAt("LoadButton", screen, {-200, -300});
    panel->breakButton = ButtonAt("BreakButton", screen, {200, -300});
    panel->fuelBar = BarAt("FuelBar", screen, {0, 0});
    panel->fuelValueTxt = TextAt("FuelValueText", screen, {0, 60});
    panel->priceTxt = TextAt("PriceText", screen, {0, -80});
    panel->playerRestPriceTxt = TextAt("PlayerRestPriceText", screen, {0, 200});
    panel->hungryBar = BarAt("HungryBar", screen, {0, 140});
}

// Both offers can be paid for or watched for, but only the tow offer gets a cancel button.
void BuildTowAndFuelOffers(GameObject* canvas) {
    GameObject* tow = HiddenScreen("TowTravelInGamePopupPanel", canvas);
    auto* towPanel = tow->Add<Jov::TowTravelInGamePopupPanel>();
    towPanel->payButton = ButtonAt("PayButton", tow, {-200, -200});
    towPanel->watchButton = ButtonAt("WatchButton", tow, {200, -200});
    towPanel->cancelButton = ButtonAt("CancelButton", tow, {500, 300});

    GameObject* fuel = HiddenScreen("OutOfGasPanel", canvas);
    auto* fuelPanel = fuel->Add<Jov::OutOfGasPanel>();
    fuelPanel->payButton = ButtonAt("PayButton", fuel, {-200, -200});
    fuelPanel->watchButton = ButtonAt("WatchButton", fuel, {200, -200});
    fuelPanel->payText = TextAt("PayText", fuel, {-200, -120});
    fuelPanel->payText->setText("500");
}

// The stop's screen: its exit button waits for a full bar.
template <class StopPanel>
void BuildStop(GameObject* canvas, const char* name) {
    // StopPanel can be any panel with the fields `canvasGroup`, `energyBarImage` and
    // `restExitButton`; the rest and toilet areas both fit, so a change here alters both stops.
    GameObject* screen = HiddenScreen(name, canvas);
    auto* panel = screen->Add<StopPanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->energyBarImage = BarAt("EnergyBar", screen, {0, 0});
    panel->restExitButton = ButtonAt("ExitButton", screen, {0, -300});
    // Interactable and enabled are two separate switches and both are off, so code that opens the
    // exit has to turn both on.
    panel->restExitButton->setInteractable(false);
    panel->restExitButton->setEnabled(false);
}

// The toilet pop-up also names its button field `sleepButton`, which lets one template serve both
// offers.
template <class PopUp>
void BuildStopOffer(GameObject* canvas, const char* name) {
    GameObject* popup = HiddenScreen(name, canvas);
    popup->Add<PopUp>()->sleepButton = ButtonAt("SleepButton", popup, {0, -200});
}

void BuildRestStops(GameObject* canvas) {
    BuildStopOffer<Jov::RestPopUpPanel>(canvas, "RestPopUpPanel");
    BuildStopOffer<Jov::ToiletPopUpPanel>(canvas, "ToiletPopUpPanel");
    BuildStop<Jov::RestAreaPanel>(canvas, "RestAreaPanel");
    BuildStop<Jov::ToiletAreaPanel>(canvas, "ToiletAreaPanel");
    // The rest area's sign only shows; the driving screen's buttons near it take the touches.
    GameObject* sign = Element("RestAreaIcon", canvas, {-850, 300}, {80, 80});
    engine::Image* icon = ImageAt("RestIcon", sign, {0, 0});
    icon->setRaycastTarget(false);
    // The script sits on the sign and points at the child icon, so switching the icon off leaves
    // the script's own object active.
    sign->Add<Jov::RestAreaIcon>()->restIcon = &icon->gameObject();
}

// One ticket body with its date, hour, truck, fine sentence, amount and currency, and its two animations.
void BuildTicketBody(GameObject* ticket, const std::string& kind, const Jov::ViolationPanel::Section& section) {
    // The section is const and is still assigned through, so its members refer to the panel's own
    // fields, and filling them fills the panel. Names are the kind plus the part: "Speed" and
    // "Panel" give "SpeedPanel", which keeps the two tickets' objects apart.
    const auto name = [&kind](const char* part) { return kind + part; };
    GameObject* body = Element((kind + "ViolationOBJ").c_str(), ticket, {0, 0}, {900, 700});
    section.body = body;
    section.dueDate = TextAt(name("DueDateText").c_str(), body, {-250, 250});
    section.dueTime = TextAt(name("DueDateTimeText").c_str(), body, {250, 250});
    section.vehicle = TextAt(name("VehicleText").c_str(), body, {0, 150});
    section.info = TextAt(name("ViolationInfoText").c_str(), body, {0, 50});
    section.amountDue = TextAt(name("AmountDueText").c_str(), body, {0, -50});
    section.currency = ImageAt(name("CurrencyImage").c_str(), body, {-120, -50});
    section.panel = ViolationAnimation(Element(name("Panel").c_str(), body, {0, -200}, {400, 200}));
    section.police = ViolationAnimation(Element(name("PoliceAnimation").c_str(), body, {300, -200}, {200, 200}));
    // Both bodies lie on the same spot and start inactive, so showing a ticket means activating
    // the body of its kind and leaving the other off.
    body->SetActive(false);
}

// The two bodies must be built first: the photo and the high-speed text below use `redlightPanel`
// and `highSpeedViolationOBJ`, which are set only by building the sections.
void BuildTicket(GameObject* canvas) {
    GameObject* ticket = HiddenScreen("ViolationPanel", canvas);
    auto* panel = ticket->Add<Jov::ViolationPanel>();
    panel->violationPanel = ticket->Get<engine::PanelGroup>();
    BuildTicketBody(ticket, "RedLight", panel->RedLightSection());
    BuildTicketBody(ticket, "Speed", panel->SpeedSection());
    // The police camera's photo lies on the red-light picture panel, which both tickets show once a photo is
    // taken.
    GameObject& photo = panel->redlightPanel->gameObject();
    // The picture panel was created inside the red-light body, which is inactive during a speed
    // ticket and would hide the photo with it. Moved up to the ticket, it no longer depends on
    // either body. Its pop animation is on the same object and moves along.
    photo.SetParent(ticket);
    panel->redlightRawImage = photo.Add<engine::RawImage>();
    photo.SetActive(false);
    panel->highSpeedText = TextAt("HighSpeedText", panel->highSpeedViolationOBJ.get(), {0, -120});
    panel->closeButton = ButtonAt("CloseButton", ticket, {0, -420});
}

// The four cause pictures share one spot and the six texts share another, because they are
// alternatives for a single banner. Hunger and toilet penalties have a text but no cause picture
// of their own.
void BuildBanners(GameObject* canvas) {
    GameObject* banner = HiddenScreen("PenaltyPanel", canvas);
    auto* penalty = banner->Add<Jov::PenaltyPanel>();
    penalty->penatyPrice = TextAt("PenaltyPriceText", banner, {200, 450});
    penalty->penatyImage = ImageAt("PenaltyImage", banner, {-300, 450});
    penalty->CrashImage = ImageAt("CrashImage", banner, {-200, 450});
    penalty->RedLightImage = ImageAt("RedLightImage", banner, {-200, 450});
    penalty->SleeplessImage = ImageAt("SleeplessImage", banner, {-200, 450});
    penalty->SpeedImage = ImageAt("SpeedImage", banner, {-200, 450});
    penalty->_penaltyCrushText = TextAt("PenaltyCrashText", banner, {0, 450});
    penalty->_penaltySleeplessText = TextAt("PenaltySleeplessText", banner, {0, 450});
    penalty->_violationRedLightText = TextAt("ViolationRedLightText", banner, {0, 450});
    penalty->_violationSpeedText = TextAt("ViolationSpeedText", banner, {0, 450});
    penalty->_penaltyHungerText = TextAt("PenaltyHungerText", banner, {0, 450});
    penalty->_penaltyToiletText = TextAt("PenaltyToiletText", banner, {0, 450});
    // This has to follow the assignments above, since the texts must be in the panel's fields
    // before it can switch them off. A new text belongs above this line.
    penalty->SetActiveAllTexts(false);

    GameObject* welcome = HiddenScreen("WelcomeCityPanel", canvas);
    welcome->Add<Jov::WelcomeCityPanel>()->welcomeCityText = TextAt("WelcomeCityText", welcome, {0, 300});
}

}  // namespace

// The on-foot screen comes first because the fuel screen stores its group. `drivingScreen` is only
// passed through to that screen.
void BuildDriverPanels(GameObject* canvas, engine::PanelGroup* drivingScreen) {
    engine::PanelGroup* onFoot = BuildOnFoot(canvas);
    BuildFuelLoad(canvas, onFoot, drivingScreen);
    BuildTowAndFuelOffers(canvas);
    BuildRestStops(canvas);
    BuildTicket(canvas);
    BuildBanners(canvas);
}

// Run this after BuildDriverPanels, and once the driving screen is on the canvas too, because it
// only looks objects up and creates none.
void UseDriverPanels(Jov::UIManagerGamePlay& ui, GameObject& canvas) {
    const auto group = [&canvas](const char* path) {
        // The path may go down several levels, with a slash between names. A missing object gives
        // an empty reference instead of a crash, so a misspelt name shows up only when the screen
        // is used.
        GameObject* object = canvas.ChildNamed(path);
        return engine::Ref<engine::PanelGroup>(object ? object->Get<engine::PanelGroup>() : nullptr);
    };
    ui.CharacterMovePanel = group("CharacterMovePanel");
    ui.FuelLoadPanel = group("CharacterRootPanel/FuelLoadPanel");
    ui.RestPanel = group("RestAreaPanel");
    ui.ToiletPanel = group("ToiletAreaPanel");
    ui.ViolationPanel = group("ViolationPanel");
    ui.WelcomeCityPanel = group("WelcomeCityPanel");
    // The driving screen's tow-service button and rest change act on these pop-ups, built here beside it.
    GameObject* drivingScreen = canvas.ChildNamed("GamePlayPanel");
    // Without a driving screen the two pop-ups are skipped, while the manager's groups above are
    // already set.
    if (auto* hud = drivingScreen ? drivingScreen->Get<Jov::GamePlayPanel>() : nullptr) {
        hud->towTravelPopUpPanel = group("TowTravelInGamePopupPanel");
        hud->restPopUpPanel = group("RestPopUpPanel");
    }
}

}  // namespace content
