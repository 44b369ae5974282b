/*
 * Checks that the follow-us and mail pages change what the player sees at the right moment
 * relative to the backend's answer. The fixture wires real panels by hand to a signed-in client,
 * and the tests press their buttons or raise their menu events. They then compare three things:
 * the panel, the client's cache and the service's own record. A follow ticks at the click but pays
 * with the answer, and the mail badge likewise stays lit until the read is confirmed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/UIMenu.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/content/ContentSocialMediaFollow.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/json/ModelJson.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileNews.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "ui/framework/ErrorRootPanel.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/RedDotUIManager.h"
#include "ui/menu/FollowUsPanel.h"
#include "ui/menu/MailPanel.h"
#include "ui/menu/SocialMediaFollowSelectionButton.h"
#include "ui/menu/TopBarWithProfilePanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using engine::PanelGroup;

// The same text serves the backend's title data and the client's content, so the prize shown and
// the prize paid come from one rule: 50 DM for Instagram.
constexpr const char* kFollowRules = R"({"socialMediaFollowRuleList": [
    {"SocialMediaType": "Instagram", "Link": "https://example.org/instagram", "prizeList": [{"CurrencyCode": "DM", "Amount": 50}]},
    {"SocialMediaType": "Twitter", "Link": "https://example.org/twitter", "prizeList": [{"CurrencyCode": "CM", "Amount": 1000}]}]})";

// The mail and follow-us pages of a signed-in player over the local backend, whose follow rules give 50
// diamonds for Instagram; the top bar with its mail badge and the error dialogs are there too.
class MailAndFollowUsTest : public backend_testing::PlayerClientFixture {
protected:
    // The seed change is handed over in the constructor, which runs before SetUp, where the base
    // fixture does its own preparation.
    MailAndFollowUsTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) {
              for (auto& [key, text] : seed.titleData)
                  if (key == "SocialMediaFollow") text = kFollowRules;
          }) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // Puts the rules into the client's content directly, so the page does not depend on what
        // the start-up read.
        manager->pfContent.contentSocialMediaFollow = M::ModelJson::Read<M::ContentSocialMediaFollow>(kFollowRules).Value();
        GameObject* ui = NewObject("UI");
        ui->Add<Jov::RedDotUIManager>();
        GameObject* barObject = NewObject("TopBar");
        bar = barObject->Add<Jov::TopBarWithProfilePanel>();
        bar->mailButtonRedDot = GameObject::Create("MailDot", barObject)->Add<engine::Image>();

        GameObject* errors = NewObject("ErrorRoot");
        dialogs = errors->Add<Jov::ErrorRootPanel>();
        dialogs->canvasGroup = errors->Add<PanelGroup>();
        dialogs->errorPanelTextButton = Hidden("TextButton", errors);
        dialogs->errorPanelHeaderTextButton = Hidden("HeaderTextButton", errors);
        dialogs->errorPanelTextYesNo = Hidden("TextYesNo", errors);
        dialogs->errorPanelHeaderTextYesNo = Hidden("HeaderTextYesNo", errors);

        GameObject* popup = NewObject("FollowUs");
        follow = popup->Add<Jov::FollowUsPanel>();
        follow->canvasGroup = popup->Add<PanelGroup>();
        follow->basePanel = Hidden("Base", popup);
        follow->descriptionPanel = Hidden("Description", popup);
        GameObject* row = GameObject::Create("Instagram", popup);
        instagram = row->Add<Jov::SocialMediaFollowSelectionButton>();
        instagram->socialMediaPrizeValueText = GameObject::Create("Prize", row)->Add<engine::Text>();
        instagram->tickImage = GameObject::Create("Tick", row)->Add<engine::Image>();
        // The tick starts hidden, so one seen after the click was put there by the click.
        instagram->tickImage->gameObject().SetActive(false);
        instagram->followButton = GameObject::Create("Follow", row)->Add<engine::Button>();
        follow->instagramFollowSelectionButton = instagram;
        Step();
    }

    // The group starts closed, so a full opacity seen later means that the panel was opened during
    // the test.
    static PanelGroup* Hidden(const char* name, GameObject* parent) {
        auto* group = GameObject::Create(name, parent)->Add<PanelGroup>();
        Jov::PanelActivator::DeActivePanel(group);
        return group;
    }
    // This is the client's cached count, while BalanceOf asks the service. The tests compare the
    // two to tell a credit made early from one made by the answer.
    int Diamonds() const { return manager->pfInventory.virtualCurrency->DiamondCount; }
    bool MailBadge() const { return bar->mailButtonRedDot->gameObject().activeSelf(); }

    Jov::TopBarWithProfilePanel* bar = nullptr;
    Jov::ErrorRootPanel* dialogs = nullptr;
    Jov::FollowUsPanel* follow = nullptr;
    Jov::SocialMediaFollowSelectionButton* instagram = nullptr;
};

TEST_F(MailAndFollowUsTest, TheFollowPrizeArrivesWithTheBackendsAnswerNotAtTheClick) {
    const std::int64_t serverDiamonds = BalanceOf("DM");
    const int cached = Diamonds();
    Jov::Events::UIMenu::ShowFollowUsPanel.Call(true);
    Step();
    EXPECT_EQ(instagram->socialMediaPrizeValueText->text(), "+50");

    instagram->followButton->Fire();
    EXPECT_EQ(Diamonds(), cached) << "nothing credited at the click";
    EXPECT_EQ(engine::App::Test::OpenedUrls().back(), "https://example.org/instagram");
    EXPECT_TRUE(instagram->tickImage->gameObject().activeSelf());

    // The click has already sent the call, so the action is empty and this just collects what the
    // answer raises.
    const Calls answer = Answered([] {});
    EXPECT_NE(std::find(answer.begin(), answer.end(), "balances"), answer.end());
    EXPECT_EQ(Diamonds(), serverDiamonds + 50);
    EXPECT_EQ(BalanceOf("DM"), serverDiamonds + 50);

    // The follow is recorded: the page reopened marks it, and the backend does not pay twice.
    Jov::Events::UIMenu::SocialMediaFollow.Call(M::SocialMediaType::Instagram);
    Settle();
    EXPECT_EQ(BalanceOf("DM"), serverDiamonds + 50);
    // One run from the click and one from the event raised directly. The second request did reach
    // the backend, so the unchanged balance is the backend's refusal to pay again and not a call
    // left unsent.
    EXPECT_EQ(Ran("ProfileFollowUsFunction"), 2);
}

TEST_F(MailAndFollowUsTest, AFailedFollowShowsTheErrorDialogAndLeavesTheBalance) {
    Jov::Events::UIMenu::ShowFollowUsPanel.Call(true);
    Step();
    const int cached = Diamonds();
    const std::int64_t serverDiamonds = BalanceOf("DM");
    // Set just before the click, so that the failure falls on the follow's own call.
    platform::backend::PlayFabSdk::Current().FailNextCall("ExecuteFunction", platform::backend::PlayFabError{});
    instagram->followButton->Fire();
    Settle();
    // The opacity is compared with exactly 1, so the dialog gets half a second to be fully shown.
    StepSeconds(0.5);
    EXPECT_EQ(dialogs->errorPanelTextButton->opacity(), 1.f) << "the player learns the follow did not go through";
    EXPECT_EQ(Diamonds(), cached);
    EXPECT_EQ(BalanceOf("DM"), serverDiamonds);
}

TEST_F(MailAndFollowUsTest, TheMailBadgeGoesOutOnceTheBackendConfirmsTheReadBatch) {
    // The mail is made through the backend, so the service has a record that the later read can
    // change.
    manager->pfAzure.ProfileNews("news_truck_title", "news_truck_text", "news_sender", M::OrderedMap<M::Text>{{"TruckId", "truck_daf_xf_018"}});
    Settle();
    // Both the record and its list are checked before front(), which must not be called on an
    // empty list.
    ASSERT_TRUE(manager->pfProfile.profileNews && !manager->pfProfile.profileNews->newsList->empty());
    auto& news = *manager->pfProfile.profileNews->newsList->front();
    ASSERT_EQ(news.NewsState, M::NewsState::Unread);
    bar->UpdateTopBar();
    EXPECT_TRUE(MailBadge());

    GameObject* screen = NewObject("Mail");
    // The object is switched off while its fields are wired, so the panel is enabled with its
    // group and back button already in place.
    screen->SetActive(false);
    auto* mail = screen->Add<Jov::MailPanel>();
    mail->canvasGroup = screen->Add<PanelGroup>();
    mail->backButton = GameObject::Create("Back", screen)->Add<engine::Button>();
    screen->SetActive(true);
    Step();
    Jov::Events::UIMenu::MailSelected.Call(news);
    // Selecting the mail and pressing back leads to a single read call, as the last check shows.
    // The badge is looked at twice, before and after that call is answered, to prove that the
    // answer puts it out.
    mail->backButton->Fire();
    EXPECT_TRUE(MailBadge()) << "until the backend answers";
    Settle();
    EXPECT_FALSE(MailBadge());
    EXPECT_EQ(Ran("ProfileNewsReadFunction"), 1);
}

}  // namespace
