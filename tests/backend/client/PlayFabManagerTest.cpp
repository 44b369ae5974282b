/*
 * Follows the backend client from its creation through sign-in, content reading, version gate and
 * profile creation to a finished start-up, and checks what holds it or lets it go on. Build
 * creates the components without starting them, so a test first sets the stored login kind and any
 * failure it wants, then calls Init and steps the frames. StartupStep tells how far the start-up
 * got, and a listener records the events in order. Other tests take single parts alone: mapping of
 * title data and statistics, push registration, function errors, linking and the login screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/AccountManager.h"
#include "backend/LoginPanel.h"
#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "backend/support/RecordingTransport.h"
#include "core/events/groups/Account.h"
#include "core/events/groups/Notification.h"
#include "core/events/groups/PlayFab.h"
#include "core/constants/GameConst.h"
#include "core/events/groups/UIInitialize.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/World.h"
#include "models/content/ContentTruckSpec.h"
#include "models/content/ContentVersion.h"
#include "models/functions/FollowUsDataRequest.h"
#include "models/functions/FollowUsDataResponse.h"
#include "models/functions/OnLoginDataRequest.h"
#include "models/functions/OnLoginDataResponse.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileState.h"
#include "models/json/ModelEnum.h"
#include <algorithm>
#include <functional>
#include "platform/backend/sdk/Transport.h"
#include "platform/credentials/CredentialStore.h"
#include "platform/signin/GoogleSignIn.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::Json;
using platform::backend::PlayFabSdk;

// What the backend client tells the screens, in order.
class Heard : public engine::Component {
public:
    std::vector<std::string> calls;
    // Filled along with "error" entries; when title data fails to map, the text is the key that
    // did not read, such as "TruckSpec".
    std::vector<std::string> errorData;

    // Handlers are bound to this object, so the list here and the one in OnDisabled have to match
    // line for line.
    void OnEnabled() override {
        Jov::Events::PlayFab::WaitingProcessClose += {this, &Heard::OnClose};
        Jov::Events::PlayFab::OnInitialized += {this, &Heard::OnInitialized};
        Jov::Events::PlayFab::OnLoggedIn += {this, &Heard::OnLoggedIn};
        Jov::Events::PlayFab::OnPlayFabError += {this, &Heard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionError += {this, &Heard::OnFunctionError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError += {this, &Heard::OnContextError};
        Jov::Events::Account::OnGoogleLink += {this, &Heard::OnGoogleLink};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &Heard::OnClose};
        Jov::Events::PlayFab::OnInitialized -= {this, &Heard::OnInitialized};
        Jov::Events::PlayFab::OnLoggedIn -= {this, &Heard::OnLoggedIn};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &Heard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionError -= {this, &Heard::OnFunctionError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError -= {this, &Heard::OnContextError};
        Jov::Events::Account::OnGoogleLink -= {this, &Heard::OnGoogleLink};
    }

    void OnClose(bool flag) { calls.push_back(std::string("close(") + (flag ? "true" : "false") + ")"); }
    // The state is written as its number. The tests expect 0 when a login is needed, 2 when the
    // profile has to be created and 3 after its creation.
    void OnInitialized(M::ProfileState state) { calls.push_back("initialized(" + std::to_string(static_cast<int>(state)) + ")"); }
    void OnLoggedIn() {
        calls.push_back("loggedIn");
        // Read inside the handler, because the id is replaced soon after and a later look would
        // miss what the login handlers could see.
        idSeenAtLogin = Jov::PlayFabManager::Instance->pfAuthentication.PlayFabId;
    }
    void OnError(platform::backend::PlayFabError& error) {
        calls.push_back("error");
        errorData.push_back(error.CustomData);
    }
    void OnFunctionError(platform::backend::FunctionExecutionError& error) { calls.push_back("functionError(" + error.ErrorName + ")"); }
    void OnContextError(M::AzureFunctionError& error) {
        calls.push_back("contextError(" + std::string(M::ModelEnum::Name(error.ErrorType)) + ")");
    }
    void OnGoogleLink() { calls.push_back("googleLinked"); }

    // Starts as a word and not as empty text, so an empty id seen at login differs from a login
    // event that did not come.
    std::string idSeenAtLogin = "unset";
};

class PlayFabManagerTest : public backend_testing::FunctionFixture {
protected:
    // Init is left to the test: the stored login kind, and a failure meant for the start-up, have
    // to be in place before it runs.
    void Build() {
        // The sign-in has to issue codes that this service accepts, so it signs with the fixture's
        // key and the title id of the service's own configuration.
        runtime().System<platform::signin::GoogleSignIn>().SetSigner(
            platform::signin::ServerAuthCodeSigner(keys.signInKey, service().seed().config.titleId));
        engine::GameObject& root = *NewObject("Backend");
        versions = root.Add<Jov::AppVersionManager>();
        accounts = root.Add<Jov::AccountManager>();
        heard = root.Add<Heard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
    }

    // Runs the start-up until it waits on the app-version gate, then lets the gate decide as the root game
    // manager would.
    bool RunPastVersionGate() {
        // Step 2 is the wait at the gate and step 3 is past it. The version manager is started by
        // hand just when the start-up stands at the gate, and a start-up already beyond it is left
        // alone.
        if (!StepUntil([&] { return manager->StartupStep() >= 2; })) return false;
        if (manager->StartupStep() == 2) versions->Init();
        return StepUntil([&] { return manager->StartupStep() >= 3; });
    }

    // The same store the client writes its login tokens to, so tests can see what was kept.
    platform::credentials::CredentialStore& credentials() { return runtime().System<platform::credentials::CredentialStore>(); }

    // A new guest player's whole start-up, with one read of it failing; the profile is created when asked
    // for. Returns whether the start-up finished.
    bool StartUpWithFailing(const std::string& call) {
        engine::Prefs::Clear();
        Build();
        // Set before Init, so the failure waits for the next call of that name, wherever in the
        // start-up it comes.
        PlayFabSdk::Current().FailNextCall(call, platform::backend::PlayFabError{});
        manager->Init();
        Jov::Events::UIInitialize::LoginWithGuest.Call();
        // False can also mean that the gate or the creation request was not reached. A test that
        // expects false should therefore check the step as well, as the placement test does with
        // step 5.
        if (!RunPastVersionGate()) return false;
        // Reading the last entry is fine here because Init has already raised events, so the list
        // is not empty.
        if (!StepUntil([&] { return manager->StartupStep() >= 4 && heard->calls.back() == "initialized(2)"; })) return false;
        // The creation request needs what the profile screen would have filled in, and there is no
        // screen in this test.
        manager->pfAuthentication.DisplayName = "Alex";
        manager->pfAuthentication.Language = "en";
        Jov::Events::UIInitialize::CreateProfile.Call();
        // Not StepUntil: a start-up that holds is an expected outcome here, not a failure of the test.
        for (int frame = 0; frame < 600 && !manager->IsInitialized(); ++frame) Step();
        return manager->IsInitialized();
    }

    Jov::PlayFabManager* manager = nullptr;
    Jov::AppVersionManager* versions = nullptr;
    Jov::AccountManager* accounts = nullptr;
    Heard* heard = nullptr;
};

TEST_F(PlayFabManagerTest, WithEmptyPreferencesInitAsksForALoginAndSendsNothing) {
    engine::Prefs::Clear();
    Build();
    manager->Init();
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"close(false)", "initialized(0)"}));
    // Checked before any frame has run, and again by the call count after 30 frames: neither Init
    // nor the waiting sends a sign-in.
    EXPECT_EQ(PlayFabSdk::Current().PendingCount(), 0);
    Step(30);
    EXPECT_EQ(manager->StartupStep(), 0);
    EXPECT_FALSE(manager->pfAuthentication.IsInitialized());
    EXPECT_EQ(PlayFabSdk::Current().CallCount("LoginWithAndroidDeviceID"), 0);
}

TEST_F(PlayFabManagerTest, AGuestLoginSignsInReadsTheContentAndMovesTheStartUpOn) {
    engine::Prefs::Clear();
    Build();
    manager->Init();
    // Drops the login request that Init raised, so the list begins with the guest's sign-in.
    heard->calls.clear();
    Jov::Events::UIInitialize::LoginWithGuest.Call();
    ASSERT_TRUE(StepUntil([&] { return manager->pfAuthentication.IsInitialized(); }));

    auto& auth = manager->pfAuthentication;
    // The default of -1 is not a kind expected here, so a missing entry would fail the check
    // instead of passing as a stored one.
    EXPECT_EQ(engine::Prefs::GetInt("AutoLoginType", -1), static_cast<int>(Jov::AutoLoginType::Guest));
    EXPECT_EQ(credentials().Get("GuestToken"), engine::App::DeviceUniqueId());
    EXPECT_FALSE(auth.PlayFabId.empty());
    // The listener's starting text was "unset", so the empty value proves that the event came, and
    // came before the new id was stored.
    EXPECT_EQ(heard->idSeenAtLogin, "") << "the login handlers see the identity of before the sign-in";
    EXPECT_EQ(auth.AuthenticationContext.PlayFabId, auth.PlayFabId);
    EXPECT_EQ(PlayFabSdk::Current().CallCount("GetProfile"), 1);
    EXPECT_EQ(PlayFabSdk::Current().CallCount("ExecuteFunction"), 1) << "OnLoginFunction";
    // A new account has no display name yet: the player is sent to profile creation.
    EXPECT_EQ(manager->pfProfile.profileGeneral->ProfileState, M::ProfileState::Create);

    ASSERT_TRUE(RunPastVersionGate());
    // The record and its list are both checked before the list is read on the next line.
    ASSERT_TRUE(manager->pfContent.contentTruckSpec && manager->pfContent.contentTruckSpec->truckSpecList);
    EXPECT_FALSE(manager->pfContent.contentTruckSpec->truckSpecList->empty()) << "the seeded truck specs";
    // The achievements and the remote configuration are awaited separately, as passing the version
    // gate does not mean that these reads are done.
    EXPECT_TRUE(StepUntil([&] { return manager->pfAchievement.IsInitialized(); }));
    EXPECT_TRUE(manager->pfProfile.profileDailyLogin) << "the OnLoginFunction answer";
    EXPECT_TRUE(StepUntil([&] { return manager->pfContent.LocalRemoteConfigData != nullptr; }));

    // The profile part holds the start-up until the new player has created the profile.
    ASSERT_TRUE(StepUntil([&] { return manager->StartupStep() == 4 && heard->calls.back() == "initialized(2)"; }));
    // Thirty more frames without a creation request show that step 4 is a real wait and not a slow
    // step.
    Step(30);
    EXPECT_EQ(manager->StartupStep(), 4);
    auth.DisplayName = "Alex";  // as the creation screen leaves them
    auth.Language = "en";
    Jov::Events::UIInitialize::CreateProfile.Call();
    ASSERT_TRUE(StepUntil([&] { return manager->IsInitialized(); }));
    // The request to create a profile was raised once, although the start-up stood at that step
    // for at least 30 frames.
    EXPECT_EQ(std::count(heard->calls.begin(), heard->calls.end(), "initialized(2)"), 1);
    EXPECT_EQ(heard->calls.back(), "initialized(3)") << "the creation answer's Tutorial, raised by the last step";

    // Neither the ticket nor the entity token reaches the log.
    const std::string& ticket = auth.AuthenticationContext.ClientSessionTicket;
    const std::string& entityToken = auth.AuthenticationContext.EntityToken;
    // An empty ticket would make the log search below meaningless, so it is ruled out first; the
    // entity token may be empty and is then skipped.
    ASSERT_FALSE(ticket.empty());
    EXPECT_EQ(log().Count(ticket), 0);
    if (!entityToken.empty()) {
        EXPECT_EQ(log().Count(entityToken), 0);
    }
    EXPECT_EQ(std::count(heard->calls.begin(), heard->calls.end(), "error"), 0) << testing::PrintToString(heard->calls);
}

// The friends read does not hold the start-up: the error is announced once and the later parts,
// such as the ad placements, are still read.
TEST_F(PlayFabManagerTest, AFailedFriendsReadIsReportedAndTheStartUpGoesOn) {
    EXPECT_TRUE(StartUpWithFailing("GetFriendsList"));
    EXPECT_EQ(std::count(heard->calls.begin(), heard->calls.end(), "error"), 1);
    EXPECT_EQ(manager->pfAd.WatchToEarnCount(), 4) << "the seeded placements were read";
}

TEST_F(PlayFabManagerTest, AFailedPlacementReadIsReportedAndHoldsTheStartUpAtItsLastWait) {
    EXPECT_FALSE(StartUpWithFailing("GetAdPlacements"));
    // Step 5 lies beyond the profile wait at 4, so the creation did go through. Friends and
    // inventory are ready, which leaves the ad part as the one the start-up waits for.
    EXPECT_EQ(manager->StartupStep(), 5);
    EXPECT_FALSE(manager->pfAd.IsInitialized());
    EXPECT_TRUE(manager->pfFriends.IsInitialized() && manager->pfInventory.IsInitialized());
    EXPECT_EQ(std::count(heard->calls.begin(), heard->calls.end(), "error"), 1);
}

TEST_F(PlayFabManagerTest, AStoredGuestKindSignsInAtTheNextStartWithoutAScreen) {
    // The kind is the one thing stored; the test writes no token, as the guest sign-in goes by the
    // device.
    engine::Prefs::SetInt("AutoLoginType", static_cast<int>(Jov::AutoLoginType::Guest));
    Build();
    manager->Init();
    // Counted before a single step, so the call was made inside Init itself.
    EXPECT_EQ(PlayFabSdk::Current().PendingCount(), 1) << "the sign-in is on its way at once";
    ASSERT_TRUE(StepUntil([&] { return manager->pfContent.IsInitialized(); }));
    EXPECT_EQ(PlayFabSdk::Current().CallCount("LoginWithAndroidDeviceID"), 1);
    EXPECT_EQ(std::count(heard->calls.begin(), heard->calls.end(), "initialized(0)"), 0);
}

// The service refuses to start on a title text that is not JSON at all, so the service test uses a JSON
// object of the wrong form; the mapping itself is shown with text that is not JSON below.
TEST_F(PlayFabManagerTest, ATitleTextThatDoesNotReadIsReportedAndHoldsTheStartUp) {
    // The value is valid JSON but a text stands where a list belongs, so the service serves it and
    // the failure arises in the client's mapping.
    Install([](backend_testing::SeedContent& seed) {
        for (auto& [key, text] : seed.titleData)
            if (key == "TruckSpec") text = R"({"truckSpecList": "not a list"})";
    });
    engine::Prefs::SetInt("AutoLoginType", static_cast<int>(Jov::AutoLoginType::Guest));
    Build();
    manager->Init();
    // Both conditions are needed: the queue can also be empty before the title data has been asked
    // for.
    ASSERT_TRUE(StepUntil([&] { return PlayFabSdk::Current().CallCount("GetTitleData") > 0 && PlayFabSdk::Current().PendingCount() == 0; }));
    Step(30);
    EXPECT_EQ(heard->errorData, std::vector<std::string>{"TruckSpec"});
    // The start-up stays at step 1, before the version gate at 2, even though the other keys were
    // mapped.
    EXPECT_EQ(manager->StartupStep(), 1);
    EXPECT_FALSE(manager->pfContent.IsInitialized());
    EXPECT_TRUE(manager->pfContent.contentTruckSpec->truckSpecList->empty()) << "the default stays";
    ASSERT_TRUE(manager->pfContent.contentVersion->androidVersionData) << "the other keys are still mapped";
    EXPECT_EQ(log().Count("TruckSpec", engine::LogType::Error), 1);
}

TEST_F(PlayFabManagerTest, MappingKeepsEachDefaultForTextThatIsNotJsonAndMapsTheRest) {
    Build();
    // A part made on its own, so the mapping can be given a table the service would not serve.
    // Build is still needed for the listener that hears the error.
    Jov::PF_Content content;
    // Keeps the pointer, so the check below proves that the very same record is still in place,
    // not just an equal one.
    const auto defaultSpecs = content.contentTruckSpec;
    const std::map<std::string, std::string> table{
        {"TruckSpec", "{ this is not json"},
        {"VersionData", R"({"androidVersionData": {}})"},
        {"truckspec", R"({"truckSpecList": [{}]})"},  // keys match exactly, letter case included
        {"GameRule", "{}"},
        {"EventLevelData", "null"},
    };
    // One unreadable text makes the result false, but the remaining keys are mapped all the same.
    EXPECT_FALSE(content.MapTitleData(&table));
    EXPECT_EQ(content.contentTruckSpec, defaultSpecs);
    EXPECT_TRUE(content.contentVersion->androidVersionData);
    EXPECT_TRUE(content.contentEventLevelData) << "null keeps the default record";
    EXPECT_EQ(heard->errorData, std::vector<std::string>{"TruckSpec"});
    // Without a table there is nothing that could fail to read, so the result is true.
    EXPECT_TRUE(content.MapTitleData(nullptr));
}

TEST_F(PlayFabManagerTest, AchievementCountersTakeTheLastValueOfEachKnownName) {
    Jov::PF_Achievement part;
    // PlayTime comes twice, 5 and then 8, and ends at 8. The entry "playtime" with 1 does not
    // match because of its case, and the empty and unknown names are passed over.
    part.MapStatisticsOther({{"PlayTime", 5}, {"", 9}, {"OilCount", 2}, {"Unknown", 7}, {"PlayTime", 8}, {"playtime", 1}});
    EXPECT_EQ(part.achievementStatistics.PlayTime, 8);
    EXPECT_EQ(part.achievementStatistics.OilCount, 2);
    // A counter that the list does not name stays at zero.
    EXPECT_EQ(part.achievementStatistics.CleanCount, 0);
}

TEST_F(PlayFabManagerTest, PushTokensAreRegisteredAndARefusalIsReported) {
    Build();
    SignIn("device-push");
    Jov::Events::Notification::AndroidDeviceToken.Call("android-token");
    Jov::Events::Notification::AppleDeviceToken.Call("apple-token");
    Jov::Events::Notification::AndroidDeviceToken.Call("");  // the service refuses an empty token
    // The three calls are sent without waiting for one another, so the queue has to empty before
    // the two successes and the one error are counted.
    ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
    EXPECT_EQ(log().Count("Push Registration Successful"), 2);
    EXPECT_EQ(heard->calls, std::vector<std::string>{"error"});
}

TEST_F(PlayFabManagerTest, CreatingTheClientBindsTheSdkToTheLiveTitle) {
    // The settings are empty until the client exists. Build alone fills them in, without Init, so
    // calls made before the start-up already carry the title.
    EXPECT_EQ(PlayFabSdk::Current().Settings().TitleId, "");
    Build();
    EXPECT_EQ(PlayFabSdk::Current().Settings().TitleId, Jov::GameConst::PLAYFAB_TITLEID_LIVE);
}

// A stored kind that no sign-in answers to leaves the start-up waiting; the log must say why, once.
TEST_F(PlayFabManagerTest, AStoredLoginKindWithoutASignInIsLoggedOnceWhenItIsUnknown) {
    // `unknown` tells whether the warning is expected. Apple is a known kind without a sign-in
    // here: it gets a log line of its own and no warning.
    struct Case {
        int stored;
        bool unknown;
    };
    for (const Case c : {Case{4, true}, Case{-1, true}, Case{99, true}, Case{static_cast<int>(Jov::AutoLoginType::Apple), false}}) {
        SCOPED_TRACE(c.stored);
        engine::Prefs::SetInt("AutoLoginType", c.stored);
        // Emptied for each case, so the counts of 1 below mean once for this kind and not once for
        // the whole loop.
        log().Clear();
        // A fresh part per case, so no state of the kind tried before can carry over.
        Jov::PF_Authentication auth;
        auth.Init(nullptr);
        // Thirty frames give a warning repeated on each frame the chance to show up as a count
        // above 1.
        Step(30);
        EXPECT_EQ(PlayFabSdk::Current().PendingCount(), 0) << "no sign-in";
        EXPECT_FALSE(auth.IsInitialized());
        EXPECT_EQ(log().Count("AutoLogin: unknown login kind " + std::to_string(c.stored), engine::LogType::Warning),
                  c.unknown ? 1 : 0);
        EXPECT_EQ(log().Count("AutoLogin: Apple"), c.unknown ? 0 : 1);
    }
    // The call counts are checked once after the loop, so they cover the sign-ins of the four
    // cases together.
    for (const char* call : {"LoginWithAndroidDeviceID", "LoginWithGoogleAccount", "LoginWithFacebook"})
        EXPECT_EQ(PlayFabSdk::Current().CallCount(call), 0) << call;
}

TEST_F(PlayFabManagerTest, OnlyTheAndroidRegistrationAsksForAConfirmationPush) {
    Build();
    auto recorder = std::make_shared<backend_testing::RecordingTransport>();
    // From here on the calls go to the recorder and not to the service, so no sign-in is needed
    // and the request bodies can be read.
    PlayFabSdk::Current().SetTransport(recorder);
    struct Case {
        const char* platform;
        std::function<void()> raise;
        const char* call;
        Json body;
    };
    const Case cases[] = {
        {"Android", [] { Jov::Events::Notification::AndroidDeviceToken.Call("android-token"); },
         "AndroidDevicePushNotificationRegistration",
         {{"DeviceToken", "android-token"},
          {"SendPushNotificationConfirmation", true},
          {"ConfirmationMessage", "Push notifications registered successfully"}}},
        {"iOS", [] { Jov::Events::Notification::AppleDeviceToken.Call("apple-token"); }, "RegisterForIOSPushNotification",
         {{"DeviceToken", "apple-token"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform);
        // Calls and log are emptied per platform; without this the second case would find two
        // recorded calls where it expects one.
        recorder->calls.clear();
        log().Clear();
        c.raise();
        ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
        ASSERT_EQ(recorder->calls.size(), 1u);
        EXPECT_EQ(recorder->calls[0].call, c.call);
        // The whole body is compared, so a confirmation field added to the iOS request would fail
        // here even though the Android one must have it.
        EXPECT_EQ(recorder->calls[0].body, c.body);
        EXPECT_EQ(log().Count("Push Registration Successful"), 1);
    }
}

// A function call can fail at three levels: the function answers with an error, the function
// cannot be run, or the call itself fails. Each ends in an event of its own, and they differ in
// whether the overlay is closed.
TEST_F(PlayFabManagerTest, FunctionFailuresEndInTheirErrorEvents) {
    Build();
    SignIn("device-frame");
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<std::string> expected;
    };
    namespace Frame = Jov::PF::Frame;
    // The handlers given to Execute report a test failure when called, so the first two cases also
    // prove that a failed answer is not applied. The third runs the real login call, which is
    // where its close(true) comes from.
    const Case cases[] = {
        {"an error envelope leaves the overlay alone",
         [] {
             Frame::Execute<M::FollowUsDataRequest, M::FollowUsDataResponse>(
                 {"ProfileFollowUsFunction", "FollowUsDataResponse"}, M::FollowUsDataRequest(M::SocialMediaType::None),
                 [](const M::FollowUsDataResponse&) { ADD_FAILURE() << "applied"; });
         },
         {"contextError(NOT_ALLOWED)"}},
        {"an execution error closes the overlay",
         [] {
             Frame::Execute<M::OnLoginDataRequest, M::OnLoginDataResponse>(
                 {"NoSuchFunction", "OnLoginDataResponse"}, M::OnLoginDataRequest{},
                 [](const M::OnLoginDataResponse&) { ADD_FAILURE() << "applied"; });
         },
         {"close(false)", "functionError(FunctionNotFound)"}},
        {"a failed call reports the SDK's error only",
         [] {
             PlayFabSdk::Current().FailNextCall("ExecuteFunction", platform::backend::PlayFabError{});
             Jov::PF::Azure_Authentication::OnLoginData::Run();
         },
         {"close(true)", "error"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard->calls.clear();
        c.call();
        ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
        // Two more frames after the queue has emptied, so an event raised late would still break
        // the exact comparison.
        Step(2);
        EXPECT_EQ(heard->calls, c.expected);
    }
}

TEST_F(PlayFabManagerTest, AGoogleLinkKeepsTheLoginKindOnlyWhenItSucceeds) {
    Build();
    SignIn("device-link");
    // The starting kind is Guest, so both outcomes can be seen: it stays after the failed link and
    // turns into Google after the good one.
    engine::Prefs::SetInt("AutoLoginType", static_cast<int>(Jov::AutoLoginType::Guest));
    auto& google = runtime().System<platform::signin::GoogleSignIn>();

    // Fails a single call, so the second attempt below reaches the service.
    PlayFabSdk::Current().FailNextCall("LinkGoogleAccount", platform::backend::PlayFabError{});
    Jov::Events::UIInitialize::LoginWithGoogleForLink.Call();
    ASSERT_TRUE(StepUntil([&] { return std::count(heard->calls.begin(), heard->calls.end(), "error") == 1; }));
    EXPECT_EQ(engine::Prefs::GetInt("AutoLoginType"), static_cast<int>(Jov::AutoLoginType::Guest));
    // The code is stored on success alone; one kept from a failed link would belong to an account
    // that is not linked.
    EXPECT_FALSE(credentials().Get("GoogleToken").has_value());

    heard->calls.clear();
    Jov::Events::UIInitialize::LoginWithGoogleForLink.Call();
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty(); }));
    // The link is announced before the overlay event, and no login event appears: the player stays
    // signed in as before.
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"googleLinked", "close(true)"}));
    EXPECT_EQ(engine::Prefs::GetInt("AutoLoginType"), static_cast<int>(Jov::AutoLoginType::Google));
    ASSERT_TRUE(credentials().Get("GoogleToken").has_value());
    EXPECT_EQ(log().Count(*credentials().Get("GoogleToken")), 0) << "the code never reaches the log";
    // Two links, two requests to the platform: the second attempt asks for a new code instead of
    // using the first one again.
    EXPECT_EQ(google.AuthenticateCalls(), 2);
}

TEST_F(PlayFabManagerTest, TheLoginScreenButtonsReachTheSignIn) {
    engine::Prefs::Clear();
    Build();
    manager->Init();
    engine::GameObject* screen = NewObject("LoginPanel");
    auto* panel = screen->Add<Jov::LoginPanel>();
    // Each button is a child of the screen with an object of its own, since the panel hides a
    // button by switching its object off.
    auto button = [&](const char* name) { return engine::GameObject::Create(name, screen)->Add<engine::Button>(); };
    panel->loginFacebook = button("FacebookButton");
    panel->loginGoogle = button("GoogleButton");
    panel->loginApple = button("AppleButton");
    panel->loginGuest = button("GuestButton");
    Step();
    // The panel leaves just Google and the guest login on offer; the Apple and Facebook objects
    // are switched off once it has run.
    EXPECT_FALSE(panel->loginApple->gameObject().activeSelf());
    EXPECT_FALSE(panel->loginFacebook->gameObject().activeSelf());
    EXPECT_TRUE(panel->loginGoogle->gameObject().activeSelf());

    // Fires the button and not the event behind it, so the panel's own wiring is part of what is
    // tested.
    panel->loginGuest->Fire();
    ASSERT_TRUE(StepUntil([&] { return manager->pfAuthentication.IsInitialized(); }));
    EXPECT_EQ(PlayFabSdk::Current().CallCount("LoginWithAndroidDeviceID"), 1);

    // Google: the platform sign-in hands over a code, which signs in with Google.
    panel->loginGoogle->Fire();
    ASSERT_TRUE(StepUntil([&] { return PlayFabSdk::Current().CallCount("LoginWithGoogleAccount") == 1; }));
    // A counted call may still be unanswered. The stored kind was Guest from the first login, so
    // its change to Google shows that the answer was handled.
    ASSERT_TRUE(StepUntil([&] { return engine::Prefs::GetInt("AutoLoginType") == static_cast<int>(Jov::AutoLoginType::Google); }));
    EXPECT_EQ(log().Count("Server Auth Code: "), 1);
}

}  // namespace
