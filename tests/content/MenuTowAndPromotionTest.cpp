/*
 * Tests the desktop promotion and the tow offer on a bare canvas, without the rest of the menu.
 * The fixture builds both, looks up their components, and hooks the events they raise into a list
 * and a counter. Tests tap buttons through the event system and then compare those records, the
 * opened links and the panels' opacity. The attention loop is instead followed through the alpha
 * of its two images as time is stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/MenuTowAndPromotion.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/SteamAnimation.h"
#include "ui/menu/SteamDirectPanel.h"
#include "ui/menu/TowTravelMenuPopupPanel.h"

namespace menu_tow_promotion_test {

namespace Events = Jov::Events;
using engine::EventSystem;

// The menu's tow offer and desktop promotion on a canvas of their own, both shown.
class MenuTowAndPromotionTest : public testing_support::EngineTest {
protected:
    MenuTowAndPromotionTest() {
        LoadScene("MenuPopups", [](engine::Scene& scene) {
            engine::GameObject* canvas = scene.CreateRoot("MenuCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            content::BuildMenuTowAndPromotion(canvas, nullptr);
        });
        Step(2);
        tow = engine::World::FindFirst<Jov::TowTravelMenuPopupPanel>();
        promotion = engine::World::FindFirst<Jov::SteamDirectPanel>();
        animation = engine::World::FindFirst<Jov::SteamAnimation>();
        // Linked to the panel's own object, so the lookups above have to come first. Keeping the
        // values in order shows both how often the event came and what it asked for.
        hooks.AddLinked(&promotion->gameObject(), Events::UIMenu::ShowSteamDirectPanel,
                        [this](bool show) { promotionAsked.push_back(show); });
        hooks.AddLinked(&tow->gameObject(), Events::UIGamePlay::TowMenuVideo, [this] { ++towVideos; });
    }
    // The callbacks capture this, so they are removed while the list and the counter they write to
    // still exist.
    ~MenuTowAndPromotionTest() override { hooks.RemoveAll(); }

    static engine::PanelGroup* GroupOf(engine::Component* panel) { return panel->gameObject().Get<engine::PanelGroup>(); }
    // True when the press landed on the button's own object; an unset button, or something else
    // taking the press, gives false. It says nothing about what the press then did, so tests check
    // that separately.
    static bool Tap(const engine::Ref<engine::Button>& button) {
        return button && EventSystem::Test::Tap(button->gameObject()).pressed.get() == &button->gameObject();
    }
    float SteamAlpha() const { return animation->steamImage->color().a; }
    float BadgeAlpha() const { return animation->playOnPCImage->color().a; }

    Jov::TowTravelMenuPopupPanel* tow = nullptr;
    Jov::SteamDirectPanel* promotion = nullptr;
    Jov::SteamAnimation* animation = nullptr;
    Jov::EventHooks hooks;
    std::vector<bool> promotionAsked;
    int towVideos = 0;
};

TEST_F(MenuTowAndPromotionTest, ThePromotionOpensOnlyAWebStorePageAndClosesThroughTheMainMenu) {
    Jov::PanelActivator::ActivePanel(GroupOf(promotion));
    ASSERT_TRUE(Tap(promotion->continueButton));
    EXPECT_EQ(engine::App::Test::OpenedUrls(), (std::vector<std::string>{promotion->storeLink}));
    EXPECT_TRUE(promotion->storeLink.starts_with("https://"));

    for (const char* link : {"file:///data/game.apk", "intent://store#Intent;end", "javascript:alert(1)", ""}) {
        // Changes the link on the live panel, so the same button handles them all. The taps still
        // land, but the list of opened links must stay at the one from the first tap.
        promotion->storeLink = link;
        ASSERT_TRUE(Tap(promotion->continueButton));
    }
    EXPECT_EQ(engine::App::Test::OpenedUrls().size(), 1u);

    ASSERT_TRUE(Tap(promotion->closeButton));
    // A single false also shows that none of the continue taps raised this event.
    EXPECT_EQ(promotionAsked, (std::vector<bool>{false}));
}

TEST_F(MenuTowAndPromotionTest, WithoutAPauseTheAttentionLoopCyclesEveryNineteenSeconds) {
    // Takes out the pause between cycles, so that a cycle lasts exactly kCycleSeconds and the
    // readings below can be placed by simple sums.
    animation->restartTime = 0;
    animation->StartSteamAnimation();
    StepSeconds(0.5);
    // Taken 0.5 s in, while the artwork is part of the way from 1 down to 0.5. It is the reference
    // for the later cycles.
    const float dimming = SteamAlpha();
    EXPECT_LT(dimming, 1);
    EXPECT_GT(dimming, 0.5f);
    StepSeconds(9);
    EXPECT_FLOAT_EQ(SteamAlpha(), 0.5f);
    EXPECT_FLOAT_EQ(BadgeAlpha(), 1);
    StepSeconds(9);  // 18.5 s: the badge has gone, the artwork comes back
    EXPECT_FLOAT_EQ(BadgeAlpha(), 0);
    EXPECT_GT(SteamAlpha(), 0.5f);
    // 19.5 s is 19 + 0.5 and 38.5 s is 2 * 19 + 0.5, the same point of the cycle as the reference.
    // A drift in the cycle length would show as a different alpha.
    for (int cycle = 1; cycle <= 2; ++cycle) {
        StepSeconds(cycle == 1 ? 1 : Jov::SteamAnimation::kCycleSeconds);  // 19.5 s, then 38.5 s
        EXPECT_NEAR(SteamAlpha(), dimming, 0.02f) << "cycle " << cycle;
    }
}

TEST_F(MenuTowAndPromotionTest, TheMenuTowOffersOnlyTheVideo) {
    engine::PanelGroup* group = GroupOf(tow);
    Jov::PanelActivator::ActivePanel(group);
    ASSERT_TRUE(Tap(tow->watchButton));
    EXPECT_EQ(towVideos, 1);

    Events::UIMenu::ShowMyTrucksTowPopUpPanel.Call();
    ASSERT_TRUE(Tap(tow->payButton));
    // Asking for the popup while it is already open must not leave a second listener on the
    // button. The tap itself leaves the panel fully shown.
    EXPECT_EQ(tow->payButton->onClick.ListenerCount(), 1u);
    EXPECT_EQ(group->opacity(), 1);

    // The tow event is what closes the popup: within 0.5 s it has faded out and no longer takes
    // input.
    Events::PlayFab::OnMenuTow.Call();
    StepSeconds(0.5);
    EXPECT_EQ(group->opacity(), 0);
    EXPECT_FALSE(group->interactable());
}

}  // namespace menu_tow_promotion_test
