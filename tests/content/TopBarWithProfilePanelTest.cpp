/*
 * Checks the menu's top bar: level, experience, balances, name, fade-in and buttons. The fixture
 * puts the managers and empty player data in place, loads the menu scene and brings the bar in, so
 * each test starts with a visible bar. Tests then change the backend's cached data and refresh the
 * bar, either by calling UpdateTopBar or by raising the currency event. A test that taps several
 * buttons brings the bar in again between taps that lead away from the main menu.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "liveops/AnalyticController.h"
#include "support/TrackedEvents.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "content/scenes/MenuScene.h"
#include "engine/World.h"
#include "content/support/ExperienceRules.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/menu/UIManagerMenu.h"
#include "ui/menu/TopBarWithProfilePanel.h"

namespace top_bar_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::TopBarWithProfilePanel;
using testing_support::Tap;

// {MinValue, MaxValue, Experince} in list order.
using Rules = std::vector<std::tuple<int, int, int>>;

// The top bar of the menu scene as built, brought in as the main menu brings it, over the backend client's
// caches.
class TopBarTest : public testing_support::EngineTest {
protected:
    TopBarTest() {
        engine::GameObject* root = NewObject("Root");
        // The managers sit on this object, so it has to survive the LoadScene below; otherwise
        // backend and analytics would point at destroyed components.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        analytics = root->Add<Jov::AnalyticController>();
        testing_support::TrackingAnalytics();
        backend->pfProfile.profileStatistics = std::make_shared<M::ProfileStatistics>();
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        bar = Jov::UIManagerMenu::Instance->topBarWithProfile.get();
        BringIn();
    }

    // The way back to the main menu brings the bar in again.
    void BringIn() {
        bar->ShowTopBar();
        // ShowTopBar only starts a fade that begins a frame later. Half a second lets it finish,
        // so taps and opacity checks meet a fully shown bar.
        StepSeconds(0.5);
    }

    // Changes only the cached data. The bar does not follow by itself, so callers run UpdateTopBar
    // afterwards.
    void Seed(const Rules& rules, int experience) {
        backend->pfContent.experienceRule = testing_support::ExperienceRules(rules);
        backend->pfProfile.profileStatistics->Experience = experience;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::AnalyticController* analytics = nullptr;
    TopBarWithProfilePanel* bar = nullptr;
};

TEST_F(TopBarTest, TheLevelBarAndExperienceFollowTheCumulativeLevelWalk) {
    struct Row {
        const char* what;
        Rules rules;
        int experience;
        std::string level;
        float fill;
        std::string experienceText;
    };
    // At 100 per level, level 1 takes 100 and level 2 takes 200. An experience of 250 leaves 150
    // of 200, a fill of 0.75; 300 uses up both steps and starts level 3 at 0. Where the rules end
    // at level 3, 12,500 runs past them and stays there with a full bar.
    const Row rows[] = {
        {"150 of level 2's 200", {{0, 50, 100}}, 250, "2", 0.75f, "250 XP"},
        {"the cumulative step of level 2 gives level 3 at 0", {{0, 50, 100}}, 300, "3", 0.f, "300 XP"},
        {"nothing yet is level 1, empty", {{0, 50, 100}}, 0, "1", 0.f, "0 XP"},
        {"beyond every covered level: the last one, full", {{0, 3, 100}}, 12500, "3", 1.f, "12,500 XP"},
        {"no rules: level 0, empty", {}, 500, "0", 0.f, "500 XP"},
        {"a level that costs nothing shows an empty bar", {{0, 5, 0}}, 40, "5", 0.f, "40 XP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Seed(row.rules, row.experience);
        bar->UpdateTopBar();
        EXPECT_EQ(bar->profileLevelText->text(), row.level);
        EXPECT_FLOAT_EQ(bar->profileLevelBar->fill(), row.fill);
        EXPECT_EQ(bar->profileTotalExpText->text(), row.experienceText);
        // The static calculation has to agree with the level the bar shows.
        EXPECT_EQ(std::to_string(TopBarWithProfilePanel::ExpLevelCalculate(row.experience).level), row.level);
    }
}

TEST_F(TopBarTest, ABalanceChangeRefreshesTheGroupedBalancesAndTheNameShowsAsWritten) {
    // The name contains a colour tag. Read as markup, the tag would vanish and only Ann would be
    // shown, so the whole string is expected.
    backend->pfAuthentication.DisplayName = "<color=#FF0000>Ann</color>";
    backend->pfInventory.virtualCurrency->CashCount = 12500;
    backend->pfInventory.virtualCurrency->DiamondCount = 0;
    // No UpdateTopBar here: the event alone has to refresh the balances.
    Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call();
    EXPECT_EQ(bar->cashCountText->text(), "12,500");
    EXPECT_EQ(bar->diamondCountText->text(), "0");
    EXPECT_EQ(bar->displayNameText->ShownText(), "<color=#FF0000>Ann</color>");

    bar->gameObject().SetActive(false);
    backend->pfInventory.virtualCurrency->CashCount = 7;
    Jov::Events::PlayFab::OnVirtualCurrencyChanged.Call();
    EXPECT_EQ(bar->cashCountText->text(), "12,500") << "a disabled bar no longer listens";
}

TEST_F(TopBarTest, ShowingAVisibleBarDoesNothingAndAHiddenOneFadesInAFrameLater) {
    // Showing a visible bar must not restart the fade. If it did, the opacity after a tenth of a
    // second would still be below 1.
    bar->ShowTopBar();
    StepSeconds(0.1);
    EXPECT_EQ(bar->canvasG->opacity(), 1.f);

    bar->DisableBar();
    EXPECT_EQ(bar->canvasG->opacity(), 0.f);
    EXPECT_FALSE(bar->canvasG->blocksInput());
    bar->ShowTopBar();
    EXPECT_EQ(bar->canvasG->opacity(), 0.f) << "nothing before the next frame";
    Step(2);
    // Input is taken as soon as the fade starts, while the bar is still partly transparent.
    EXPECT_TRUE(bar->canvasG->blocksInput());
    EXPECT_LT(bar->canvasG->opacity(), 1.f);
    StepSeconds(0.5);
    EXPECT_EQ(bar->canvasG->opacity(), 1.f);
}

TEST_F(TopBarTest, TheButtonsSendTheirNamesTheFriendsButtonNothingAndTheShopWelcomeStaysAtOne) {
    // The menu scene has no shop screen yet, and a shop button with none to open leaves the menu alone.
    Jov::UIManagerMenu::Instance->shopPanelNew = NewObject("ShopPanel");
    // Clears any stored value, so the 1 read later can only come from the tap; a missing key reads
    // as 0.
    engine::Prefs::Remove(TopBarWithProfilePanel::kShopWelcomeKey);
    bar->UpdateTopBar();
    bar->UpdateTopBar();  // a second refresh binds anew rather than twice
    // This tap succeeds but adds no entry to the clicks compared below. The mail button can be
    // tapped straight after it, without bringing the bar in again.
    ASSERT_TRUE(Tap(bar->friendsButton));
    ASSERT_TRUE(Tap(bar->mailButton));
    BringIn();
    ASSERT_TRUE(Tap(bar->settingsButton));
    // The settings button reports itself as topbarProfile. Each name appears once although the bar
    // was refreshed twice, so the handlers were not doubled. The list is read before the shop is
    // tapped.
    EXPECT_EQ(testing_support::ButtonClicks(), (std::vector<std::string>{"topbarMail", "topbarProfile"}));
    BringIn();
    ASSERT_TRUE(Tap(bar->shopButton));
    EXPECT_EQ(engine::Prefs::GetInt(TopBarWithProfilePanel::kShopWelcomeKey, 0), 1);
    BringIn();
    // The second visit leaves the stored value at 1: the tap sets it and does not count visits.
    ASSERT_TRUE(Tap(bar->shopButton));
    EXPECT_EQ(engine::Prefs::GetInt(TopBarWithProfilePanel::kShopWelcomeKey, 0), 1);
}

}  // namespace top_bar_test
