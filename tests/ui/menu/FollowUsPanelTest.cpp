/*
 * Tests the follow-us page, its rows, its description page, the main menu's button for it and that
 * button's shake. The fixture fills an in-memory backend client with rules, follow entries and
 * balances, and wires the page by hand while its object is inactive. Tests add rules and entries
 * first and then open the page through its event, so that the rows show them. From there they fire
 * buttons and wait half a second for the fades before reading opacities. A listening component
 * notes the raised events in order, as text.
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
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/content/SocialMediaFollowRule.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileSocialMedia.h"
#include "models/profile/ProfileSocialMediaData.h"
#include "support/EngineTest.h"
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

// The follow-us events, in order: "show(true)", "show(false)", "follow(2)".
class FollowHeard : public engine::Component {
public:
    void OnEnabled() override {
        // Subscribing on enable and unsubscribing on disable keeps the static events from calling
        // a listener that has been destroyed.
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
    // The account is written as its enum number, so a changed enum order changes the expected
    // text.
    void OnFollow(M::SocialMediaType type) { calls.push_back("follow(" + std::to_string(static_cast<int>(type)) + ")"); }
};

PanelGroup* HiddenGroup(const char* name, GameObject* parent) {
    auto* group = GameObject::Create(name, parent)->Add<PanelGroup>();
    // Hidden through the same helper that the page is shown with, so the group starts in the state
    // the helper leaves it in.
    Jov::PanelActivator::DeActivePanel(group);
    return group;
}

// The follow-us page with its two rows and two pages, over the backend client's follow rules, follows and
// balances; the page's own group is shown, as the main menu shows it.
class FollowUsPanelTest : public testing_support::EngineTest {
protected:
    FollowUsPanelTest() {
        GameObject* root = NewObject("Root");
        backend = root->Add<Jov::PlayFabManager>();
        heard = root->Add<FollowHeard>();
        // The client's three models are created empty here, because `AddRule`, `AddFollow` and the
        // balance checks go straight through these pointers.
        backend->pfContent.contentSocialMediaFollow = std::make_shared<M::ContentSocialMediaFollow>();
        backend->pfProfile.profileSocialMedia = std::make_shared<M::ProfileSocialMedia>();
        backend->pfInventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
        GameObject* menuObject = NewObject("MenuRoot");
        menuObject->SetActive(false);
        menu = menuObject->Add<Jov::UIManagerMenu>();
        Jov::UIManagerMenu::Instance = menu;  // a root that never starts registers only once active

        GameObject* popup = NewObject("FollowUsPopUpPanel");
        // The page must not start before its fields are set, so the object is activated only after
        // the last one has been filled in.
        popup->SetActive(false);
        page = popup->Add<Jov::FollowUsPanel>();
        page->canvasGroup = popup->Add<PanelGroup>();
        page->basePanel = HiddenGroup("Base", popup);
        page->backButton = GameObject::Create("Back", popup)->Add<engine::Button>();
        page->instagramFollowSelectionButton = Row("Instagram", &page->basePanel->gameObject());
        page->twitterFollowSelectionButton = Row("Twitter", &page->basePanel->gameObject());
        PanelGroup* description = HiddenGroup("Description", popup);
        // The description component sits on the same object as its group; one of the tests gets to
        // it from the page through that group.
        auto* descriptionPage = description->gameObject().Add<Jov::FollowUsDescriptionPanel>();
        descriptionPage->panelButton = GameObject::Create("Tap", &description->gameObject())->Add<engine::Button>();
        page->descriptionPanel = description;
        popup->SetActive(true);
        // Shows the outer group, without which the back key does nothing. The base group inside it
        // stays hidden until the page is opened by its event.
        Jov::PanelActivator::ActivePanel(page->canvasGroup);
        Step();
    }

    static Jov::SocialMediaFollowSelectionButton* Row(const char* name, GameObject* parent) {
        GameObject* row = GameObject::Create(name, parent);
        auto* item = row->Add<Jov::SocialMediaFollowSelectionButton>();
        item->socialMediaPrizeImage = GameObject::Create("Prize", row)->Add<engine::Image>();
        item->socialMediaPrizeValueText = GameObject::Create("PrizeValue", row)->Add<engine::Text>();
        item->tickImage = GameObject::Create("Tick", row)->Add<engine::Image>();
        // The tick starts hidden, so a visible tick in a test means that the row was marked.
        item->tickImage->gameObject().SetActive(false);
        item->followButton = GameObject::Create("Follow", row)->Add<engine::Button>();
        return item;
    }

    void AddRule(M::SocialMediaType type, const std::string& link, M::CurrencyCode code, std::uint32_t amount) {
        auto rule = std::make_shared<M::SocialMediaFollowRule>();
        rule->SocialMediaType = type;
        rule->Link = link;
        auto prize = std::make_shared<M::JovCurrency>();
        prize->CurrencyCode = code;
        prize->Amount = amount;
        // Each rule gets exactly one prize, which is the one its row shows.
        rule->prizeList->push_back(prize);
        // Rules are kept in the order they were added, and a row takes the first one for its
        // account.
        backend->pfContent.contentSocialMediaFollow->socialMediaFollowRuleList->push_back(rule);
    }
    void AddFollow(M::SocialMediaType type, bool followed) {
        auto entry = std::make_shared<M::ProfileSocialMediaData>();
        entry->SocialMediaType = type;
        entry->IsFollow = followed;
        backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->push_back(entry);
    }
    // The main menu's follow-us button.
    void Open() {
        Jov::Events::UIMenu::ShowFollowUsPanel.Call(true);
        // Half a second is enough for the fade, so the base page is fully visible when this
        // returns.
        StepSeconds(0.5);
    }
    // A row counts as marked only if the tick is shown and the follow button is gone; either one
    // alone is not enough.
    static bool Ticked(const Jov::SocialMediaFollowSelectionButton* row) {
        return row->tickImage->gameObject().activeSelf() && !row->followButton->gameObject().activeSelf();
    }

    Jov::PlayFabManager* backend = nullptr;
    FollowHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::FollowUsPanel* page = nullptr;
};

TEST_F(FollowUsPanelTest, EveryFollowedEntryOfTheProfileMarksItsRowWhateverComesBeforeIt) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::DM, 50);
    // The order is the point here: Facebook has no row on this page and stands before Instagram,
    // so a scan that stopped at an unknown account would leave Instagram unmarked.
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
    // A second rule for the same account with another amount: the row must go on showing 50 and
    // not 99.
    AddRule(M::SocialMediaType::Instagram, "https://example.org/second", M::CurrencyCode::DM, 99);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::CM, 1000);
    AddFollow(M::SocialMediaType::Instagram, false);
    Open();
    auto* instagram = page->instagramFollowSelectionButton.get();
    auto* twitter = page->twitterFollowSelectionButton.get();
    EXPECT_EQ(instagram->socialMediaPrizeValueText->text(), "+50") << "the first rule of the account";
    // The amount is shown with a plus sign and a comma between the thousands.
    EXPECT_EQ(twitter->socialMediaPrizeValueText->text(), "+1,000");
    EXPECT_FALSE(Ticked(instagram)) << "an entry not followed marks nothing";

    twitter->followButton->Fire();
    // Twitter has the enum value 3. The event comes from the row itself, as soon as its button is
    // fired.
    EXPECT_EQ(heard->calls.back(), "follow(3)");
    EXPECT_EQ(engine::App::Test::OpenedUrls().back(), "https://example.org/t");
    // The tick appears at once, without waiting for an answer from the backend.
    EXPECT_TRUE(Ticked(twitter));
    // The prize would be 1000 of the other currency, so both counts are checked to show that
    // neither was changed on this side.
    EXPECT_EQ(backend->pfInventory.virtualCurrency->CashCount, 0) << "the prize is the backend's to grant";
    EXPECT_EQ(backend->pfInventory.virtualCurrency->DiamondCount, 0);

    StepSeconds(0.5);
    EXPECT_EQ(page->descriptionPanel->opacity(), 1.f) << "the follow brings the description page";
    // The two pages take turns: as the description fades in, the base page fades out.
    EXPECT_EQ(page->basePanel->opacity(), 0.f);
}

TEST_F(FollowUsPanelTest, OnlyAWebAddressFromTheRulesIsOpened) {
    const struct {
        const char* link;
        bool opened;
    } cases[] = {{"javascript:alert(1)", false}, {"file:///data/secret", false}, {"intent://x", false},
                 {"HTTPS://example.org", true},   {"http://example.org", true},   {"https://", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(Jov::SocialMediaFollowSelectionButton::IsWebAddress(c.link), c.opened);
    }
    AddRule(M::SocialMediaType::Instagram, "javascript:alert(1)", M::CurrencyCode::DM, 50);
    Open();
    // The count is taken before the click and compared afterwards, so addresses opened earlier do
    // not matter.
    const std::size_t opened = engine::App::Test::OpenedUrls().size();
    page->instagramFollowSelectionButton->followButton->Fire();
    EXPECT_EQ(engine::App::Test::OpenedUrls().size(), opened);
    // Refusing the address stops just the opening; the row is marked as followed all the same.
    EXPECT_TRUE(Ticked(page->instagramFollowSelectionButton.get()));
}

TEST_F(FollowUsPanelTest, TheDescriptionTapAndTheBackButtonReturnToTheBasePageAndTheBackKeyWaitsForAVisiblePage) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    Open();
    // The description page is reached by following an account, which is why this test needs a rule
    // and an open page first.
    page->instagramFollowSelectionButton->followButton->Fire();
    StepSeconds(0.5);
    page->descriptionPanel->gameObject().Get<Jov::FollowUsDescriptionPanel>()->panelButton->Fire();
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 1.f) << "a tap on the description";
    page->instagramFollowSelectionButton->followButton->Fire();
    StepSeconds(0.5);
    page->backButton->Fire();
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 1.f) << "the back button on the description";

    // Opening the page and the two follows have left entries in the list, and these would spoil
    // the exact comparison below.
    heard->calls.clear();
    menu->lastPanel = "followus";
    // With the base page showing, going back leaves the follow-us page: it raises the hide event,
    // names the main menu as the last panel and fades the base page out.
    page->BackButtonClick();
    EXPECT_EQ(heard->calls, std::vector<std::string>{"show(false)"});
    EXPECT_EQ(menu->lastPanel, "mainMenu");
    StepSeconds(0.5);
    EXPECT_EQ(page->basePanel->opacity(), 0.f);

    heard->calls.clear();
    // Hides only the outer group. The next call must notice this and raise no event, so that the
    // back key does not act for a page nobody sees.
    Jov::PanelActivator::DeActivePanel(page->canvasGroup);
    page->BackButtonClick();
    EXPECT_TRUE(heard->calls.empty()) << "the back key while the page is hidden does nothing";
}

TEST_F(FollowUsPanelTest, TheMainMenusFollowUsButtonGoesOnlyOnceEveryAccountIsFollowed) {
    AddRule(M::SocialMediaType::Instagram, "https://example.org/i", M::CurrencyCode::DM, 50);
    AddRule(M::SocialMediaType::Twitter, "https://example.org/t", M::CurrencyCode::DM, 50);
    // A new profile lists every account, none followed yet.
    AddFollow(M::SocialMediaType::Instagram, false);
    AddFollow(M::SocialMediaType::Twitter, false);
    GameObject* screen = NewObject("MainMenu");
    // Inactive until the button is assigned, so the panel finds it when it starts.
    screen->SetActive(false);
    auto* mainMenu = screen->Add<Jov::MainMenuPanel>();
    mainMenu->followUsButton = GameObject::Create("FollowUsButton", screen)->Add<engine::Button>();
    screen->SetActive(true);
    Step();
    // The panel looks at the profile again when this event is raised. Changing an entry alone does
    // nothing, so the event follows each change below.
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_TRUE(mainMenu->followUsButton->gameObject().activeSelf());
    backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->at(0)->IsFollow = true;
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_TRUE(mainMenu->followUsButton->gameObject().activeSelf()) << "one of two followed";
    // Now both accounts that have a rule are followed, and the button is hidden at the next event.
    backend->pfProfile.profileSocialMedia->ProfileSocialMediaDataList->at(1)->IsFollow = true;
    Jov::Events::UIMenu::OnSocialMediaFollowed.Call();
    EXPECT_FALSE(mainMenu->followUsButton->gameObject().activeSelf());
}

TEST_F(FollowUsPanelTest, TheFollowUsButtonShakesAfterEachPauseForAsLongAsItLives) {
    GameObject* button = NewObject("FollowUsButton");
    auto* shake = button->Add<Jov::FollowUsButtonAnimation>();
    shake->followUsImage = button->Add<engine::Image>();
    // A cycle is a pause of 1 s and a shake of 0.5 s, so shakes begin at 1.0, 2.5 and 4.0 s.
    shake->restartTime = 1;
    shake->duration = 0.5f;
    StepSeconds(0.9);
    EXPECT_EQ(shake->Cycles(), 0);
    StepSeconds(0.2);
    // At 1.1 s the first shake is still running and already counts, so the count goes up at its
    // start.
    EXPECT_EQ(shake->Cycles(), 1);
    StepSeconds(3.1);
    // The time is now 4.2 s, just after the third shake has begun.
    EXPECT_EQ(shake->Cycles(), 3);
    StepSeconds(0.5);
    // At 4.7 s the third shake, which ended at 4.5 s, is over and the next pause is running, so
    // the button must be back at its starting height.
    EXPECT_NEAR(button->transform().localPosition().y, 0.f, 1e-3f) << "each shake ends where it started";
}

}  // namespace follow_us_test
