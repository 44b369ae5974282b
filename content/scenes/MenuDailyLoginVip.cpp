/*
 * Builds the daily-login calendar with its congratulations pop-up and the VIP screen with its fill
 * page, and puts their entry points on the main menu. Each builder creates objects under the given
 * canvas or screen and stores them in the fields of the page component, which is how the page
 * reaches its widgets later. The menu manager receives each finished screen as an object and as
 * its panel group, and the screens are left switched off. The main menu's daily-login button must
 * exist beforehand to get its icon. The VIP page's link to the info pop-up is made by a separate
 * call, once both are under the canvas.
 */
#include "content/scenes/MenuDailyLoginVip.h"

#include <string>

#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/resources/BuiltIn.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "liveops/DailyLoginAnimation.h"
#include "liveops/DailyLoginCongratulationsPanel.h"
#include "liveops/DailyLoginPanel.h"
#include "liveops/DailyLoginRewardItem.h"
#include "liveops/VipFillPanel.h"
#include "liveops/VipPrizeItem.h"
#include "liveops/VipRootPanel.h"
#include "platform/uieffects/UIShiny.h"
#include "ui/framework/InfoPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::Decoration;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using menu_widgets::TextAt;

// The spacing leaves 20 units between cells. Seven cells centred on zero run from -780 to 780, so
// their outer edges are at -900 and 900, inside the 1820-wide row.
constexpr float kCellWidth = 240;
constexpr float kCellSpacing = 260;
// The locked prize lines' grey, until their level is reached.
constexpr engine::Color kLockedText{0.6f, 0.6f, 0.6f, 1};

// The pictures the calendar, its pop-up and the VIP page show: the currencies with their backgrounds, the
// item prizes' background and the seed's prize truck.
constexpr const char* kSpriteKeys[] = {"daily_login_CM",
                                       "daily_login_DM",
                                       "daily_login_TC",
                                       "daily_login_CM_background",
                                       "daily_login_DM_background",
                                       "daily_login_TC_background",
                                       "truck_kenworth_t680_001"};

// A full-screen picture under the rest of a screen, so that a press meets the screen and not what lies below.
void Cover(GameObject* screen, engine::Vector2 at = {}, engine::Vector2 size = {1920, 1080}) {
    // The image stays a press target, unlike the decorations. Callers add it before the other
    // children so that it lies beneath them.
    Placed("Background", screen, at, size)->Add<engine::Image>();
}

// A group inside a screen that starts shown, as the editor leaves a screen's own page.
engine::PanelGroup* ShownPart(const char* name, GameObject* parent) {
    // The group keeps the state it is created with; nothing here lowers its opacity or stops its
    // input.
    GameObject* part = Placed(name, parent, {}, {1920, 1080});
    return part->Add<engine::PanelGroup>();
}

// The cell template: the day, the prize's picture over its background, its count and name, the claimed
// overlay and the claim button with its highlight as its first child.
Jov::DailyLoginRewardItem* BuildCell(GameObject* row) {
    // Placed three spacings left of the centre, at -780, because this cell also serves as the
    // week's first day.
    GameObject* cell = Placed("DailyLoginRewardItem", row, {-3 * kCellSpacing, 0}, {kCellWidth, 380});
    auto* item = cell->Add<Jov::DailyLoginRewardItem>();
    item->itemBackground = Decoration("ItemBackground", cell, {0, 30}, {kCellWidth, 280});
    item->dayText = TextAt("DayText", cell, {0, 160});
    // The size comes from the item's own constant, so the scene and the item's code agree on it.
    item->itemImage = Decoration("ItemImage", cell, {0, 40}, {Jov::DailyLoginRewardItem::kPrizeImageSize,
                                                              Jov::DailyLoginRewardItem::kPrizeImageSize});
    item->itemCount = TextAt("ItemCount", cell, {0, -60});
    item->itemName = TextAt("ItemName", cell, {0, -100});
    // Created after the picture and the texts, so that it lies over them. It spans -110 to 170 in
    // height, while the claim button spans -190 to -130 and stays uncovered.
    item->boughtFilter = &Decoration("BoughtFilter", cell, {0, 30}, {kCellWidth, 280})->gameObject();
    item->boughtFilter->SetActive(false);
    item->claimButton = PageButton("ClaimButton", cell, {0, -160}, {200, 60});
    // The highlight has to be created before the claim label: that makes it the first child and
    // keeps the text above it.
    GameObject* highlight = &Decoration("ClaimHighlight", &item->claimButton->gameObject(), {}, {200, 60})->gameObject();
    highlight->Add<platform::uieffects::UIShiny>();
    highlight->SetActive(false);
    TextAt("ClaimText", &item->claimButton->gameObject(), {}, "Claim");
    // A cell starts unclaimable, and so does each copy made from it; the button takes no press
    // until it is enabled.
    item->claimButton->setInteractable(false);
    return item;
}

