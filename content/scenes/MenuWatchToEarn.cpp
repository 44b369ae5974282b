/*
 * Builds the watch-to-earn screen as a child of the main menu and stores pointers to its widgets
 * in the page component. The base holds a progress bar and a horizontal row, and the row holds a
 * single switched-off slot template. The bar's vectors are filled in slot order, so one index
 * names the same slot among the points, ticks, locks and arrows. The countdown, back button and
 * congratulations pop-up hang from the screen itself. The screen is linked to both menus before it
 * is switched off.
 */
#include "content/scenes/MenuWatchToEarn.h"

#include <memory>
#include <string>

#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/WatchEarnAnimation.h"
#include "liveops/WatchToEarnButton.h"
#include "liveops/WatchToEarnCongratulationsPanel.h"
#include "liveops/WatchToEarnPanel.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::Decoration;
using menu_widgets::Placed;
using menu_widgets::TextAt;

// The ladder's slots, as many as the backend's watch-to-earn placements.
constexpr int kSlots = 4;
// Distance between slot centres, shared by the progress bar and the row. Slots are 280 wide, so
// the row's gap is 300 - 280 = 20, and four slots take 4 * 280 + 3 * 20 = 1180 of the 1200 window.
// A new slot width also has to go into the 280 subtracted where the row is made.
constexpr float kSlotSpacing = 300;

// The pictures the slots and the pop-up show: the currencies, and the seed's rewards by name.
constexpr const char* kSpriteKeys[] = {"CM", "DM", "reward_cash_5000", "reward_diamond_5", "reward_cash_15000",
                                       "reward_diamond_15"};


engine::Image* ImageAt(const char* name, GameObject* parent, engine::Vector2 at, engine::Vector2 size) {
    return Placed(name, parent, at, size)->Add<engine::Image>();
}



// The slot template: its reward in the cash and the diamond look, and its watch button below.
Jov::WatchToEarnButton* BuildSlotTemplate(GameObject* parent) {
    GameObject* slot = Placed("WatchToEarnButton", parent, {}, {280, 460});
    auto* button = slot->Add<Jov::WatchToEarnButton>();
    // The cash and diamond backgrounds cover the same rectangle and both are built; no choice
    // between them is made here.
    button->backgroundImageCash = Decoration("BackgroundCash", slot, {}, {280, 460});
    button->backgroundImageDiamond = Decoration("BackgroundDiamond", slot, {}, {280, 460});
    button->itemImage = Decoration("ItemImage", slot, {0, 90}, {160, 160});
    button->prizeImage = Decoration("PrizeImage", slot, {-80, -40}, {50, 50});
    button->prizeText = TextAt("PrizeText", slot, {30, -40});
    button->filterImage = Decoration("Filter", slot, {}, {280, 460});
    button->tickImage = Decoration("Tick", slot, {0, 90}, {80, 80});
    GameObject* watch = Placed("WatchButton", slot, {0, -170}, {240, 90});
    // The button's own picture is what a touch meets. Offsets of the parts below count from this
    // button's centre, not the slot's.
    watch->Add<engine::Image>();
    button->watchButton = watch->Add<Jov::JovUIButton>();
    button->watchButtonBackgroundCash = Decoration("BackgroundCash", watch, {}, {240, 90});
    button->watchButtonBackgroundDiamond = Decoration("BackgroundDiamond", watch, {}, {240, 90});
    button->watchButtonBackgroundCollected = Decoration("BackgroundCollected", watch, {}, {240, 90});
    button->watchButtonVideoIcon = Decoration("VideoIcon", watch, {-80, 0}, {50, 50});
    // Shifted right to clear the video icon, which spans -105 to -55; the collected label is
    // centred instead.
    button->watchText = TextAt("WatchText", watch, {20, 0}, "Watch");
    button->collectedText = TextAt("CollectedText", watch, {0, 0}, "Collected");
    // The template stays switched off in the row, which takes no place for it.
    slot->SetActive(false);
    return button;
}

