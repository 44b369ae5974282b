/*
 * Builds the menu's character page as a tree of objects and wires the parts into a CharacterPanel.
 * The page holds the details, the buttons, an empty card row and a switched-off card template,
 * which has a switched-off skill row of its own. The avatar stage is a separate scene root with
 * the turning target and the camera. Last, the main menu gets the page object and the menu manager
 * gets the panel, so both must exist before this runs.
 */
#include "content/scenes/MenuCharacterPage.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/camerarig/VirtualCamera.h"
#include "platform/uieffects/UIShiny.h"
#include "presentation/ObjectRotator.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/CharacterSkillItem.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;

using menu_widgets::ListContent;
using menu_widgets::PageButton;
using menu_widgets::Part;

// A card: the front with picture, class badge and name, the back with the details' backdrop and skill rows.
Jov::CharacterButton* BuildCardTemplate(GameObject* page) {
    GameObject* made = GameObject::Create("CharacterTemplate", page);
    // The template is off before its components go on, and it stays off.
    made->SetActive(false);
    made->Add<engine::RectTransform>()->setSize({220, 320});
    auto* card = made->Add<Jov::CharacterButton>();
    card->frontImage = Part<engine::Image>(made, "FrontImage");
    card->frontHoverImage = Part<engine::Image>(made, "FrontHoverImage");
    card->frontCharacterLevelBackground = Part<engine::Image>(made, "LevelBackground");
    card->frontCharacterLevelBackground->gameObject().Add<platform::uieffects::UIShiny>();
    card->frontCharacterLevelBackgroundFrame = Part<engine::Image>(made, "LevelBackgroundFrame");
    card->frontCharacterLevelBackgroundLight = Part<engine::Image>(made, "LevelBackgroundLight");
    card->characterLevelText = Part<engine::Text>(made, "LevelText");
    card->frontCharacterImage = Part<engine::Image>(made, "CharacterImage");
    card->characterNameText = Part<engine::Text>(made, "NameText");
    // As large as the card itself, 220 by 320, so a tap anywhere on the card's face lands on the
    // button.
    card->frontSelectButton = PageButton("FrontSelectButton", made, {0, 0}, {220, 320});
    card->backImage = Part<engine::Image>(made, "BackImage");
    card->backCharacterLevelBackground = Part<engine::Image>(made, "BackLevelBackground");
    card->backCharacterImage = Part<engine::Image>(made, "BackCharacterImage");
    // Rows are 40 tall with 5 between them, so four take 4 x 40 + 3 x 5 = 175 of the 180 units; a
    // fifth would run over.
    GameObject* skills = ListContent("Skills", made, {0, -60}, {200, 180}, engine::LayoutGroup::Kind::Vertical, 5);
    card->characterSkillContentParent = &skills->transform();
    // The row template hangs from the card and not from the skill list, so the list has no
    // template among its children.
    GameObject* row = GameObject::Create("SkillTemplate", made);
    row->SetActive(false);
    row->Add<engine::RectTransform>()->setSize({200, 40});
    auto* skill = row->Add<Jov::CharacterSkillItem>();
    skill->skillImage = Part<engine::Image>(row, "SkillImage");
    skill->skillNameText = Part<engine::Text>(row, "SkillName");
    skill->skillBoostPercentage = Part<engine::Text>(row, "SkillBoost");
    card->characterSkillTemplate = skill;
    return card;
}

// The camera on the character's spot and the drag that turns the character, which stands under its target
// while the page is up.
void BuildAvatarStage(Jov::CharacterPanel& panel, engine::Scene& scene) {
    // A root of the scene, not a child of the page, so switching the page on or off does not
    // switch the stage.
    GameObject* stage = scene.CreateRoot("AvatarStage");
    stage->transform().setPosition({3, 0, 1});
    GameObject* target = GameObject::Create("AvatarTarget", stage);
    auto* rotator = stage->Add<Jov::ObjectRotator>();
    // The rotator is given the child target and not the stage, because the camera also hangs from
    // the stage and would swing round with it.
    rotator->targetObject = target;
    panel._objectRotator = rotator;
    GameObject* cameraObject = GameObject::Create("AvatarCamera", stage);
    // Local to the stage at (3, 0, 1), which puts the camera at (3, 1.5, 4) in the world, in front
    // of the target it looks at.
    cameraObject->transform().setLocalPosition({0, 1.5f, 3});
    auto* camera = cameraObject->Add<platform::camerarig::VirtualCamera>();
    camera->lookAt = &target->transform();
    camera->priority = 0;
    // The camera needs its own switch, since it is outside the page and would otherwise be live
    // from the moment the scene is built.
    camera->setEnabled(false);
    panel.avatarCamera = camera;
}

}  // namespace

void BuildCharacterPage(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas,
                        engine::Scene& scene) {
    GameObject* page = GameObject::Create("CharacterPanel", canvas);
    page->SetActive(false);
    auto* rect = page->Add<engine::RectTransform>();
    // The anchors span the canvas from corner to corner, and the zero size adds nothing to that
    // span, so the page follows the canvas.
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    page->Add<engine::PanelGroup>();
    auto* panel = page->Add<Jov::CharacterPanel>();
    // The cards side by side along the bottom, under the buy and select buttons and the arrows.
    GameObject* cards =
        ListContent("Characters", page, {0, -250}, {1600, 340}, engine::LayoutGroup::Kind::Horizontal, 20);
    // Six cards fit the 1600 units, 6 x 220 + 5 x 20 = 1420, while a seventh would need 1660.
    panel->characterContentParent = &cards->transform();
    // The template's parent is the page, so it takes no place in the card row.
    panel->characterTemplate = BuildCardTemplate(page);
    panel->characterNameText = Part<engine::Text>(page, "CharacterName");
    panel->characterBirthDateText = Part<engine::Text>(page, "CharacterBirthDate");
    panel->characterStoryText = Part<engine::Text>(page, "CharacterStory");
    panel->characterPriceText = Part<engine::Text>(page, "CharacterPrice");
    panel->characterPriceImage = Part<engine::Image>(page, "CharacterPriceImage");
    // Buy and select share one place and size, so they are meant to be shown in turn; move one and
    // the other has to move with it.
    panel->buyButton = PageButton("BuyButton", page, {-600, 100}, {300, 100});
    panel->_selectButton = PageButton("SelectButton", page, {-600, 100}, {300, 100});
    panel->_activeText = GameObject::Create("ActiveText", page);
    panel->backButton = PageButton("BackButton", page, {-850, 450}, {150, 100});
    panel->leftArrowButton = PageButton("LeftArrowButton", page, {200, 100}, {120, 120});
    panel->rightArrowButton = PageButton("RightArrowButton", page, {800, 100}, {120, 120});
    panel->scaleValue = 1;
    panel->scaleDuration = 0.3f;
    // Needs the panel in place, as the stage stores its rotator and camera there.
    BuildAvatarStage(*panel, scene);
    mainMenu.avatarPanel = page;
    menu.characterPanel = panel;
}

}  // namespace content