// Fills the page's week toggles, its list of day cells and the big reward. There is one row of
// cells for all the weeks, so choosing a week has to refill the same cells.
void BuildCalendar(Jov::DailyLoginPanel& page, GameObject* base) {
    GameObject* weeks = Placed("Weeks", base, {0, 380}, {1200, 80});
    auto* group = weeks->Add<engine::ToggleGroup>();
    // The table holds the addresses of the page's fields, so the loop assigns the fields
    // themselves. Its order is the week order, and it needs an entry for each of kWeeks.
    engine::Ref<engine::Toggle>* toggles[] = {&page.week1Button, &page.week2Button, &page.week3Button, &page.week4Button};
    for (int week = 0; week < Jov::DailyLoginPanel::kWeeks; ++week) {
        const std::string name = "Week" + std::to_string(week + 1) + "Toggle";
        // The centres are -450, -150, 150 and 450, which leaves 40 units between toggles 260 wide.
        GameObject* object = Placed(name.c_str(), weeks, {-450.f + 300.f * week, 0}, {260, 80});
        object->Add<engine::Image>();
        TextAt("Label", object, {}, "Week " + std::to_string(week + 1));
        auto* toggle = object->Add<engine::Toggle>();
        // Sharing one group makes the weeks exclusive: switching one on switches the others off.
        toggle->setGroup(group);
        *toggles[week] = toggle;
    }
    GameObject* row = Placed("Days", base, {0, 40}, {1820, 400});
    Jov::DailyLoginRewardItem* first = BuildCell(row);
    // The list is in day order, so index 0 is the leftmost cell. The original cell goes in as well
    // as its copies.
    page.dailyLoginRewardItemList.emplace_back(first);
    for (int day = 1; day < Jov::DailyLoginPanel::kDaysPerWeek; ++day) {
        // The first cell must be complete by now, since the copies take over its children and
        // their hidden or disabled state.
        GameObject* copy = engine::BuiltIn::Instantiate(&first->gameObject(), row);
        // Without its own offset a copy would sit on the first cell. Day index 1 lands at -520,
        // index 3 at 0 and index 6 at 780.
        copy->Get<engine::RectTransform>()->setAnchorOffset({(day - 3) * kCellSpacing, 0});
        page.dailyLoginRewardItemList.emplace_back(copy->Get<Jov::DailyLoginRewardItem>());
    }
    // The label is fixed text, four weeks of seven days; a calendar of another length needs it
    // changed by hand.
    TextAt("BigRewardLabel", base, {-200, -330}, "Day 28");
    page.bigRewardImage = Decoration("BigRewardImage", base, {0, -330}, {160, 160});
}

// The pop-up hangs on the screen beside the base and is built after it, so it covers the calendar
// and the back button. Its day, picture, count and name start unfilled, and the page keeps only
// its group.
void BuildCongratulations(Jov::DailyLoginPanel& page, GameObject* screen) {
    GameObject* popup = HiddenScreen("DailyLoginCongratulationsPanel", screen);
    auto* congratulations = popup->Add<Jov::DailyLoginCongratulationsPanel>();
    congratulations->canvasGroup = popup->Get<engine::PanelGroup>();
    Cover(popup);
    TextAt("TitleText", popup, {0, 260}, "Congratulations!");
    congratulations->dayText = TextAt("DayText", popup, {0, 190});
    congratulations->itemBackground = Decoration("ItemBackground", popup, {0, 40}, {300, 240});
    congratulations->itemImage = Decoration("ItemImage", popup, {0, 40}, {220, 220});
    congratulations->itemCount = TextAt("ItemCount", popup, {0, -110});
    congratulations->itemName = TextAt("ItemName", popup, {0, -160});
    congratulations->closeButton = PageButton<Jov::JovUIButton>("CloseCongratulations", popup, {0, -280}, {300, 100});
    page.congratulationsPanel = congratulations->canvasGroup;
}

