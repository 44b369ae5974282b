/*
 * Builds four hidden screens of the main menu and hands their parts to the components that run
 * them: the truck data sheet, the truck pass, the level-up screen and the upgrade screen. Each
 * builder takes a screen from HiddenScreen, adds its panel component and fills that component's
 * fields with the objects it creates underneath. The truck pass and the upgrade screen also offer
 * their panel group to the menu manager. The upgrade screen's rows come from BuildUpgradeRows,
 * which looks the panel up on the screen and therefore runs last.
 */
#include "content/scenes/MenuEffectScreens.h"

#include <memory>
#include <string>

#include "content/scenes/MenuGarageTrucks.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/LevelUpAnimation.h"
#include "ui/menu/LevelUpPanel.h"
#include "ui/garage/MyTrucksUpgradePanel.h"
#include "ui/menu/TruckPassPanel.h"
#include "ui/menu/TruckSpecPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "ui/menu/UpgradePanelAnimation.h"

namespace content {
namespace {

using engine::GameObject;

// The registration appends the frame number to this prefix and the animation receives it as
// imageName, so both have to go on using the same constant.
constexpr const char* kLevelUpFrames = "levelup_";
// Frames count from 0, so 6 gives the keys levelup_0 to levelup_5.
constexpr int kLevelUpFrameCount = 6;

using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Part;

// The sheet takes no slot in the menu manager, which is why this builder needs only the canvas.
void BuildTruckSpec(GameObject* canvas) {
    GameObject* sheet = HiddenScreen("TruckSpecPanel", canvas);
    auto* sheetPanel = sheet->Add<Jov::TruckSpecPanel>();
    sheetPanel->wheelbaseText = Part<engine::Text>(sheet, "Wheelbase");
    sheetPanel->transmissionText = Part<engine::Text>(sheet, "Transmission");
    sheetPanel->axlesText = Part<engine::Text>(sheet, "Axles");
    sheetPanel->lenghtText = Part<engine::Text>(sheet, "Length");
    sheetPanel->heightText = Part<engine::Text>(sheet, "Height");
    sheetPanel->widthText = Part<engine::Text>(sheet, "Width");
    sheetPanel->madeInText = Part<engine::Text>(sheet, "MadeIn");
    sheetPanel->truckNameText = Part<engine::Text>(sheet, "TruckName");
    sheetPanel->truckHistoryText = Part<engine::Text>(sheet, "TruckHistory");
}

void BuildTruckPass(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("TruckPassPanel", canvas);
    auto* pass = screen->Add<Jov::TruckPassPanel>();
    GameObject* back = GameObject::Create("BackButton", screen);
    back->Add<engine::RectTransform>()->setSize({150, 100});
    back->Add<engine::Image>();
    pass->backButton = back->Add<Jov::JovUIButton>();
    // A group assigned earlier stays in the slot; the screen is built either way.
    if (!menu.TruckPassPanel) menu.TruckPassPanel = screen->Get<engine::PanelGroup>();
}

void RegisterLevelUpFrames() {
    for (int frame = 0; frame < kLevelUpFrameCount; ++frame) {
        const std::string key = kLevelUpFrames + std::to_string(frame);
        // A key that is already in the catalogue keeps its entry, so building the menu again does
        // not register the frames twice.
        if (engine::AssetCatalogue::Find(key)) continue;
        // The factory holds its own copy of the key, because the string ends with this pass of the
        // loop and a reference to it would dangle if the factory ran later.
        engine::AssetCatalogue::Register<engine::Sprite>(
            key, [key] { return std::make_unique<engine::Sprite>(key, nullptr, engine::Rect{}); });
    }
}

void BuildLevelUp(GameObject* canvas) {
    // Comes first so that the frame keys exist before the flip-book that names them.
    RegisterLevelUpFrames();
    GameObject* screen = HiddenScreen("LevelUpPanel", canvas);
    auto* panel = screen->Add<Jov::LevelUpPanel>();
    panel->levelUpPanel = screen->Get<engine::PanelGroup>();
    GameObject* popup = GameObject::Create("LevelUpPopup", screen);
    // The pop-up has a group of its own below the screen's, so it can be faded separately.
    panel->levelUpPopupPanel = popup->Add<engine::PanelGroup>();
    panel->diamondObject = GameObject::Create("Diamonds", popup);
    panel->diamondCountText = Part<engine::Text>(popup, "DiamondCount");
    panel->talentObject = GameObject::Create("Talents", popup);
    panel->talentCountText = Part<engine::Text>(popup, "TalentCount");
    auto* flipBook = screen->Add<Jov::LevelUpAnimation>();
    // The flip-book and the panel work on the same group, so what one of them sets there also
    // holds for the other.
    flipBook->animationPanel = panel->levelUpPanel;
    flipBook->mainImage = Part<engine::Image>(screen, "FlipBook");
    flipBook->imageName = kLevelUpFrames;
    flipBook->imageCount = kLevelUpFrameCount;
    flipBook->levelText = Part<engine::Text>(screen, "LevelText");
}

// The upgrade screen's slot for its feedback (one arrow per upgrade row and the three performance bars) and its
// back button.
void BuildUpgradeFeedback(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("MyTrucksUpgradePanel", canvas);
    auto* feedback = screen->Add<Jov::UpgradePanelAnimation>();
    // The callers' heights run from 250 down to -250 in steps of 100. BuildUpgradeRows starts its
    // rows at the same 250 with the same step on this screen, so the two have to be changed
    // together.
    const auto arrow = [screen](const char* name, float y) {
        auto* image = Part<engine::Image>(screen, name);
        image->transform().setLocalPosition({-400, y, 0});
        // Alpha 0 keeps the arrow unseen, though its object is active, until its colour is
        // changed.
        image->setColor(engine::Color{1, 1, 1, 0});
        return image;
    };
    feedback->engineUpArrowEffect = arrow("EngineUpArrow", 250);
    feedback->turboUpArrowEffect = arrow("TurboUpArrow", 150);
    feedback->tireUpArrowEffect = arrow("TireUpArrow", 50);
    feedback->gearboxUpArrowEffect = arrow("GearboxUpArrow", -50);
    feedback->suspensionUpArrowEffect = arrow("SuspensionUpArrow", -150);
    feedback->fuelTankUpArrowEffect = arrow("FuelTankUpArrow", -250);
    const auto bar = [screen](const char* name) {
        auto* image = Part<engine::Image>(screen, name);
        image->gameObject().Add<platform::uieffects::UIShiny>();
        return image;
    };
    feedback->speedBar = bar("SpeedBar");
    feedback->handlingBar = bar("HandlingBar");
    feedback->offroadBar = bar("OffroadBar");
    if (!menu.MyTrucksUpgradePanel) menu.MyTrucksUpgradePanel = screen->Get<engine::PanelGroup>();
    // Has to be on the screen before BuildUpgradeRows below, which returns without building a row
    // when it finds no panel.
    auto* panel = screen->Add<Jov::MyTrucksUpgradePanel>();
    panel->canvasGroup = screen->Get<engine::PanelGroup>();
    panel->backButton = PageButton("BackButton", screen, {-800, -450}, {200, 90});
    BuildUpgradeRows(screen);
}

}  // namespace

void BuildEffectScreens(Jov::UIManagerMenu& menu, GameObject* canvas) {
    BuildTruckSpec(canvas);
    BuildTruckPass(menu, canvas);
    BuildLevelUp(canvas);
    BuildUpgradeFeedback(menu, canvas);
}

}  // namespace content
