/*
 * Builds the player's profile screen with its sub-pages, the pop-up of new achievements and the
 * friends page, and stores them in the menu's fields. BuildProfileRoot makes the sub-pages first,
 * because the company card and the favourite-truck button need the finished objects. List rows
 * come from templates that stay switched off beside their lists. BuildProfilePages runs first, and
 * ConnectProfileInfoPopup follows once an InfoPanel is also below the canvas, since it finds both
 * by searching.
 */
#include "content/scenes/MenuProfilePages.h"

#include <string>

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "core/events/groups/UIMenu.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/AchievementItem.h"
#include "ui/menu/AchievementsPanel.h"
#include "ui/menu/FriendsRootPanel.h"
#include "ui/menu/LeaderboardItem.h"
#include "ui/menu/LeaderboardPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/NewAchievementPopUpPanel.h"
#include "ui/menu/ProfilePanel.h"
#include "ui/menu/ProfileRootPanel.h"
#include "ui/menu/ProfileTruckSelectionButton.h"
#include "ui/menu/ProfileTrucksSelectionPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::ListContent;
using menu_widgets::PageButton;
using menu_widgets::Part;

// A tab button with its passive look (child 0) and its active look (child 1).
engine::Button* TabButton(const char* name, GameObject* parent, engine::Vector2 at) {
    // The order of the next two parts is a contract: Passive is created first and becomes child 0,
    // Active becomes child 1. Another child put in before them would shift both.
    engine::Button* button = PageButton(name, parent, at, {300, 90});
    Part<engine::Image>(&button->gameObject(), "Passive");
    Part<engine::Image>(&button->gameObject(), "Active");
    return button;
}

// A sub-page of the profile root: its own group, hidden until the root fades it in.
GameObject* SubPage(const char* name, GameObject* parent) { return HiddenScreen(name, parent); }

// The template is switched off before its components are added, so it is not active while they are
// put on. It hangs on the page and not in the list, so it takes no place among the rows. Its width
// of 1200 is that of the list it serves.
Jov::AchievementItem* BuildAchievementTemplate(GameObject* page) {
    GameObject* made = GameObject::Create("AchievementTemplate", page);
    made->SetActive(false);
    made->Add<engine::RectTransform>()->setSize({1200, 90});
    auto* item = made->Add<Jov::AchievementItem>();
    item->achievementImagePassiveBackground = Part<engine::Image>(made, "PassiveBackground");
    item->achievementImageActiveBackground = Part<engine::Image>(made, "ActiveBackground");
    item->achievementImageActive = Part<engine::Image>(made, "Icon");
    item->achievementNameBackground = Part<engine::Image>(made, "NameBackground");
    item->achievementNameText = Part<engine::Text>(made, "NameText");
    item->achievementExplanationBackground = Part<engine::Image>(made, "ExplanationBackground");
    item->achievementExplanationText = Part<engine::Text>(made, "ExplanationText");
    item->filter = Part<engine::Image>(made, "Filter");
    return item;
}

// The template is made in the same way as the achievement row, with two differences to keep in
// mind: the name is a RichText, and a rank number and an avatar are added after the filter, so
// they follow it in the order of children.
Jov::LeaderboardItem* BuildLeaderboardTemplate(GameObject* page) {
    GameObject* made = GameObject::Create("LeaderboardTemplate", page);
    made->SetActive(false);
    made->Add<engine::RectTransform>()->setSize({1200, 80});
    auto* row = made->Add<Jov::LeaderboardItem>();
    row->PassiveBackground = Part<engine::Image>(made, "PassiveBackground");
    row->ActiveBackground = Part<engine::Image>(made, "ActiveBackground");
    row->ImageActive = Part<engine::Image>(made, "ImageActive");
    row->NameBackground = Part<engine::Image>(made, "NameBackground");
    row->NameText = Part<engine::RichText>(made, "NameText");
    row->ExplanationBackground = Part<engine::Image>(made, "ExplanationBackground");
    row->ExplanationText = Part<engine::Text>(made, "ExplanationText");
    row->filter = Part<engine::Image>(made, "Filter");
    row->rankNumber = Part<engine::Text>(made, "RankNumber");
    row->playerAvatar = Part<engine::Image>(made, "PlayerAvatar");
    return row;
}

// The achievements tab: a group of its own, which the root fades and the card's tabs switch on and off.
GameObject* BuildAchievementsPage(GameObject* root) {
    // The page stays switched on and is hidden through its group alone, unlike the leaderboard
    // page, which has no group and starts switched off.
    GameObject* page = SubPage("AchievementsPanel", root);
    auto* panel = page->Add<Jov::AchievementsPanel>();
    panel->canvasGroup = page->Get<engine::PanelGroup>();
    GameObject* rows =
        ListContent("Achievements", page, {0, -100}, {1200, 600}, engine::LayoutGroup::Kind::Vertical, 10);
    // The panel gets the list's transform as the parent for its rows, and the template separately,
    // so clearing the list need not touch the template.
    panel->achievementContentParent = &rows->transform();
    panel->achievementTemplate = BuildAchievementTemplate(page);
    return page;
}