void BuildDailyLogin(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("DailyLoginPanel", canvas);
    Cover(screen);
    auto* page = screen->Add<Jov::DailyLoginPanel>();
    page->canvasGroup = screen->Get<engine::PanelGroup>();
    GameObject* base = menu_widgets::OpeningBase(screen, {1920, 1080});
    page->basePanel = base;
    BuildCalendar(*page, base);
    page->backButton = PageButton<Jov::JovUIButton>("BackButton", screen, {-850, 450}, {150, 100});
    BuildCongratulations(*page, screen);
    // Two menu fields differ only in the case of their first letter: the lower-case one holds the
    // screen object, the other its panel group. The object is switched off below, so showing the
    // group alone would not bring the screen up.
    menu.dailyLoginPanel = screen;
    menu.DailyLoginPanel = page->canvasGroup;
    screen->SetActive(false);
}

// The daily-login button's icon rocks now and then.
void BuildDailyLoginIcon(Jov::MainMenuPanel& mainMenu) {
    // Without the button there is nothing to hang the icon on, and the main menu simply goes
    // without it.
    if (!mainMenu.dailyLoginButton) return;
    GameObject& button = mainMenu.dailyLoginButton->gameObject();
    auto* swing = button.Add<Jov::DailyLoginAnimation>();
    swing->dailyLoginImage = Decoration("DailyLoginIcon", &button, {-60, 0}, {70, 70});
    swing->dailyLoginImage->gameObject().Add<platform::uieffects::UIShiny>();
    swing->restartTime = 3;
    swing->duration = 0.15f;
    swing->rotateValue = 15;
}

// Builds the template for one prize in its locked look: grey text, lock shown, tick hidden. Lock
// and tick share one spot, so only one of them should be shown at a time. The template itself
// stays switched off in the list.
Jov::VipPrizeItem* BuildPrizeLine(GameObject* list) {
    GameObject* line = Placed("VipPrizeItem", list, {}, {800, 60});
    auto* item = line->Add<Jov::VipPrizeItem>();
    item->explanationText = TextAt("ExplanationText", line, {-60, 0});
    item->explanationText->setColor(kLockedText);
    item->lockedImage = Decoration("LockedImage", line, {360, 0}, {50, 50});
    item->tickImage = Decoration("TickImage", line, {360, 0}, {50, 50});
    item->tickImage->gameObject().Add<platform::uieffects::UIShiny>();
    item->tickImage->gameObject().SetActive(false);
    line->SetActive(false);
    return item;
}

// The page, under the top bar: the level, the bar with what the rest costs, the level's prizes between the
// arrows, and the fill, info and back buttons.
engine::PanelGroup* BuildVipPage(Jov::VipRootPanel& root, GameObject* screen) {
    engine::PanelGroup* group = ShownPart("VipBasePanel", screen);
    GameObject* page = &group->gameObject();
    TextAt("VipLevelLabel", page, {-600, 330}, "VIP level");
    root.currentVipLevelText = TextAt("CurrentVipLevelText", page, {-450, 330});
    GameObject* field = Placed("VipBarField", page, {0, 250}, {800, 60});
    root.vipBarField = field->Add<engine::Image>();
    // The bar's frame is only for show, so it must not catch presses as a plain image would.
    root.vipBarField->setRaycastTarget(false);
    root.fillImage = Decoration("FillImage", field, {}, {800, 60});
    root.fillText = TextAt("FillText", field, {});
    // Takes the same place as the bar, so it starts hidden and is meant to replace the bar, not
    // join it.
    root.maxVipText = TextAt("MaxVipText", page, {0, 250}, "You have reached the top VIP level");
    root.maxVipText->gameObject().SetActive(false);
    root.vipExplanationText = Placed("VipExplanationText", page, {0, 180}, {900, 50})->Add<engine::RichText>();
    root.vipLevelBonusText = TextAt("VipLevelBonusText", page, {0, 100});
    // The notice and the prize list share one area. The list shows nothing at first, because its
    // only child is the inactive template.
    GameObject* noPrize = Placed("VipNoPrize", page, {0, -80}, {800, 300});
    TextAt("NoPrizeText", noPrize, {}, "Reach VIP 1 to collect VIP rewards");
    root.vipNoPrize = noPrize;
    GameObject* list = menu_widgets::ListContent("VipPrizeContent", page, {0, -80}, {800, 300},
                                                 engine::LayoutGroup::Kind::Vertical, 10);
    root.vipPrizeContentParent = list->Get<engine::RectTransform>();
    root.vipPrizeItem = BuildPrizeLine(list);
    root.leftButton = PageButton<Jov::JovUIButton>("LeftButton", page, {-600, -80}, {120, 200});
    root.rightButton = PageButton<Jov::JovUIButton>("RightButton", page, {600, -80}, {120, 200});
    root.fillButton = PageButton<Jov::JovUIButton>("FillButton", page, {0, -380}, {300, 100});
    TextAt("FillLabel", &root.fillButton->gameObject(), {}, "Fill");
    root.infoButton = PageButton<Jov::JovUIButton>("InfoButton", page, {800, 330}, {100, 100});
    root.backButton = PageButton<Jov::JovUIButton>("BackButton", page, {-850, 330}, {150, 100});
    return group;
}

