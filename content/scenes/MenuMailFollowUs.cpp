/*
 * Builds the mail page, the follow-us pop-up, the animations of the two buttons that belong to
 * them, and a diamond that stands in the scene. BuildMailAndFollowUs runs four independent steps,
 * which fill the fields of the page components and then those of the menu and main menu. The top
 * bar and the follow-us button are looked up and not made here, so they have to be in place first.
 * Both screens end switched off.
 */
#include "content/scenes/MenuMailFollowUs.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/FollowUsButtonAnimation.h"
#include "ui/menu/FollowUsDescriptionPanel.h"
#include "ui/menu/FollowUsPanel.h"
#include "ui/menu/MailIconAnimation.h"
#include "ui/menu/MailPanel.h"
#include "ui/menu/MailSelectionButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/MoveDiamonds.h"
#include "ui/menu/SocialMediaFollowSelectionButton.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::Placed;

// The label is 600 wide and starts without a text.
engine::Text* TextAt(const char* name, GameObject* parent, engine::Vector2 at) {
    return Placed(name, parent, at, {600, 50})->Add<engine::Text>();
}

// The menu's own buttons unless told.
template <class ButtonType = Jov::JovUIButton>
ButtonType* ButtonAt(const std::string& name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    // The name comes in as a std::string so that a caller can join one, as FollowRow does with
    // name + "Button".
    return menu_widgets::PageButton<ButtonType>(name.c_str(), parent, at, size);
}

// One look of a mail row: its subject and its sender.
GameObject* MailLook(const char* name, GameObject* row, engine::Ref<engine::Text>& subject,
                     engine::Ref<engine::Text>& sender) {
    // The two text references belong to the caller and are filled in here. The unread and read
    // looks are built at the same spot in the row, so one of them at a time is meant to be on.
    GameObject* look = Placed(name, row, {}, {700, 90});
    subject = TextAt("Subject", look, {0, 15});
    sender = TextAt("Sender", look, {0, -25});
    return look;
}

void BuildMailPage(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("MailPanel", canvas);
    auto* page = screen->Add<Jov::MailPanel>();
    page->canvasGroup = screen->Get<engine::PanelGroup>();
    page->backButton = ButtonAt("BackButton", screen, {-850, 450}, {150, 100});
    page->subjectText = TextAt("SubjectText", screen, {300, 300});
    page->messageText = TextAt("MessageText", screen, {300, 0});
    GameObject* content = menu_widgets::ListContent("MailContent", screen, {-500, 0}, {700, 800},
                                                    engine::LayoutGroup::Kind::Vertical, 10);
    page->mailContentParent = &content->transform();
    // The row template stays switched off in the list, which takes no place for it; the rows made from it are
    // switched on as they are filled, one under another.
    GameObject* row = Placed("MailSelectionButton", content, {}, {700, 100});
    auto* rowButton = row->Add<Jov::MailSelectionButton>();
    // Each call fills three fields: the look's object through the return value, and its subject
    // and sender through the references.
    rowButton->mailUnreadObjects = MailLook("Unread", row, rowButton->mailSubjectUnread, rowButton->mailSenderUnread);
    rowButton->mailReadObjects = MailLook("Read", row, rowButton->mailSubjectRead, rowButton->mailSenderRead);
    // The button is as large as the row, 700 by 100, and is added after both looks, so the whole
    // row can be pressed whichever look is on.
    rowButton->selectButton = ButtonAt("SelectButton", row, {}, {700, 100});
    row->SetActive(false);
    page->mailSelectionButton = rowButton;
    // These two fields differ in the case of one letter: MailPanel is the page's group and
    // mailPanel is the object that is switched on and off.
    menu.MailPanel = page->canvasGroup;
    menu.mailPanel = screen;
    // Switched on by the top bar's mail button for each visit.
    screen->SetActive(false);
}

// The envelope of the top bar's mail button, and its flap that tips open.
void BuildMailIcon(Jov::UIManagerMenu& menu) {
    Jov::TopBarWithProfilePanel* bar = menu.topBarWithProfile.get();
    // Without a top bar or its mail button there is nothing to animate, and the rest of the menu
    // is built all the same. The envelope is the button's own Image, while the flap is a new child
    // 20 above its centre.
    if (!bar || !bar->mailButton) return;
    GameObject& button = bar->mailButton->gameObject();
    auto* wiggle = button.Add<Jov::MailIconAnimation>();
    wiggle->mailImage = button.Get<engine::Image>();
    wiggle->mailImageHead = Placed("MailHead", &button, {0, 20}, {60, 30})->Add<engine::Image>();
    wiggle->duration = 0.4f;
    wiggle->rotateValue = 40;
    wiggle->vibrato = 10;
    wiggle->yStrength = 8;
}