// The leaderboard tab: the five board tabs along its top and the rows below them.
GameObject* BuildLeaderboardPage(GameObject* root) {
    // No HiddenScreen is used here, so the page has no PanelGroup and is shown or hidden by
    // switching the object. The anchors go to opposite corners of the root, and a size of 0 then
    // adds nothing, so the page covers its parent exactly.
    GameObject* page = GameObject::Create("LeaderboardPanel", root);
    auto* rect = page->Add<engine::RectTransform>();
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setSize({0, 0});
    page->SetActive(false);
    auto* panel = page->Add<Jov::LeaderboardPanel>();
    // The five tabs run from x -500 to 500 in steps of 250. At 220 wide they leave 30 between
    // neighbours, so a sixth tab would need a new spacing.
    panel->selfWorthListButton = PageButton("SelfWorthListButton", page, {-500, 150}, {220, 80});
    panel->experienceListButton = PageButton("ExperienceListButton", page, {-250, 150}, {220, 80});
    panel->bestDriftListButton = PageButton("BestDriftListButton", page, {0, 150}, {220, 80});
    panel->bestJumpListButton = PageButton("BestJumpListButton", page, {250, 150}, {220, 80});
    panel->speedRecordListButton = PageButton("SpeedRecordListButton", page, {500, 150}, {220, 80});
    // The rows under the tabs.
    panel->leaderboardContentParent =
        &ListContent("Rows", page, {0, -200}, {1200, 600}, engine::LayoutGroup::Kind::Vertical, 10)->transform();
    panel->leaderboardTemplate = BuildLeaderboardTemplate(page);
    return page;
}

// The company card across the top half of the page, with the two tabs under it.
void BuildCard(GameObject* root, GameObject* achievements, GameObject* leaderboard) {
    // The card has a group of its own but is not made as a hidden screen, so it comes with the
    // root and needs no fade of its own to appear. It takes the two tab pages as finished objects,
    // which is why they are built before it.
    GameObject* card = GameObject::Create("ProfilePanel", root);
    card->Add<engine::RectTransform>();
    auto* panel = card->Add<Jov::ProfilePanel>();
    panel->canvasGroup = card->Add<engine::PanelGroup>();
    panel->characterPictureImage = Part<engine::Image>(card, "CharacterPicture");
    panel->nameText = Part<engine::RichText>(card, "NameText");
    panel->iDText = Part<engine::Text>(card, "IdText");
    panel->levelExpText = Part<engine::Text>(card, "LevelExpText");
    panel->levelExpBar = Part<engine::Image>(card, "LevelExpBar");
    panel->achievementsText = Part<engine::Text>(card, "AchievementsText");
    panel->totalDistanceText = Part<engine::Text>(card, "TotalDistanceText");
    panel->truckCountText = Part<engine::Text>(card, "TruckCountText");
    // levelBadges[i] and profileLevelText[i] belong to the same badge, so both lists have to grow
    // together. The text is a child of its badge and goes on and off with it. All badges start
    // off, which leaves it to the panel to switch on the right one.
    for (int i = 0; i < Jov::ProfilePanel::kBadgeCount; ++i) {
        const std::string name = "LevelBadge" + std::to_string(i);
        engine::Image* badge = Part<engine::Image>(card, name.c_str());
        badge->gameObject().SetActive(false);
        panel->levelBadges.emplace_back(badge);
        panel->profileLevelText.emplace_back(Part<engine::Text>(&badge->gameObject(), "LevelText"));
    }
    panel->favoriteTruckImage = Part<engine::Image>(card, "FavoriteTruckImage");
    panel->companyLogoImage = Part<engine::Image>(card, "CompanyLogoImage");
    panel->truckLogoImage = Part<engine::Image>(card, "TruckLogoImage");
    panel->companyNameText = Part<engine::Text>(card, "CompanyNameText");
    panel->completedRouteText = Part<engine::Text>(card, "CompletedRouteText");
    panel->truckNameText = Part<engine::Text>(card, "TruckNameText");
    panel->companyNameTextBottom = Part<engine::Text>(card, "CompanyNameTextBottom");
    panel->achievementsButton = TabButton("AchievementsTabButton", card, {-200, -450});
    panel->leaderBoardButton = TabButton("LeaderboardTabButton", card, {200, -450});
    // These are the objects and not their groups, as the leaderboard page has no group to give.
    panel->achievementsPanel = achievements;
    panel->leaderBoardPanel = leaderboard;
}