// The fill page starts hidden and is built after the base page, so it lies above it. It has no
// background of its own and relies on the VIP screen's cover.
engine::PanelGroup* BuildVipFill(GameObject* screen) {
    GameObject* object = HiddenScreen("VipFillPanel", screen);
    auto* fill = object->Add<Jov::VipFillPanel>();
    fill->canvasGroup = object->Get<engine::PanelGroup>();
    TextAt("FillTitle", object, {0, 300}, "Fill your VIP bar");
    GameObject* bar = Placed("FillBar", object, {0, 150}, {800, 60});
    bar->Add<engine::Image>()->setRaycastTarget(false);
    fill->fillImage = Decoration("FillImage", bar, {}, {800, 60});
    fill->fillImage->gameObject().Add<platform::uieffects::UIShiny>();
    TextAt("AmountLabel", object, {-120, 40}, "Diamonds:");
    fill->amountText = TextAt("AmountText", object, {80, 40});
    fill->decreaseButton = PageButton<Jov::JovUIButton>("DecreaseButton", object, {-250, -120}, {150, 100});
    fill->increaseButton = PageButton<Jov::JovUIButton>("IncreaseButton", object, {250, -120}, {150, 100});
    fill->fillButton = PageButton<Jov::JovUIButton>("FillButton", object, {0, -300}, {300, 100});
    TextAt("FillLabel", &fill->fillButton->gameObject(), {}, "Fill");
    fill->backButton = PageButton<Jov::JovUIButton>("BackButton", object, {-850, 330}, {150, 100});
    return fill->canvasGroup.get();
}

// The cover is 960 high and centred at -60, so it reaches from -540 to 420 and leaves the top 120
// units of a 1080-high canvas open. The page's back button, with its top edge at 380, fits below
// that line.
void BuildVip(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("VipPanel", canvas);
    // The top bar with its balances stays in sight above the screen.
    Cover(screen, {0, -60}, {1920, 960});
    auto* root = screen->Add<Jov::VipRootPanel>();
    root->canvasGroup = screen->Get<engine::PanelGroup>();
    root->basePanel = BuildVipPage(*root, screen);
    root->vipFillPanel = BuildVipFill(screen);
    // As with the calendar, the capitalised field takes the group and the lower-case one the
    // object.
    menu.VipPanel = root->canvasGroup;
    menu.vipPanel = screen;
    screen->SetActive(false);
}

// The main menu's VIP button, at the left edge below the truck card's bars.
void BuildVipButton(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu) {
    // The button goes under the menu's main parent when there is one, otherwise directly on the
    // main menu panel.
    GameObject* parent = menu.mainParent ? menu.mainParent.get() : &mainMenu.gameObject();
    engine::Button* button = PageButton("VipButton", parent, {-850, -100}, {200, 90});
    TextAt("VipLabel", &button->gameObject(), {}, "VIP");
    button->onClick.AddPersistentListener({&menu, &Jov::UIManagerMenu::OpenVipPanel});
}

}  // namespace

void BuildDailyLoginAndVip(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    menu_widgets::RegisterSprites(kSpriteKeys);
    BuildDailyLogin(menu, canvas);
    BuildDailyLoginIcon(mainMenu);
    BuildVip(menu, canvas);
    BuildVipButton(menu, mainMenu);
}

// Call this after the VIP screen and the info pop-up have both been built; if either is not found,
// the link is silently left unset. The VIP screen is already switched off by then, so the search
// has to reach inactive objects too.
void ConnectVipInfoPopup(GameObject* canvas) {
    auto* root = canvas->FindBelow<Jov::VipRootPanel>(true);
    auto* info = canvas->FindBelow<Jov::InfoPanel>(true);
    if (root && info) root->infoPanel = info;
}

}  // namespace content