// The tick and the follow button share the place at x 350. The tick starts switched off, so a new
// row shows the button there.
Jov::SocialMediaFollowSelectionButton* FollowRow(const std::string& name, GameObject* page, float y) {
    GameObject* row = Placed(name.c_str(), page, {0, y}, {900, 150});
    auto* item = row->Add<Jov::SocialMediaFollowSelectionButton>();
    item->socialMediaPrizeImage = Placed("PrizeImage", row, {100, 0}, {60, 60})->Add<engine::Image>();
    item->socialMediaPrizeValueText = TextAt("PrizeValueText", row, {200, 0});
    item->tickImage = Placed("TickImage", row, {350, 0}, {60, 60})->Add<engine::Image>();
    item->tickImage->gameObject().SetActive(false);
    item->followButton = ButtonAt<engine::Button>(name + "Button", row, {350, 0}, {200, 100});
    return item;
}

void BuildFollowUsPopup(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu) {
    // The parent is the main menu's object and not the canvas, so the pop-up disappears whenever
    // the main menu is switched off.
    GameObject* popup = HiddenScreen("FollowUsPopUpPanel", &mainMenu.gameObject());
    auto* page = popup->Add<Jov::FollowUsPanel>();
    page->canvasGroup = popup->Get<engine::PanelGroup>();
    // The rows go on a base page with its own group, and the description is a second page beside
    // it. Both are hidden screens, so switching on the pop-up alone does not reveal them. The back
    // button hangs on the pop-up and does not depend on either group.
    GameObject* base = HiddenScreen("BasePanel", popup);
    page->basePanel = base->Get<engine::PanelGroup>();
    page->instagramFollowSelectionButton = FollowRow("InstagramFollow", base, 100);
    page->twitterFollowSelectionButton = FollowRow("TwitterFollow", base, -100);
    page->backButton = ButtonAt("BackButton", popup, {-850, 450}, {150, 100});
    GameObject* description = HiddenScreen("DescriptionPanel", popup);
    auto* descriptionPage = description->Add<Jov::FollowUsDescriptionPanel>();
    descriptionPage->canvasGroup = description->Get<engine::PanelGroup>();
    // The button is as large as the 1920 by 1080 screen, so a press anywhere on the description
    // meets it.
    descriptionPage->panelButton = ButtonAt<engine::Button>("DescriptionButton", description, {}, {1920, 1080});
    page->descriptionPanel = descriptionPage->canvasGroup;
    mainMenu.followUsPopUpPanel = page->canvasGroup;
    menu.followPanel = popup;
    // The main menu's follow-us button switches it on.
    popup->SetActive(false);

    // The shake is added when the main menu has the button, and it works on the button's own
    // Image.
    if (mainMenu.followUsButton) {
        GameObject& button = mainMenu.followUsButton->gameObject();
        auto* shake = button.Add<Jov::FollowUsButtonAnimation>();
        shake->followUsImage = button.Get<engine::Image>();
        shake->restartTime = 3;
        shake->duration = 0.6f;
        shake->vibrato = 10;
        shake->strength = 10;
    }
}

// A diamond in the garage, away from the truck's spot and the characters' spots, to play with.
void BuildDiamond(engine::Scene& scene) {
    // The diamond is a root of the scene and not a child of the canvas, so its position is in
    // world units and switching menu pages does not touch it. The collider gives it a box with
    // sides of 0.5.
    GameObject* diamond = scene.CreateRoot("MoveDiamond");
    diamond->transform().setPosition({-4.5f, 1, 3});
    diamond->Add<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    diamond->Add<Jov::MoveDiamonds>();
}

}  // namespace

// BuildMailIcon reads menu.topBarWithProfile and BuildFollowUsPopup reads mainMenu.followUsButton,
// so both must be set before this call. The four steps use nothing from one another and could run
// in another order.
void BuildMailAndFollowUs(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas,
                          engine::Scene& scene) {
    BuildMailPage(menu, canvas);
    BuildMailIcon(menu);
    BuildFollowUsPopup(menu, mainMenu);
    BuildDiamond(scene);
}

}  // namespace content