// The item is 300 by 200 and goes into a list 1600 wide with gaps of 20. Five items take 5 * 300 +
// 4 * 20 = 1580, so a sixth no longer fits the visible width.
Jov::ProfileTruckSelectionButton* BuildTruckItemTemplate(GameObject* page) {
    GameObject* made = GameObject::Create("TruckTemplate", page);
    made->SetActive(false);
    made->Add<engine::RectTransform>()->setSize({300, 200});
    // This Image is on the item itself and not on a child, which gives the button added below a
    // surface as large as the item to be pressed on.
    made->Add<engine::Image>();
    auto* item = made->Add<Jov::ProfileTruckSelectionButton>();
    item->truckImage = Part<engine::Image>(made, "TruckImage");
    item->backgroundImagePassive = Part<engine::Image>(made, "BackgroundPassive");
    item->backgroundImageActive = Part<engine::Image>(made, "BackgroundActive");
    item->selectButton = made->Add<engine::Button>();
    return item;
}

// The page is hidden through its group and is not switched off here, so it can be faded in
// directly. The confirm button is created without a listener; WireFavoriteTruckList adds it.
GameObject* BuildTruckSelectPage(GameObject* root) {
    GameObject* page = SubPage("ProfileTrucksSelectionPanel", root);
    auto* panel = page->Add<Jov::ProfileTrucksSelectionPanel>();
    panel->canvasGroup = page->Get<engine::PanelGroup>();
    panel->backgroundImage = Part<engine::Image>(page, "Background");
    // The trucks side by side, clear of the card's favourite-truck button and the confirm button.
    panel->truckContentParent =
        &ListContent("Trucks", page, {0, -150}, {1600, 250}, engine::LayoutGroup::Kind::Horizontal, 20)->transform();
    panel->truckSelectionButton = BuildTruckItemTemplate(page);
    panel->confirmButton = PageButton("ConfirmButton", page, {0, -400}, {300, 100});
    return page;
}

// The card's favourite truck opens the truck list over the card, and the list's confirm button closes it.
void WireFavoriteTruckList(GameObject* root, GameObject* truckList) {
    // The listeners outlive this function, so they capture the reference by value. Capturing the
    // local by reference would leave them with a dangling one.
    const engine::Ref<engine::PanelGroup> list(truckList->Get<engine::PanelGroup>());
    // The button hangs on the root and not on the card, so it does not depend on the card's group.
    engine::Button* open = PageButton("FavoriteTruckButton", root, {600, 200}, {300, 150});
    open->onClick.AddPersistentListener([list] {
        // The event is sent before the fade starts, so its listeners are told of the opening
        // before the list begins to show.
        Jov::Events::UIMenu::ShowTruckSelectionPanel.Call(true);
        Jov::PanelActivator::ActivePanelWithFade(list, Jov::ProfileRootPanel::kSubPageFadeSeconds, 0);
    });
    // confirmButton is used without a check, so BuildTruckSelectPage must have filled it before
    // the wiring runs.
    truckList->Get<Jov::ProfileTrucksSelectionPanel>()->confirmButton->onClick.AddPersistentListener(
        [list] { Jov::PanelActivator::DeActivePanelWithFade(list, Jov::ProfileRootPanel::kSubPageFadeSeconds, 0); });
}