// Above the slots: one point per slot with its tick, lock and "next" arrow, and the lines between them.
void BuildProgressBar(Jov::WatchToEarnPanel& page, GameObject* parent) {
    GameObject* bar = Placed("ProgressBar", parent, {0, 300}, {1200, 120});
    for (int slot = 0; slot < kSlots; ++slot) {
        // Centres the points on the bar: with four slots the middle index is 1.5, so x is -450,
        // -150, 150 and 450. An integer division would make it 1 and shift everything right by
        // 150.
        const float x = (slot - (kSlots - 1) / 2.f) * kSlotSpacing;
        if (slot + 1 < kSlots) {
            const std::string line = "BarLine" + std::to_string(slot);
            // One line fewer than points, so barLines[i] joins slots i and i + 1. The first is
            // centred at -300 and 240 long, running from -420 to -180, which leaves 5 clear of the
            // 50-wide points at each end.
            page.barLines.emplace_back(Decoration(line.c_str(), bar, {x + kSlotSpacing / 2, 0}, {kSlotSpacing - 60, 10}));
        }
        const std::string n = std::to_string(slot);
        // These joined names are temporaries that die with the statement, so the pointer passed is
        // good only during the call.
        page.yellowPointImages.emplace_back(Decoration(("Point" + n).c_str(), bar, {x, 0}, {50, 50}));
        page.tickImages.emplace_back(Decoration(("PointTick" + n).c_str(), bar, {x, 0}, {40, 40}));
        page.lockImages.emplace_back(Decoration(("Lock" + n).c_str(), bar, {x, 0}, {50, 50}));
        page.greenArrowImages.emplace_back(Decoration(("Arrow" + n).c_str(), bar, {x, 60}, {40, 40}));
    }
}

// HiddenScreen stretches the pop-up over the whole screen it is nested in. The page gets only the
// panel group; the reward picture, count and close button belong to the pop-up's own component.
void BuildCongratulations(Jov::WatchToEarnPanel& page, GameObject* screen) {
    GameObject* popup = HiddenScreen("WatchToEarnCongratulationsPanel", screen);
    auto* congratulations = popup->Add<Jov::WatchToEarnCongratulationsPanel>();
    congratulations->canvasGroup = popup->Get<engine::PanelGroup>();
    ImageAt("Background", popup, {}, {900, 600});
    TextAt("TitleText", popup, {0, 220}, "Congratulations!");
    congratulations->rewardImage = Decoration("RewardImage", popup, {0, 60}, {200, 200});
    congratulations->rewardCountText = TextAt("RewardCountText", popup, {0, -100});
    congratulations->closeButton = menu_widgets::PageButton("CloseCongratulations", popup, {0, -220}, {300, 100});
    page.congratulationsPanel = congratulations->canvasGroup;
}

// A hand slides onto the main menu's watch-to-earn button from its right now and then, and the button pulses.
void BuildHint(Jov::MainMenuPanel& mainMenu) {
    // Without the button there is nothing to hang the hint on, and the screen is complete without
    // it.
    if (!mainMenu.watchEarnButton) return;
    GameObject& button = mainMenu.watchEarnButton->gameObject();
    auto* hint = button.Add<Jov::WatchEarnAnimation>();
    hint->watchEarnImage = button.Get<engine::Image>();
    // A child of the button, so the offset counts from the button's centre. Its x is the
    // animation's own rest constant, which keeps the built position and that constant in step.
    hint->cursorImage = Decoration("Cursor", &button, {Jov::WatchEarnAnimation::kCursorRestX, -20}, {60, 60});
    hint->restartTime = 4;
    hint->endValue = 40;
    hint->duration = 0.5f;
    hint->scaleValue = 1.1f;
    hint->scaleDuration = 0.15f;
}

}  // namespace

void BuildWatchToEarn(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu) {
    menu_widgets::RegisterSprites(kSpriteKeys);
    GameObject* screen = HiddenScreen("WatchToEarnPanel", &mainMenu.gameObject());
    // The screen covers the main menu: a press meets it, not the menu's buttons under it.
    ImageAt("Background", screen, {}, {1920, 1080});
    auto* page = screen->Add<Jov::WatchToEarnPanel>();
    page->canvasGroup = screen->Get<engine::PanelGroup>();

    GameObject* base = menu_widgets::OpeningBase(screen, {1400, 800});
    page->basePanel = base;
    BuildProgressBar(*page, base);
    GameObject* slots = menu_widgets::ListContent("WatchToEarnButtons", base, {0, -80}, {1200, 480},
                                                  engine::LayoutGroup::Kind::Horizontal, kSlotSpacing - 280);
    // This is the list's content, not its window, so slots parented here scroll and widen the
    // content.
    page->watchToEarnButtonParent = &slots->transform();
    page->watchToEarnButton = BuildSlotTemplate(slots);

    GameObject* count = Placed("CountPanel", screen, {0, 430}, {400, 80});
    page->countdownText = TextAt("CountdownText", count, {});
    count->SetActive(false);
    page->countPanel = count;
    page->backButton = menu_widgets::PageButton<Jov::JovUIButton>("BackButton", screen, {-850, 450}, {150, 100});
    BuildCongratulations(*page, screen);

    // Two handles on one screen: the main menu gets the panel group, the menu manager the object
    // itself.
    mainMenu.watchToEarnPanel = page->canvasGroup;
    menu.watchToEarnPanel = screen;
    // The main menu's watch-to-earn button switches it on for each visit.
    screen->SetActive(false);
    // The hint sits on the main menu's button, outside the screen, so the switch-off above does
    // not touch it.
    BuildHint(mainMenu);
}

}  // namespace content
