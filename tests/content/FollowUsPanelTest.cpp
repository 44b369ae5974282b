/*
 * Drives the follow-us pop-up through its whole cycle: rows filled from rules and profile, a
 * follow that opens a link, the description page, and the way back. The fixture creates empty
 * rule, follow and currency containers before loading the scene. Each test then adds its entries
 * and calls Open, so data must be in place before the show event. Taps are judged by the events
 * FollowHeard records, the addresses the engine reports as opened, and the opacity of the two
 * pages after their fades. The last tests cover the main menu's follow-us button and its shake
 * animation.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "content/scenes/MenuMailFollowUs.h"
#include "content/scenes/MenuWidgets.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/FollowUsButtonAnimation.h"
#include "ui/menu/FollowUsDescriptionPanel.h"
#include "ui/menu/FollowUsPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/SocialMediaFollowSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace follow_us_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::PanelGroup;
using testing_support::Tap;

// The follow-us events, in order: "show(true)", "show(false)", "follow(2)".
class FollowHeard : public engine::Component {
public:
    // Each subscription is matched in OnDisabled by a removal with the same object and method, so
    // a disabled recorder hears nothing and enabling it again does not double the entries.
    void OnEnabled() override {
        Jov::Events::UIMenu::ShowFollowUsPanel += {this, &FollowHeard::OnShow};
        Jov::Events::UIMenu::SocialMediaFollow += {this, &FollowHeard::OnFollow};
    }
    void OnDisabled() override {
        Jov::Events::UIMenu::ShowFollowUsPanel -= {this, &FollowHeard::OnShow};
        Jov::Events::UIMenu::SocialMediaFollow -= {this, &FollowHeard::OnFollow};
    }
    std::vector<std::string> calls;

private:
    void OnShow(bool state) { calls.push_back(state ? "show(true)" : "show(false)"); }
    // Writes the account type as its number, so the Twitter follow in the tests below reads
    // "follow(3)".
    void OnFollow(M::SocialMediaType type) { calls.push_back("follow(" + std::to_string(static_cast<int>(type)) + ")"); }
};

// The follow-us pop-up as the menu scene builds it over the main menu, over the backend client's follow rules,
// follows and balances.
class FollowUsPanelTest : public testing_support::EngineTest {
protected:
    // The containers are created empty before the scene loads, so the panel never meets a missing
    // one. The menu instances are read only after the load, which is what creates them.
    FollowUsPanelTest() {
        GameObject* root = NewObject("Root");
        // The backend and the recorder sit on this object and are used after LoadScene, so it must
        // not go away with the old scene.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        heard = root->Add<FollowHeard>();
        backend->pfContent.contentSocialMediaFollow = std::make_shared<M::ContentSocialMediaFollow>();
        backend->pfProfile.profileSocialMedia = std::make_shared<M::ProfileSocialMedia>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        LoadScene("FollowUsScene", menu_canvas_testing::MenuPagesScene(content::BuildMailAndFollowUs));
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        mainMenu = Jov::MainMenuPanel::Instance.get();
        page = menu->followPanel->Get<Jov::FollowUsPanel>();
    }

    // Appends a rule with a single prize. Rules keep the order in which they were added, which
    // matters when two of them name the same account.
    void AddRule(M::SocialMediaType type, const std::string& link, M::CurrencyCode code, std::uint32_t amount) {
        auto rule = std::make_shared<M::SocialMediaFollowRule>();
        rule->SocialMediaType = type;
        rule->Link = link;
        auto prize = std::make_shared<M::JovCurrency>();
        prize->CurrencyCode = code;
        prize->Amount = amount;
        rule->prizeList->push_back(prize);
        backend->pfContent.contentSocialMediaFollow->socialMediaFollowRuleList->push_back(rule);
    }
    // Appends a profile entry. The type does not need a matching rule, which the first test uses
    // to put an unrelated entry in the middle of the list.
    void AddFollow(M::SocialMediaType type, bool followed) {
        auto entry = std::make_shared<M::ProfileSocialMediaData>();
        entry->SocialMediaType = type;
        entry->IsFollow = followed;
        backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->push_back(entry);
    }
    // The main menu's follow-us button: the pop-up switched on, then its show event; the pop-up has faded in.
    void Open() {
        // The object is switched on before the event is raised, so that the panel is active when
        // the event arrives.
        page->gameObject().SetActive(true);
        Jov::Events::UIMenu::ShowFollowUsPanel.Call(true);
        StepSeconds(0.5);
    }
    // A row is ticked only when the tick is showing and the follow button has gone, so a row with
    // both visible does not count.
    static bool Ticked(const Jov::SocialMediaFollowSelectionButton* row) {
        return row->tickImage->gameObject().activeSelf() && !row->followButton->gameObject().activeSelf();
    }

    Jov::PlayFabManager* backend = nullptr;
    FollowHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MainMenuPanel* mainMenu = nullptr;
    Jov::FollowUsPanel* page = nullptr;
};

// The profile order is Twitter, Facebook, Instagram, and Facebook has no rule here. A scan that
// stopped at the entry it cannot match would still tick Twitter but miss Instagram.
TEST_F(FollowUsPanelTest, EveryFollowedEntryOfTheProfileMarksItsRowWhateverComesBeforeIt) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::DM, 50);
    AddFollow(M::SocialMediaType::Twitter, true);
    AddFollow(M::SocialMediaType::Facebook, true);
    AddFollow(M::SocialMediaType::Instagram, true);
    Open();
    EXPECT_TRUE(Ticked(page->twitterFollowSelectionButton.get()));
    EXPECT_TRUE(Ticked(page->instagramFollowSelectionButton.get())) << "an unrelated entry does not end the scan";
    EXPECT_EQ(page->basePanel->opacity(), 1.f);
}

TEST_F(FollowUsPanelTest, ARowShowsItsFirstPrizeAndAFollowOpensTheLinkShowsTheTickAndLeavesTheBalanceToTheBackend) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    // A second rule for the same account with a different amount: the row must read "+50" from the
    // first rule, not "+99" or a sum.
    AddRule(M::SocialMediaType::Instagram, "https://example.org/second", M::CurrencyCode::DM, 99);
    // An amount of four digits in the other currency, which also checks the thousands separator:
    // 1000 is shown as "+1,000".
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::CM, 1000);
    AddFollow(M::SocialMediaType::Instagram, false);
    Open();
    auto* instagram = page->instagramFollowSelectionButton.get();
    auto* twitter = page->twitterFollowSelectionButton.get();
    EXPECT_EQ(instagram->socialMediaPrizeValueText->text(), "+50") << "the first rule of the account";
    EXPECT_EQ(twitter->socialMediaPrizeValueText->text(), "+1,000");
    EXPECT_FALSE(Ticked(instagram)) << "an entry not followed marks nothing";

    // Twitter has no profile entry in this test, so the tick that follows can only come from the
    // tap itself.
    ASSERT_TRUE(Tap(twitter->followButton));
    EXPECT_EQ(heard->calls.back(), "follow(3)");
    EXPECT_EQ(engine::App::Test::OpenedUrls().back(), "https://example.org/t");
    EXPECT_TRUE(Ticked(twitter));
    // Both balances start at zero in a new inventory object, so any prize credited locally by the
    // tap would show up here.
    EXPECT_EQ(backend->pfInventory.virtualCurrency->CashCount, 0) << "the prize is the backend's to grant";
    EXPECT_EQ(backend->pfInventory.virtualCurrency->DiamondCount, 0);

    // The description page and the base page trade places through a fade, so their opacities are
    // compared only after it has had time to end.
    StepSeconds(0.5);
    EXPECT_EQ(page->descriptionPanel->opacity(), 1.f) << "the follow brings the description page";
    EXPECT_EQ(page->basePanel->opacity(), 0.f);
}

TEST_F(FollowUsPanelTest, OnlyAWebAddressFromTheRulesIsOpened) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"javascript:alert(1)", false}, {"file:///data/secret", false}, {"intent://x", false},
                 {"HTTPS://example.org", true},   {"http://example.org", true},   {"https://", false}};
    for (const auto& c : cases) {
        // Puts the link into any failure message, since all six cases share one check.
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Jov::SocialMediaFollowSelectionButton::IsWebAddress(c.link), c.opened);
    }
    AddRule(M::SocialMediaType::Instagram, "javascript:alert(1)", M::CurrencyCode::DM, 50);
    Open();
    // The number of opened addresses is compared before and after the tap, so addresses opened
    // earlier make no difference.
    const std::size_t opened = engine::App::Test::OpenedUrls().size();
    ASSERT_TRUE(Tap(page->instagramFollowSelectionButton->followButton));
    EXPECT_EQ(engine::App::Test::OpenedUrls().size(), opened);
    // Refusing the link does not cancel the follow: the row is ticked all the same.
    EXPECT_TRUE(Ticked(page->instagramFollowSelectionButton.get()));
}

// Walks through three ways back in turn: a tap on the description, a tap at the back button, and a
// direct BackButtonClick, first with the page visible and then hidden.
TEST_F(FollowUsPanelTest, TheDescriptionTapAndTheBackButtonReturnToTheBasePageAndTheBackKeyWaitsForAVisiblePage) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::DM, 50);
    Open();
    ASSERT_TRUE(Tap(page->instagramFollowSelectionButton->followButton));
    StepSeconds(0.5);
    ASSERT_TRUE(Tap(page->descriptionPanel->gameObject().Get<Jov::FollowUsDescriptionPanel>()->panelButton));
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 1.f) << "a tap on the description";
    // A followed account's button has gone; the other account brings the description again.
    ASSERT_TRUE(Tap(page->twitterFollowSelectionButton->followButton));
    StepSeconds(0.5);
    // The description's tap covers the whole screen, the back button too: a finger on the back button comes back
    // to the base page through either.
    engine::EventSystem::Test::Tap(page->backButton->gameObject());
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 1.f) << "the back button on the description";

    heard->calls.clear();
    // Given another value first, so that the change to "mainMenu" below is clearly the work of the
    // back button.
    menu->lastPanel = "followus";
    page->BackButtonClick();
    // The list was cleared just above, so this demands exactly one event, a hide, with no second
    // show.
    EXPECT_EQ(heard->calls, std::vector<std::string>{"show(false)"});
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 0.f);

    heard->calls.clear();
    // Hides the whole page through its outer group, which is the state in which BackButtonClick
    // has to leave everything alone.
    Jov::PanelActivator::DeActivePanel(page->canvasGroup);
    page->BackButtonClick();
    EXPECT_TRUE(heard->calls.empty()) << "the back key while the page is hidden does nothing";
}

TEST_F(FollowUsPanelTest, TheMainMenusFollowUsButtonGoesOnlyOnceEveryAccountIsFollowed) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::DM, 50);
    // A new profile lists every account, none followed yet.
    AddFollow(M::SocialMediaType::Instagram, false);
    // The order of these two calls fixes the indexes used below: Instagram is entry 0 and Twitter
    // entry 1.
    AddFollow(M::SocialMediaType::Twitter, false);
    // The main menu's own button, as the main menu's builder places it.
    mainMenu->followUsButton = content::menu_widgets::PageButton("FollowUsButton", &mainMenu->gameObject(), {850, 0}, {200, 90});
    // The event carries no data, so the main menu has to read the profile again each time.
    // Changing IsFollow has no visible effect here until the event is raised.
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_TRUE(mainMenu->followUsButton->gameObject().activeSelf());
    backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->at(0)->IsFollow = true;
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_TRUE(mainMenu->followUsButton->gameObject().activeSelf()) << "one of two followed";
    backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->at(1)->IsFollow = true;
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_FALSE(mainMenu->followUsButton->gameObject().activeSelf());
}

TEST_F(FollowUsPanelTest, TheFollowUsButtonShakesAfterEachPauseForAsLongAsItLives) {
    GameObject* button = NewObject("FollowUsButton");
    auto* shake = button->Add<Jov::FollowUsButtonAnimation>();
    shake->followUsImage = button->Add<engine::Image>();
    shake->restartTime = 1;
    shake->duration = 0.5f;
    StepSeconds(0.9);
    EXPECT_EQ(shake->Cycles(), 0);
    StepSeconds(0.2);
    EXPECT_EQ(shake->Cycles(), 1);
    StepSeconds(3.1);
    EXPECT_EQ(shake->Cycles(), 3);
    // This brings the clock to about 4.7 seconds, after the third shake ends at 4.5 and before the
    // next starts at 5.5, so the button must be at rest.
    StepSeconds(0.5);
    EXPECT_NEAR(button->transform().localPosition().y, 0.f, 1e-3f) << "each shake ends where it started";
}

}  // namespace follow_us_test