void BuildProfileRoot(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* root = HiddenScreen("ProfileRootPanel", canvas);
    auto* panel = root->Add<Jov::ProfileRootPanel>();
    panel->canvasGroup = root->Get<engine::PanelGroup>();
    // The particle object is switched off as it is made, and the panel keeps a reference through
    // which it can be switched on.
    GameObject* particle = GameObject::Create("BackgroundParticle", root);
    particle->SetActive(false);
    panel->backgroundParticle = particle;
    // Both pages have to exist before BuildCard, which stores them for its tabs. The root panel
    // then gets the achievements group, while the leaderboard is known to the card alone.
    GameObject* achievements = BuildAchievementsPage(root);
    GameObject* leaderboard = BuildLeaderboardPage(root);
    BuildCard(root, achievements, leaderboard);
    panel->AchievementsPanel = achievements->Get<engine::PanelGroup>();
    // This page is an empty hidden group, as are the two pop-up pages further down. They give the
    // root panel a valid group for each of these fields.
    panel->TalentsPanel = SubPage("TalentsPanel", root)->Get<engine::PanelGroup>();
    GameObject* truckList = BuildTruckSelectPage(root);
    panel->TruckSelectPanel = truckList->Get<engine::PanelGroup>();
    // The wiring comes after the truck page is complete, because it reads both the page's group
    // and its confirm button.
    WireFavoriteTruckList(root, truckList);
    panel->PopUpBasePanel = SubPage("PopUpBasePanel", root)->Get<engine::PanelGroup>();
    panel->UpgradeTalentPopUpPanel = SubPage("UpgradeTalentPopUpPanel", root)->Get<engine::PanelGroup>();
    panel->backButton = PageButton("BackButton", root, {-850, 450}, {150, 100});
    panel->TalentsButton = PageButton("TalentsButton", root, {-450, 450}, {250, 90});
    // The looks are added in the same order as in TabButton, Passive and then Active, with the red
    // dot after them as a third child. The panel holds them by reference, so here the fields
    // matter and not the child numbers.
    panel->talentButtonPassive = Part<engine::Image>(&panel->TalentsButton->gameObject(), "Passive");
    panel->talentButtonActive = Part<engine::Image>(&panel->TalentsButton->gameObject(), "Active");
    panel->talentButtonRedDot = Part<engine::Image>(&panel->TalentsButton->gameObject(), "RedDot");
    panel->AchievementsButton = PageButton("AchievementsButton", root, {-150, 450}, {250, 90});
    panel->achievementsButtonPassive = Part<engine::Image>(&panel->AchievementsButton->gameObject(), "Passive");
    panel->achievementsButtonActive = Part<engine::Image>(&panel->AchievementsButton->gameObject(), "Active");
    panel->talentInfoButton = PageButton("TalentInfoButton", root, {150, 450}, {80, 80});
    panel->achievementInfoButton = PageButton("AchievementInfoButton", root, {250, 450}, {80, 80});
    // The root is switched off once everything below it is built and wired. The sub-pages keep
    // their own state, so switching the root on again brings back the card but not the hidden
    // pages.
    root->SetActive(false);
    // The menu gets the screen in two forms: ProfileRootPanel is the group and profilePanel is the
    // object.
    menu.ProfileRootPanel = root->Get<engine::PanelGroup>();
    menu.profilePanel = root;
}

// The main menu's pop-up of new achievements: five slots, each an object with its icon.
void BuildNewAchievementPopUp(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    GameObject* popup = HiddenScreen("NewAchievementPopUpPanel", canvas);
    auto* panel = popup->Add<Jov::NewAchievementPopUpPanel>();
    panel->canvasGroup = popup->Get<engine::PanelGroup>();
    // achievementObjects[i] is the slot and achievements[i] is the icon inside it, so the two
    // lists must stay in step. The slots start switched off, so with three new achievements, for
    // instance, three slots are to be switched on and two stay hidden.
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = GameObject::Create(("Slot" + std::to_string(i)).c_str(), popup);
        slot->SetActive(false);
        panel->achievementObjects.emplace_back(slot);
        panel->achievements.emplace_back(Part<engine::Image>(slot, "Icon"));
    }
    panel->closeButton = PageButton("CloseButton", popup, {0, -300}, {300, 100});
    panel->exitButton = PageButton("ExitButton", popup, {400, 300}, {100, 100});
    popup->SetActive(false);
    // The main menu receives the group and the menu manager the object, so hiding the pop-up
    // completely involves both the group's state and the object's switch.
    mainMenu.newAchievementPopUpPanel = popup->Get<engine::PanelGroup>();
    menu.achievementPanel = popup;
}

// Unlike the profile root and the achievement pop-up, this page is not switched off at the end. It
// is hidden through its group alone, and that group is all the menu is given, so nothing has to
// switch the object on before it is faded in.
void BuildFriendsPage(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* page = HiddenScreen("FriendsRootPanel", canvas);
    auto* panel = page->Add<Jov::FriendsRootPanel>();
    panel->canvasGroup = page->Get<engine::PanelGroup>();
    panel->backButton = PageButton("BackButton", page, {-850, 450}, {150, 100});
    menu.FriendsPanel = page->Get<engine::PanelGroup>();
}

}  // namespace

// The three builders do not use one another's results. The order sets the order of the screens
// among the canvas's children.
void BuildProfilePages(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    BuildProfileRoot(menu, canvas);
    BuildNewAchievementPopUp(menu, mainMenu, canvas);
    BuildFriendsPage(menu, canvas);
}

// This is a separate step because the InfoPanel is not made by the builders above. It has to run
// once both the profile root and the InfoPanel are below the canvas; if either is not found, the
// links are left as they were and nothing is reported.
void ConnectProfileInfoPopup(GameObject* canvas) {
    // The argument true takes in objects that are switched off. It is needed here, because
    // BuildProfileRoot leaves the profile root switched off.
    auto* root = canvas->FindBelow<Jov::ProfileRootPanel>(true);
    auto* info = canvas->FindBelow<Jov::InfoPanel>(true);
    // Talents and achievements share one InfoPanel, so whatever one of them changes in it is seen
    // by the other as well.
    if (root && info) root->talentInfoPanel = root->achievementInfoPanel = info;
}

}  // namespace content
