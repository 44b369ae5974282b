#include <string>

#include "app/GameRun.h"
#include "backend/PlayFabManager.h"
#include "core/constants/GameConst.h"
#include "core/managers/GameManager.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/Prefs.h"
#include "models/content/ContentVersion.h"
#include "models/content/VersionCode.h"
#include "models/content/VersionData.h"
#include "liveops/AnalyticController.h"
#include "liveops/ConsentPreferences.h"
#include "platform/ads/AdMediation.h"
#include "platform/analytics/Analytics.h"
#include "platform/push/PushNotifications.h"
#include "platform/settings/SdkSettings.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;

// From the main menu to the consent screen, as a returning player goes there.
constexpr const char* kToConsentScreen = R"(
wait-screen MainMenu
wait 2
press Settings
wait-screen Settings
wait 1
press Legal
wait-screen Legal
press Gdpr
wait-screen GDPR
press ChangeSettings
wait-screen GDPRChangeSettings
)";

// The privacy choices over starts of the game on one data folder: what the first road answered and what the
// consent screen changed are kept, handed to the ad network at the next start, and analytics follows them.
class ConsentRoadTest : public app_testing::GameRun {
protected:
    bool RunWithAnalytics(const std::string& script) {
        runtime().System<platform::analytics::Analytics>().Setup("project-token");
        return Run(script.c_str());
    }
    platform::ads::AdMediation& Ads() { return runtime().System<platform::ads::AdMediation>(); }
    // What a menu button's click sends now.
    std::size_t SentByAClick() {
        auto& analytics = runtime().System<platform::analytics::Analytics>();
        analytics.ClearEvents();
        Jov::AnalyticController::Instance->SendEventButtonClick("drive");
        return analytics.Events().size();
    }
};

TEST_F(ConsentRoadTest, TheChoicesAreKeptAndRestoredAtTheNextStart) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    EXPECT_TRUE(Saw("Age gate: not restricted")) << seen.str();
    EXPECT_EQ(Ads().AgeRestrictedUser(), false);
    Restart();

    // Withdrawn, then the quit: the game restarts at the start-up scene and comes back to the menu by itself.
    ASSERT_TRUE(RunWithAnalytics(std::string(kToConsentScreen) + "press Agree\npress QuitGame\nwait-scene Menu\n"))
        << seen.str();
    EXPECT_TRUE(Saw("Consent: withdrawn")) << seen.str();
    EXPECT_TRUE(Saw("Start-up scene loaded")) << seen.str();
    EXPECT_FALSE(Saw("Screen: Login"));
    EXPECT_EQ(engine::Prefs::GetInt(Jov::ConsentPreferences::kConsentKey, -1), 0);
    EXPECT_EQ(Ads().HasUserConsent(), false);
    EXPECT_EQ(SentByAClick(), 0u);
    Restart();

    // The next start hands both kept choices to the ad network, and nothing is asked again. The push service
    // starts with the deployment's app id, and the sign-in asks it for the device's token.
    runtime().System<platform::SdkSettings>().pushAppId = "push-app-id";
    ASSERT_TRUE(RunWithAnalytics("wait-scene Menu")) << seen.str();
    const auto& push = runtime().System<platform::push::PushNotifications>();
    EXPECT_EQ(push.PushAppId(), "push-app-id");
    EXPECT_EQ(push.TokenRequests(), 1);
    EXPECT_FALSE(log().Contains("push-app-id"));
    EXPECT_FALSE(Saw("Screen: AgeLimit"));
    EXPECT_EQ(Ads().AgeRestrictedUser(), false);
    EXPECT_EQ(Ads().HasUserConsent(), false);
    EXPECT_EQ(SentByAClick(), 0u);
    Restart();

    // The screen opens on the withdrawal, and one press gives the consent again: events flow.
    ASSERT_TRUE(RunWithAnalytics(std::string(kToConsentScreen) + "press Agree\npress Continue\nwait-screen GDPR\n"))
        << seen.str();
    EXPECT_TRUE(Saw("Consent: withdrawn\nScreen: GDPRChangeSettings")) << seen.str();
    EXPECT_TRUE(Saw("Consent: given")) << seen.str();
    EXPECT_EQ(Ads().HasUserConsent(), true);
    EXPECT_EQ(SentByAClick(), 1u);
}

// Raises the title content's minimum app versions once the backend has read them, before the version gate
// compares: the answer lands after the frame's calls, the gate's check in a later frame's routines.
class RaisedMinimums : public engine::Component {
public:
    bool forced = false;
    void OnFrame() override {
        const Jov::PlayFabManager* backend = Jov::PlayFabManager::Instance.get();
        if (_raised || !backend || !backend->pfContent.titleDataReady) return;
        auto version = std::make_shared<M::VersionCode>();
        version->Major = 99;
        M::VersionData& android = *backend->pfContent.contentVersion->androidVersionData;
        (forced ? android.lastForceVersion : android.lastOptionalVersion) = version;
        _raised = true;
    }

private:
    bool _raised = false;
};

class UpdateRoadTest : public app_testing::GameRun {
protected:
    void RaiseMinimums(bool forced) {
        engine::GameObject* holder = NewObject("RaisedMinimums");
        engine::World::KeepAcrossLoads(holder);
        holder->Add<RaisedMinimums>()->forced = forced;
    }
};

TEST_F(UpdateRoadTest, LaterOnTheOptionalUpdateGoesOnToTheMenu) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    Restart();
    RaiseMinimums(false);
    ASSERT_TRUE(Run("wait-screen ForceUpdate\npress Update\npress Later\nwait-scene Menu")) << seen.str();
    EXPECT_EQ(engine::App::Test::OpenedUrls(), std::vector<std::string>{Jov::GameConst::JOV_PLAY_STORE_LINK});
    EXPECT_TRUE(Saw("Screen: MainMenu"));
}

TEST_F(UpdateRoadTest, TheForcedUpdateOffersNoLaterAndHoldsTheStartUp) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    Restart();
    RaiseMinimums(true);
    EXPECT_FALSE(Run("wait-screen ForceUpdate\npress Update\npress Update\npress Later"));
    EXPECT_NE(player->failure().find("has no button Later"), std::string::npos) << player->failure();
    EXPECT_EQ(engine::App::Test::OpenedUrls().size(), 2u) << "each press opens the store page again";
    EXPECT_FALSE(Jov::AppVersionManager::Instance->IsInitialized());
    StepSeconds(5);
    EXPECT_EQ(content::play::Player::ShownScreen(), "ForceUpdate");
    EXPECT_LT(Jov::GameManager::Instance->StartupStep(), 5);
}

}  // namespace
