/*
 * Tests the player-profile part of the backend client against a local backend service, from guest
 * sign-in and profile creation through restarts, saves, rewards and function answers. A listener
 * component turns backend events into short strings, so a test can check which events came and in
 * what order. One fixture drives the client's numbered start-up steps and can restart it on the
 * same data folder; another signs a player in and works on a profile object directly, and a
 * derived one adds the client component that function answers go through. Answers arrive while the
 * engine steps, so tests step until a condition holds or no call is pending before they compare
 * stored data or call counts. The closing test covers the last quit time kept in the preferences.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/AccountManager.h"
#include "backend/DataMaster.h"
#include "backend/PF_Azure.h"
#include "backend/PF_AzureProfile.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "core/events/groups/UIInitialize.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/JovNews.h"
#include "models/profile/MissionData.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileGame.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileNews.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/embedded/EmbeddedBackend.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::PlayFabSdk;

// Gives the state's underlying number. Both the recorded calls and the expected strings are built
// with it, so they agree whatever numbers the enum uses.
std::string Name(M::ProfileState state) { return std::to_string(static_cast<int>(state)); }
std::string Name(M::TutorialState state) { return std::to_string(static_cast<int>(state)); }

// What the profile part tells the screens, in order.
class ProfileHeard : public engine::Component {
public:
    // Event entries in order of arrival. Tests clear the list when they want to judge just the
    // events of the next action.
    std::vector<std::string> calls;
    // The CustomData of errors that came through OnError, one entry for each "error" in calls. The
    // other two error routes add nothing here.
    std::vector<std::string> errorData;

    // A handler added here needs its removal in OnDisabled as well; otherwise the event would keep
    // a binding to a component that is no longer listening.
    void OnEnabled() override {
        Jov::Events::PlayFab::OnInitialized += {this, &ProfileHeard::OnInitialized};
        Jov::Events::PlayFab::OnProfileTutorialStateChanged += {this, &ProfileHeard::OnTutorial};
        Jov::Events::PlayFab::OnProfileCreated += {this, &ProfileHeard::OnProfileCreated};
        Jov::Events::PlayFab::OnProfileNewsRead += {this, &ProfileHeard::OnNewsRead};
        Jov::Events::PlayFab::OnExperienceEarn += {this, &ProfileHeard::OnExperience};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged += {this, &ProfileHeard::OnBalances};
        Jov::Events::PlayFab::WaitingProcessClose += {this, &ProfileHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError += {this, &ProfileHeard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionError += {this, &ProfileHeard::OnFunctionError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError += {this, &ProfileHeard::OnContextError};
        Jov::Events::UICommon::CloseProPackPanel += {this, &ProfileHeard::OnCloseProPack};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::OnInitialized -= {this, &ProfileHeard::OnInitialized};
        Jov::Events::PlayFab::OnProfileTutorialStateChanged -= {this, &ProfileHeard::OnTutorial};
        Jov::Events::PlayFab::OnProfileCreated -= {this, &ProfileHeard::OnProfileCreated};
        Jov::Events::PlayFab::OnProfileNewsRead -= {this, &ProfileHeard::OnNewsRead};
        Jov::Events::PlayFab::OnExperienceEarn -= {this, &ProfileHeard::OnExperience};
        Jov::Events::PlayFab::OnVirtualCurrencyChanged -= {this, &ProfileHeard::OnBalances};
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &ProfileHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &ProfileHeard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionError -= {this, &ProfileHeard::OnFunctionError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError -= {this, &ProfileHeard::OnContextError};
        Jov::Events::UICommon::CloseProPackPanel -= {this, &ProfileHeard::OnCloseProPack};
    }

    void OnInitialized(M::ProfileState state) { calls.push_back("initialized(" + Name(state) + ")"); }
    void OnTutorial(M::TutorialState state) { calls.push_back("tutorial(" + Name(state) + ")"); }
    void OnProfileCreated() { calls.push_back("created"); }
    void OnNewsRead() { calls.push_back("newsRead"); }
    void OnExperience() { calls.push_back("experience"); }
    void OnBalances() { calls.push_back("balances"); }
    void OnClose(bool) { calls.push_back("close"); }
    void OnError(platform::backend::PlayFabError& error) {
        calls.push_back("error");
        errorData.push_back(error.CustomData);
    }
    void OnFunctionError(platform::backend::FunctionExecutionError&) { calls.push_back("functionError"); }
    void OnContextError(M::AzureFunctionError&) { calls.push_back("contextError"); }
    void OnCloseProPack() { calls.push_back("closeProPack"); }

    // Compares whole entries, so an event that carries a state must be asked for with its number,
    // as the constants below do; a bare "initialized" would match nothing.
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
    // Sums the three routes by which a failed call can surface, so a result of 0 rules out a
    // PlayFab error, a function execution error and an error in a function's answer together.
    int Failures() const { return Count("error") + Count("functionError") + Count("contextError"); }
};

// The two event kinds carry different enums: "initialized" has a ProfileState, "tutorial" a
// TutorialState. Both enums have a Create value, so the prefix is what tells the entries apart.
const std::string kInitializedCreate = "initialized(" + Name(M::ProfileState::Create) + ")";
const std::string kInitializedTutorial = "initialized(" + Name(M::ProfileState::Tutorial) + ")";
const std::string kTutorialCreate = "tutorial(" + Name(M::TutorialState::Create) + ")";

// The whole backend client over the local service, through its start-up as the game runs it, on a data folder
// of its own so that a restart signs the same guest in again.
class ProfileStartupTest : public backend_testing::FunctionFixture {
protected:
    // The folder has to be in place before the service is installed and a test signs in, because
    // the guest account is tied to it.
    ProfileStartupTest() {
        // The test's own name goes into the path, so two tests of this fixture do not sign in as
        // each other's guest.
        folder_ = std::filesystem::temp_directory_path() /
                  ("profile-startup-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short leaves its folder behind; with that data still there, a "first
        // start" would find an existing guest.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        UseDataFolder(folder_);
        auto seed = std::make_shared<backend_testing::SeedContent>(backend_testing::ShippedSeed());
        seed->Reindex();
        // The service is kept in service_ because it has to outlive a restart: Restart() connects
        // the next runtime to this same object, and with it to the accounts and data already
        // stored.
        service_ = platform::backend::embedded::InstallEmbeddedBackend(
            runtime(), backend_testing::TestServiceOptions(seed, keys, clock),
            platform::backend::embedded::EmbeddedTransport::Mode::Inline);
    }
    // This body runs before the base fixture is torn down, so the folder goes while the engine
    // runtime still exists.
    ~ProfileStartupTest() override { std::filesystem::remove_all(folder_); }

    // A restart of the game on the same data folder and the same backend.
    void Restart() {
        // The transport belongs to the runtime's PlayFabSdk, so it is set again after the restart,
        // over the old service and in the same mode. Build() has to follow before manager,
        // versions or heard are used, since they still point at the components of the previous
        // run.
        RestartRuntime();
        runtime().System<PlayFabSdk>().SetTransport(std::make_shared<platform::backend::embedded::EmbeddedTransport>(
            service_, platform::backend::embedded::EmbeddedTransport::Mode::Inline));
    }

    // Creates the components of one run and repoints the three fixture pointers at them. The
    // listener is added ahead of the client whose events it records, and one engine step passes
    // before a test calls Init().
    void Build() {
        engine::GameObject& root = *NewObject("Backend");
        versions = root.Add<Jov::AppVersionManager>();
        root.Add<Jov::AccountManager>();
        heard = root.Add<ProfileHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
    }

    // Runs the start-up until the profile part has started, letting the app-version gate pass.
    bool RunToProfile() {
        // Start-up halts at step 2 until the version manager has run, so Init() is called just
        // when the wait ended exactly there; if start-up is already further on, the gate is left
        // alone. Step 4 or higher means the profile part has started. False means that one of the
        // two waits ran out.
        if (!StepUntil([&] { return manager->StartupStep() >= 2; })) return false;
        if (manager->StartupStep() == 2) versions->Init();
        return StepUntil([&] { return manager->StartupStep() >= 4; });
    }

    // A first start: the guest button, then the creation steps of the profile screen as far as the profile
    // is concerned.
    void FirstStartWithNewProfile(const std::string& displayName) {
        // Follows the order a player would: sign in, wait until the Create state is announced, set
        // a name, then create. The ASSERT macros leave just this helper when they fail, so the
        // calling test still goes on to its next line.
        Build();
        manager->Init();
        Jov::Events::UIInitialize::LoginWithGuest.Call();
        ASSERT_TRUE(RunToProfile());
        ASSERT_TRUE(StepUntil([&] { return heard->Count(kInitializedCreate) == 1; }));
        auto& auth = manager->pfAuthentication;
        // An empty name skips the write altogether, which leaves the account without a display
        // name for the restart test that needs one like that.
        if (!displayName.empty()) {
            auth.DisplayName = displayName;
            auth.SetDisplayName();
        }
        // The choice is given as a catalogue-style id; after the creation answer the same field
        // holds the id of the owned instance instead.
        manager->pfProfile.profileGeneral->CharacterId = "character_female_000";
        // Creation takes both calls: the first is the profile part's own step, the second sends
        // the function whose answer lets the profile become initialized.
        manager->pfProfile.CreateProfile();
        manager->pfAzure.CreateProfile();
        ASSERT_TRUE(StepUntil([&] { return manager->pfProfile.IsInitialized(); }));
        // The profile can be ready while calls are still open. Waiting for them to finish ensures
        // that a following restart reads back a settled account.
        ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
    }

    // A restart signs in by itself, reads the stored profile and does not go through creation again.
    void ExpectRestartReadsTheSavedProfile(const std::string& displayName) {
        // Taken as a copy, not a reference, because the restart replaces the manager that holds
        // the original. The time record is kept as JSON text, so one comparison covers the fields
        // that are written out.
        const M::ProfileGeneral saved = *manager->pfProfile.profileGeneral;
        const std::string savedTime = M::ModelJson::Write(manager->pfProfile.profileTime);

        Restart();
        Build();
        manager->Init();
        ASSERT_TRUE(RunToProfile());
        ASSERT_TRUE(StepUntil([&] { return manager->pfProfile.IsInitialized(); }));
        ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; }));
        EXPECT_EQ(manager->pfAuthentication.DisplayName, displayName);
        const auto& general = *manager->pfProfile.profileGeneral;
        // Neither event may show the Create state, not even briefly: entering it would mean the
        // stored profile had been treated as that of a new account.
        EXPECT_EQ(heard->Count(kTutorialCreate), 0);
        EXPECT_EQ(heard->Count(kInitializedCreate), 0);
        // rfind with position 0 can match just at the start, so this finds the first entry
        // beginning with "initialized(", whatever state follows. Looking at the first one matters,
        // since a correct later event could hide a wrong early one.
        const auto first = std::find_if(heard->calls.begin(), heard->calls.end(),
                                        [](const std::string& call) { return call.rfind("initialized(", 0) == 0; });
        ASSERT_NE(first, heard->calls.end());
        EXPECT_EQ(*first, kInitializedTutorial) << "the profile part reports the stored state";
        EXPECT_EQ(general.ProfileState, M::ProfileState::Tutorial);
        EXPECT_EQ(general.TutorialState, M::TutorialState::Done);
        EXPECT_EQ(general.SelectedTruckInstanceId, saved.SelectedTruckInstanceId);
        EXPECT_EQ(general.CharacterId, saved.CharacterId);
        // Equal text shows that the times saved at creation were read back, and not stamped anew
        // by the restart.
        EXPECT_EQ(M::ModelJson::Write(manager->pfProfile.profileTime), savedTime);
        EXPECT_EQ(heard->Count("created"), 0) << "no second creation";
        EXPECT_EQ(heard->Failures(), 0);
    }

    // Plain pointers to components that belong to the engine objects. They are null until Build()
    // runs and stale between Restart() and the next Build().
    Jov::PlayFabManager* manager = nullptr;
    Jov::AppVersionManager* versions = nullptr;
    ProfileHeard* heard = nullptr;

private:
    std::filesystem::path folder_;
    std::shared_ptr<platform::backend::service::BackendService> service_;
};

TEST_F(ProfileStartupTest, ANewAccountWaitsInCreateUntilTheCreationAnswerThenReadsTheRestAndIsReady) {
    Build();
    manager->Init();
    Jov::Events::UIInitialize::LoginWithGuest.Call();
    ASSERT_TRUE(RunToProfile());
    auto& profile = manager->pfProfile;
    ASSERT_TRUE(StepUntil([&] { return heard->Count(kInitializedCreate) == 1; }));
    EXPECT_EQ(profile.profileGeneral->TutorialState, M::TutorialState::Create);
    // std::search needs the two entries side by side and in this order, so the test fails if
    // another event slips between them or if the state is announced before the tutorial step.
    const std::vector<std::string> expected{kTutorialCreate, kInitializedCreate};
    EXPECT_TRUE(std::search(heard->calls.begin(), heard->calls.end(), expected.begin(), expected.end()) != heard->calls.end());

    // Sixty steps without a creation request give the profile ample chance to go on by itself,
    // which it must not do; the statistics must not count as read yet either.
    Step(60);
    EXPECT_FALSE(profile.IsInitialized()) << "waits for the creation answer";
    EXPECT_FALSE(profile.statisticsReady);
    EXPECT_EQ(PlayFabSdk::Current().CallCount("UpdateUserData"), 1) << "the Create state of a new account is stored";

    profile.profileGeneral->CharacterId = "character_female_000";
    profile.CreateProfile();
    manager->pfAzure.CreateProfile();
    ASSERT_TRUE(StepUntil([&] { return profile.IsInitialized(); }));
    EXPECT_EQ(profile.profileGeneral->ProfileState, M::ProfileState::Tutorial);
    EXPECT_EQ(profile.profileGeneral->TutorialState, M::TutorialState::Done);
    // value_or("") makes a missing id fail in the same way as an empty one, and avoids reading an
    // optional that holds nothing.
    EXPECT_FALSE(profile.profileGeneral->SelectedTruckInstanceId.value_or("").empty()) << "the answer's truck";
    EXPECT_FALSE(profile.profileGeneral->CharacterId.value_or("").empty());
    EXPECT_NE(profile.profileGeneral->CharacterId.value_or(""), "character_female_000") << "the owned character's instance";
    EXPECT_TRUE(profile.statisticsReady);
    EXPECT_TRUE(profile.readOnlyDataReady);
    EXPECT_EQ(heard->Count("created"), 1);
    EXPECT_EQ(heard->Failures(), 0);
    EXPECT_TRUE(profile.profileNews->newsList) << "the read-only data was read";
}

// The helper compares the display name too, so this also shows that the name set in the first run
// comes back with the account and not from local state.
TEST_F(ProfileStartupTest, ARestartOfTheSameAccountReadsTheSavedProfileAndDoesNotEnterCreate) {
    FirstStartWithNewProfile("Driver Two");
    ExpectRestartReadsTheSavedProfile("Driver Two");
}

// A sign-in without a display name (its write once failed) asks for creation before the profile is read; the
// stored profile must survive it.
TEST_F(ProfileStartupTest, ARestartWithoutADisplayNameKeepsTheStoredProfile) {
    FirstStartWithNewProfile("");
    ExpectRestartReadsTheSavedProfile("");
}

// The part on its own, for a signed-in player.
class ProfilePartTest : public backend_testing::FunctionFixture {
protected:
    // The listener is added and given a step before the sign-in, so it is already in place when
    // the first backend calls are made.
    ProfilePartTest() {
        heard = NewObject("Heard")->Add<ProfileHeard>();
        Step();
        SignIn("device-profile");
    }

    // The stored text of a player-data key ("" when absent).
    std::string Stored(const std::string& key) {
        // Asks the backend instead of looking at the local profile, so a test that uses it proves
        // the save arrived. A key stored with empty text cannot be told from a missing one.
        platform::backend::GetUserDataRequest request;
        request.Keys = std::vector<std::string>{key};
        auto result = Sdk<platform::backend::GetUserDataRequest, platform::backend::GetUserDataResult>("GetUserData", request);
        const auto it = result.Data.find(key);
        return it == result.Data.end() ? "" : it->second.Value;
    }
    // Falls back to a default record when the stored text does not read as one. A check for a
    // default value, such as ProfileGameState None, therefore passes with nothing stored as well;
    // the tests pair it with a save count to rule that out.
    M::ProfileGame StoredGame() {
        auto read = M::ModelJson::Read<M::ProfileGame>(Stored("GameProfile"));
        return read && read.Value() ? *read.Value() : M::ProfileGame{};
    }
    // Runs the engine until no backend call is open. On a timeout the failure is recorded, but
    // ASSERT_TRUE returns from this helper alone and the test carries on.
    void Settle() { ASSERT_TRUE(StepUntil([] { return PlayFabSdk::Current().PendingCount() == 0; })); }
    // A running total of UpdateUserData calls, whichever key they write. It is not reset between
    // steps, so tests expect growing totals or subtract an earlier value.
    static int Saves() { return PlayFabSdk::Current().CallCount("UpdateUserData"); }

    // A free-standing part, separate from the pfProfile inside a PlayFabManager; changes to one do
    // not show in the other.
    Jov::PF_Profile profile;
    ProfileHeard* heard = nullptr;
};

TEST_F(ProfilePartTest, AFreeDriveStartsOnceWithinTwoRealSecondsAlsoWhilePaused) {
    M::MissionData selection;
    selection.FromTargetType = M::FromTargetType::FreeDrive;
    profile.FreeDriveSelected(selection);

    // With a time scale of 0 the scaled clock stands still, so the later start can get through
    // just because the guard measures real time.
    engine::Time::setTimeScale(0);
    Step();
    profile.StartFreeDrive();
    // The second start comes 1.0 second after the first, inside the two-second guard, and is
    // dropped: one save, not two.
    StepSeconds(1.0);
    profile.StartFreeDrive();
    Settle();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(StoredGame().FromTargetType, M::FromTargetType::FreeDrive);
    EXPECT_EQ(StoredGame().ProfileGameState, M::ProfileGameState::Selected);
    EXPECT_EQ(StoredGame().MissionType, M::MissionType::FreeDrive);
    EXPECT_FALSE(profile.selectedMissionData) << "the selection is consumed";

    // Past the guard with no new selection: the consumed one reads as the default selection.
    StepSeconds(1.1);
    // Now 1.0 + 1.1 = 2.1 real seconds have passed since the accepted start. The dropped attempt
    // must not have restarted the guard, or just 1.1 seconds would count and this start would be
    // dropped too.
    profile.StartFreeDrive();
    Settle();
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(StoredGame().FromTargetType, M::FromTargetType::None);

    // Joining a room stands in the default selection.
    StepSeconds(2.1);
    // The order is the point here: the drive is selected first and the room joined after it, so
    // the None seen below shows that joining replaced a real selection.
    profile.FreeDriveSelected(selection);
    profile.OnJoinedRoom();
    profile.StartFreeDrive();
    Settle();
    EXPECT_EQ(Saves(), 3);
    EXPECT_EQ(profile.profileGame->FromTargetType, M::FromTargetType::None);
    // Put back to normal speed, since the scale is set on the engine's clock and not on this
    // profile.
    engine::Time::setTimeScale(1);
}

TEST_F(ProfilePartTest, TheStoredGameProfileIsResetUnlessInGameAndUnreadableKeysAreReportedAndHoldTheRead) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> stored;
        // The expected return value of MapProfileData: false as soon as one key could not be read,
        // even if others were.
        bool mapped;
        M::ProfileGameState state;
        // How many saves this case adds, not the running total.
        int saves;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"a selected drive is reset and saved",
         {{"GameProfile", R"({"ProfileGameState": "Selected", "MissionType": "FreeDrive", "Distance": 12.5})"}},
         true, M::ProfileGameState::None, 1, {}},
        {"a drive in game is kept and not saved",
         {{"GameProfile", R"({"ProfileGameState": "InGame", "MissionType": "FreeDrive", "Distance": 12.5})"}},
         true, M::ProfileGameState::InGame, 0, {}},
        {"no stored game profile keeps the default and saves nothing", {}, true, M::ProfileGameState::None, 0, {}},
        {"text that is not a record is reported and keeps the default",
         {{"GameProfile", "{ not json"}, {"TimeProfile", "{}"}}, false, M::ProfileGameState::None, 0, {"GameProfile"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new part for each case, so that a record mapped by one row cannot pass for the default
        // of the next.
        Jov::PF_Profile part;
        // These copy the pointers, not the records, so the checks at the end compare which object
        // the part holds. The contents could not tell: a TimeProfile of "{}" carries no values,
        // yet it must still put a new object in place.
        const auto defaultGame = part.profileGame;
        const auto defaultTime = part.profileTime;
        heard->calls.clear();
        heard->errorData.clear();
        const int before = Saves();
        std::map<std::string, platform::backend::UserDataRecord> data;
        for (const auto& [key, text] : c.stored) data[key].Value = text;
        EXPECT_EQ(part.MapProfileData(data), c.mapped);
        Settle();
        EXPECT_EQ(part.profileGame->ProfileGameState, c.state);
        EXPECT_EQ(Saves() - before, c.saves);
        EXPECT_EQ(heard->errorData, c.errors);
        if (c.state == M::ProfileGameState::InGame) {
            EXPECT_FLOAT_EQ(part.profileGame->Distance, 12.5f);
        }
        // The reset covers the whole record and not just its state: the distance goes from 12.5
        // back to 0 and the stored mission type from FreeDrive to None.
        if (c.saves == 1) {
            EXPECT_FLOAT_EQ(part.profileGame->Distance, 0.0f);
            EXPECT_EQ(StoredGame().MissionType, M::MissionType::None);
        }
        if (!c.mapped) {
            EXPECT_EQ(part.profileGame, defaultGame);
            EXPECT_NE(part.profileTime, defaultTime) << "the other keys are still mapped";
        }
    }
}

// Three items arrive, of which the rim is skipped. Each of the two trucks costs two saves in the
// tutorial, one for the selection and one for the tutorial step, which makes 4; the last truck in
// the list stays selected.
TEST_F(ProfilePartTest, BoughtTrucksAreSelectedInTurnWithATutorialStepEachDuringTheTutorial) {
    profile.profileGeneral->ProfileState = M::ProfileState::Tutorial;
    std::vector<platform::backend::ItemInstance> items(3);
    items[0].ItemClass = "Truck";
    items[0].ItemInstanceId = "truck-a";
    items[1].ItemClass = "Rim";
    items[1].ItemInstanceId = "rim-a";
    items[2].ItemClass = "Truck";
    items[2].ItemInstanceId = "truck-b";
    profile.MapSelected(items);
    Settle();
    EXPECT_EQ(Saves(), 4) << "twice per truck during the tutorial";
    EXPECT_EQ(heard->Count("tutorial(" + Name(M::TutorialState::DailyLogin) + ")"), 2);
    EXPECT_EQ(profile.profileGeneral->SelectedTruckInstanceId, "truck-b");
    auto stored = M::ModelJson::Read<M::ProfileGeneral>(Stored("GeneralProfile"));
    ASSERT_TRUE(stored && stored.Value());
    EXPECT_EQ(stored.Value()->SelectedTruckInstanceId, "truck-b");

    // Outside the tutorial a truck costs a single save: 4 so far, plus one for MapSelected and one
    // for MyTrucksSelected, gives the 6 expected below.
    profile.profileGeneral->ProfileState = M::ProfileState::Done;
    profile.MapSelected({items[0]});
    profile.MyTrucksSelected("truck-c");
    profile.FinishTutorial();  // not in the tutorial: nothing changes, nothing is saved
    Settle();
    EXPECT_EQ(Saves(), 6);
    EXPECT_EQ(profile.profileGeneral->SelectedTruckInstanceId, "truck-c");
    EXPECT_EQ(profile.profileGeneral->ProfileState, M::ProfileState::Done);
}

// The device's time zone for one test, put back afterwards.
class TimeZone {
public:
    // The old value is copied into a string at once, because the pointer from getenv may no longer
    // hold after setenv. tzset() makes the C library take up the new zone. The setting is
    // process-wide, so the object has to live as long as the code that depends on it.
    explicit TimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        // A variable that was not set is removed again instead of being set to empty text, which
        // the C library would treat differently.
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> previous_;
};

TEST_F(ProfilePartTest, AWatchToEarnRewardMovesToTheNextPlacementStampedInUtcAndOtherRewardsCloseTheProPack) {
    // In this POSIX notation the sign is reversed: -5:30 after the name means five and a half
    // hours ahead of UTC.
    const TimeZone zone("<+0530>-5:30");
    const auto utc = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{22};
    // Replaces the profile's clock with a fixed instant, so the stamped fields can be compared
    // exactly. The instant is captured by value and does not depend on this scope.
    profile.utcNow = [utc] { return std::chrono::time_point_cast<std::chrono::milliseconds>(utc); };
    // The ladder wraps at the number of watch-to-earn placements the ad part holds.
    auto* owner = NewObject("Backend")->Add<Jov::PlayFabManager>();
    // The part under test is still the fixture's own; the owner is there so that it can look up
    // the placement list in pfAd.
    profile.playFabManager = owner;
    const auto holdPlacements = [&](int count) {
        auto& list = *owner->pfAd.watchToEarnAdData.adPlacementDataList;
        list.clear();
        for (int i = 0; i < count; ++i)
            list.push_back(std::make_shared<M::AdPlacementData>(i, "watch_earn_android", "id", "reward", "name", M::AdType::WatchToEarn));
    };
    struct Case {
        M::AdType type;
        int index;
        int placements;
        int availableIndex;  // -1: the watch-to-earn record is left alone
    };
    const Case cases[] = {
        {M::AdType::WatchToEarn, 1, 4, 2},
        {M::AdType::WatchToEarn, 3, 4, 0},
        {M::AdType::WatchToEarn, 1, 2, 0},
        {M::AdType::WatchToEarn, 1, 0, 0},
        {M::AdType::LuckyWheel, 2, 4, -1},
        {M::AdType::ProPack, 0, 4, -1},
    };
    // The next index is the rewarded one plus one, and goes back to 0 once that reaches the number
    // of placements: 1 of 4 gives 2, 3 of 4 would give 4 and so gives 0, 1 of 2 gives 0 as well.
    // With no placements the result is also 0, so the count cannot be used as a divisor unchecked.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(M::ModelEnum::Name(c.type)) + " " + std::to_string(c.index) + " of " + std::to_string(c.placements));
        holdPlacements(c.placements);
        heard->calls.clear();
        // Holds the record from before the reward, so the rows that must leave it alone can show
        // that it was not replaced.
        const auto before = profile.profileAd->profileWatchToEarn;
        profile.OnRewardAd(M::AdPlacementData(c.index, "watch_earn_android", "id", "reward", "name", c.type));
        // Other ad types raise exactly one event and touch nothing else, so the checks of index
        // and time below do not apply to them.
        if (c.availableIndex < 0) {
            EXPECT_EQ(heard->calls, std::vector<std::string>{"closeProPack"});
            EXPECT_EQ(profile.profileAd->profileWatchToEarn, before);
            continue;
        }
        EXPECT_TRUE(heard->calls.empty());
        const auto& reward = profile.profileAd->profileWatchToEarn;
        ASSERT_TRUE(reward && reward->LastRewardedTime);
        EXPECT_EQ(reward->AvailableIndex, c.availableIndex);
        EXPECT_EQ(reward->LastRewardedPlacementName, "watch_earn_android");
        // A device five and a half hours east still stamps 22:00 UTC, not 03:30 of its next day.
        const M::JovTimeData& time = *reward->LastRewardedTime;
        EXPECT_EQ(time.Year, 2026);
        EXPECT_EQ(time.Month, 3);
        EXPECT_EQ(time.Day, 2);
        EXPECT_FLOAT_EQ(time.Hour, 22.f);
    }
    Settle();
    EXPECT_EQ(Saves(), 0) << "the ad function's answer brings the stored record";
}

TEST_F(ProfilePartTest, EachCompletedAchievementIsAppendedUnseenAndSaved) {
    // Before the stored list is read, the record is a placeholder: saving it would overwrite the stored list.
    profile.AchievementCompleted(M::AchievementType::MrMoneybags);
    Settle();
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(profile.profileAchievement->profileAchievementDataList->empty());

    // Reading the stored data sets profileReady, and from then on completed achievements are taken
    // up and saved.
    profile.GetProfileData();
    Settle();
    ASSERT_TRUE(profile.profileReady);
    // The same achievement twice is deliberate: the list does not merge duplicates, so three calls
    // give three entries and three saves, in call order.
    profile.AchievementCompleted(M::AchievementType::TruckDriver);
    profile.AchievementCompleted(M::AchievementType::TruckDriver);
    profile.AchievementCompleted(M::AchievementType::LuckyDriver);
    Settle();
    EXPECT_EQ(Saves(), 3);
    auto stored = M::ModelJson::Read<M::ProfileAchievement>(Stored("AchievementProfile"));
    ASSERT_TRUE(stored && stored.Value() && stored.Value()->profileAchievementDataList);
    std::vector<std::pair<M::AchievementType, bool>> entries;
    for (const auto& entry : *stored.Value()->profileAchievementDataList) entries.emplace_back(entry->achievementType, entry->Showed);
    using Entries = decltype(entries);
    // The macro would split a bare braced list at its commas, hence the extra parentheses; the
    // alias gives the list a type, so it can be compared with the collected pairs.
    EXPECT_EQ(entries, (Entries{{M::AchievementType::TruckDriver, false},
                                {M::AchievementType::TruckDriver, false},
                                {M::AchievementType::LuckyDriver, false}}));
    EXPECT_EQ(profile.profileAchievement->profileAchievementDataList->size(), 3u);
    EXPECT_EQ(heard->Failures(), 0);
}

// The profile functions reach the part through the backend client's instance.
class ProfileFunctionsClientTest : public ProfilePartTest {
protected:
    // The base constructor has already signed the player in, so the client is added without
    // running its start-up through Init(). Tests of this fixture look at manager->pfProfile, where
    // the answers land, and not at the inherited profile.
    ProfileFunctionsClientTest() {
        manager = NewObject("Client")->Add<Jov::PlayFabManager>();
        Step();
    }
    Jov::PlayFabManager* manager = nullptr;
};

TEST_F(ProfileFunctionsClientTest, APostedMailIsReadBackAndMarkedReadAndEmptyOrPassedCallsSendNothing) {
    // Counted first because earlier calls may already be in the total; the check is that the two
    // calls below add none.
    const int before = PlayFabSdk::Current().CallCount("ExecuteFunction");
    Jov::PF::Azure_Profile::ProfileNewsReadData::Run({});
    M::AdPlacementData passed(0, "placement", "id", "reward", "name", M::AdType::WatchToEarn);
    passed.AdState = M::AdState::Passed;
    Jov::PF::Azure_Profile::ProfileAdData::Run(passed);
    // A few steps give a request that was wrongly queued time to go out before the count is
    // compared.
    Step(3);
    EXPECT_EQ(PlayFabSdk::Current().CallCount("ExecuteFunction"), before);
    EXPECT_TRUE(heard->calls.empty());

    M::OrderedMap<M::Text> values;
    values.Set("truck_000", M::Text("Hauler"));
    manager->pfAzure.ProfileNews("news_purchase_truck_title", "news_purchase_truck_message", "news_purchase_truck_sender",
                                 values);
    // A reference to the member itself, so the wait below also sees a record that an answer has
    // put in place of the old one.
    auto& news = manager->pfProfile.profileNews;
    ASSERT_TRUE(StepUntil([&] { return news->newsList && news->newsList->size() == 1; }));
    const M::JovNews& mail = *news->newsList->front();
    EXPECT_EQ(mail.TitleId, "news_purchase_truck_title");
    ASSERT_TRUE(mail.NewsId && !mail.NewsId->empty());
    EXPECT_NE(mail.NewsState, M::NewsState::Read);

    // An unknown id goes first in the list to show that it neither causes an error nor keeps the
    // real mail after it from being marked.
    manager->pfAzure.ProfileNewsRead({"no-such-mail", *mail.NewsId});
    ASSERT_TRUE(StepUntil([&] { return heard->Count("newsRead") == 1; }));
    // Goes through the list again instead of using mail, because the entry that mail refers to may
    // have been replaced since.
    EXPECT_EQ(news->newsList->front()->NewsState, M::NewsState::Read);
    EXPECT_EQ(heard->Failures(), 0);
}

TEST_F(ProfileFunctionsClientTest, AnExperienceAnswerSetsTheServersTotalAndReplacesTheBalances) {
    SetBalance("CM", 700);
    manager->pfProfile.profileStatistics->Experience = 5000;  // a stale local figure, not to be added to
    manager->pfAzure.EditExperience(40);
    ASSERT_TRUE(StepUntil([&] { return heard->Count("experience") == 1; }));
    // The balances and the close event may come a little after the experience event, so two more
    // steps pass before the complete order is compared.
    Step(2);
    // The result is the service's total of 40; adding the earned amount to the local figure would
    // have given 5040.
    EXPECT_EQ(manager->pfProfile.profileStatistics->Experience, 40);
    ASSERT_TRUE(manager->pfInventory.virtualCurrency);
    EXPECT_EQ(manager->pfInventory.virtualCurrency->CashCount, 700);
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"experience", "balances", "close"}));

    heard->calls.clear();
    manager->pfAzure.EditExperience(-1);  // refused by the service: nothing changes
    // The refusal comes back inside the function's answer and so as a contextError, not as one of
    // the other two kinds of error.
    ASSERT_TRUE(StepUntil([&] { return heard->Count("contextError") == 1; }));
    EXPECT_EQ(manager->pfProfile.profileStatistics->Experience, 40);
}

// Needs the engine alone: no sign-in and no backend service, since the quit time lives in the
// local preferences.
class DataMasterTest : public testing_support::EngineTest {};

// The last quit time is read back when it is one; a first start or a damaged value logs no difference.
TEST_F(DataMasterTest, TheTimeSinceTheLastQuitIsLoggedOnlyWhenOneIsStored) {
    struct Case {
        const char* stored;
        bool difference;
    };
    // "12abc" is there because it starts with digits: a parser that stops at the first other
    // character would accept it as 12, while the whole text has to be a number.
    for (const Case& c : {Case{"", false}, Case{"not a number", false}, Case{"12abc", false}, Case{"1772445600000", true}}) {
        SCOPED_TRACE(c.stored);
        // The value must be stored before the component is added, as it is read when the component
        // starts.
        engine::Prefs::SetString(Jov::DataMaster::kPrefKey, c.stored);
        log().Clear();
        // The components of earlier rows stay alive, which is why quitting after the loop is
        // answered by four of them.
        auto* master = NewObject("DataMaster")->Add<Jov::DataMaster>();
        Step();
        EXPECT_EQ(master->hasOldDate, c.difference);
        EXPECT_EQ(log().Count("Difference: "), c.difference ? 1 : 0);
        EXPECT_EQ(log().Count("oldDate: none"), c.difference ? 0 : 1);
    }

    // Quitting stores the time as a number.
    engine::App::Quit();
    Step();
    EXPECT_EQ(log().Count("Saving this date to prefs: "), 4) << "each of the four components";
    const std::string stored = engine::Prefs::GetString(Jov::DataMaster::kPrefKey);
    // The last row left its own number in the preferences, so a different value proves that
    // quitting wrote a new one; digits alone mean that the next start can read it back.
    EXPECT_NE(stored, "1772445600000");
    EXPECT_TRUE(!stored.empty() && std::all_of(stored.begin(), stored.end(), [](char ch) { return ch >= '0' && ch <= '9'; }));
}

}  // namespace
