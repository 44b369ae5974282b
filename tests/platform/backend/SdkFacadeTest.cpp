/*
 * Exercises the client API from the caller's side: requests go out through PlayFabClientAPI or
 * PlayFabProfilesAPI, and the answers reach the handlers while the engine steps its frames. Most
 * tests install the embedded backend first, either inline or on a worker thread, and then step
 * until a handler has set a flag or a value. They fix what callers may rely on: no answer inside
 * the call itself, one answer per call, answers in the order of the calls, and none after
 * shutdown. The test controls for failures, delays and held answers are covered as well, and so is
 * a restart on the same database file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "support/backend/BackendFixture.h"
#include "support/EngineTest.h"
#include "support/Files.h"

namespace {

using namespace platform::backend;
using platform::backend::embedded::EmbeddedTransport;

// Tests choose their transport themselves: nothing is installed until Install is called, and one
// test sets a transport of its own instead.
class SdkFacadeTest : public testing_support::EngineTest {
protected:
    // Inline is the default because its answers depend on frames alone, while the worker also
    // needs real time.
    void Install(EmbeddedTransport::Mode mode = EmbeddedTransport::Mode::Inline) {
        service_ = embedded::InstallEmbeddedBackend(
            runtime(), backend_testing::TestServiceOptions(backend_testing::MinimalSeed(), keys_, clock_), mode);
    }

    // The worker answers on its own thread, in real time: give it a moment each frame.
    bool StepUntilAnswered(const std::function<bool()>& condition) {
        // The condition is tried before the sleep, so a finished wait costs no extra time. An
        // unfinished one gives the worker about 2 ms per frame.
        return StepUntil([&] {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return false;
        });
    }

    // The handlers refer to local variables, which works because the function waits for the answer
    // before it returns. A device id seen before leads back to the same player. A failed assertion
    // here leaves only this helper, not the test that called it.
    void SignIn(const std::string& deviceId) {
        bool done = false;
        LoginWithAndroidDeviceIDRequest request;
        request.AndroidDeviceId = deviceId;
        request.CreateAccount = true;
        PlayFabClientAPI::LoginWithAndroidDeviceID(
            request, [&](const LoginResult&) { done = true; }, [&](const PlayFabError& e) { FAIL() << e.Report(); });
        ASSERT_TRUE(StepUntilAnswered([&] { return done; }));
    }

    static UpdateUserDataRequest Write(const std::string& key, const std::string& value) {
        UpdateUserDataRequest request;
        request.Data[key] = value;
        return request;
    }

    // Declared before the service, so members are destroyed in the order service, keys, clock.
    backend_testing::TestClock clock_;
    backend_testing::TestKeys keys_;
    // The test's own share of the service. It must be reset before a restart, or it would keep the
    // old service alive.
    std::shared_ptr<service::BackendService> service_;
};

TEST_F(SdkFacadeTest, AnswersComeInALaterFrameExactlyOnce) {
    Install();
    // Counters and not flags, so that a second answer to the same call would be noticed.
    int successes = 0, failures = 0;
    LoginResult login;
    LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = "device-1";
    request.CreateAccount = true;
    request.Info.GetUserAccountInfo = true;
    PlayFabClientAPI::LoginWithAndroidDeviceID(
        request,
        [&](const LoginResult& result) {
            ++successes;
            login = result;
        },
        [&](const PlayFabError&) { ++failures; });
    EXPECT_EQ(successes + failures, 0);  // never inside the call
    // The call is already registered as pending although no frame has run.
    EXPECT_EQ(PlayFabSdk::Current().PendingCount(), 1);

    ASSERT_TRUE(StepUntil([&] { return successes + failures > 0; }));
    // Five further frames give a repeated answer the chance to arrive before the counts are
    // checked.
    Step(5);
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(login.PlayFabId.size(), 16u);
    ASSERT_TRUE(login.AccountInfo.has_value());
    // The sign-in also sets the shared context that later calls use; the player id must be the one
    // in the answer.
    EXPECT_EQ(PlayFabSdk::Current().AuthenticationContext().PlayFabId, login.PlayFabId);
    EXPECT_TRUE(PlayFabSdk::Current().IsClientLoggedIn());
}

TEST_F(SdkFacadeTest, AHandlersNewCallIsNotAnsweredInTheSamePump) {
    Install();
    SignIn("device-chain");
    // -1 stands for "not answered yet", as a frame count is never negative.
    std::int64_t firstFrame = -1, secondFrame = -1;
    PlayFabProfilesAPI::GetProfile(
        {},
        [&](const GetEntityProfileResponse&) {
            firstFrame = runtime().TimeData().frameCount;
            // Called from inside a handler, while answers are being delivered. If the new call
            // were answered in the same round, two handlers chasing each other could keep a frame
            // from ending.
            PlayFabProfilesAPI::GetProfile(
                {}, [&](const GetEntityProfileResponse&) { secondFrame = runtime().TimeData().frameCount; },
                [](const PlayFabError&) {});
        },
        [](const PlayFabError&) {});
    ASSERT_TRUE(StepUntil([&] { return secondFrame >= 0; }));
    // Strictly greater: the second answer has to wait for a later frame, not merely come later in
    // the same one.
    EXPECT_GT(secondFrame, firstFrame);
}

TEST_F(SdkFacadeTest, OnePlayersCallsApplyInOrder) {
    Install();
    SignIn("device-fifo");
    std::string read;
    // Sent together: the write is applied before the read, and the last save of a key wins.
    PlayFabClientAPI::UpdateUserData(Write("GameProfile", R"({"Level":1})"), {}, {});
    // Neither write has handlers, which is allowed. The test does not wait between the calls, so
    // only their order can make the second value win.
    PlayFabClientAPI::UpdateUserData(Write("GameProfile", R"({"Level":2})"), {}, {});
    GetUserDataRequest get;
    get.Keys = std::vector<std::string>{"GameProfile"};
    // If the key were missing, at() would throw inside the handler and the value would stay empty,
    // so the wait below would fail.
    PlayFabClientAPI::GetUserData(
        get, [&](const GetUserDataResult& result) { read = result.Data.at("GameProfile").Value; },
        [&](const PlayFabError& e) { FAIL() << e.Report(); });
    ASSERT_TRUE(StepUntil([&] { return !read.empty(); }));
    EXPECT_EQ(read, R"({"Level":2})");
}

TEST_F(SdkFacadeTest, AThrowingHandlerDoesNotStopTheNextAnswer) {
    Install();
    SignIn("device-throw");
    bool second = false;
    // The first handler throws during delivery. The answer to the next call must still be handed
    // out, and the fault is logged with the name of the call.
    PlayFabProfilesAPI::GetProfile(
        {}, [](const GetEntityProfileResponse&) { throw std::runtime_error("handler fault"); },
        [](const PlayFabError&) {});
    PlayFabProfilesAPI::GetProfile(
        {}, [&](const GetEntityProfileResponse&) { second = true; }, [](const PlayFabError&) {});
    ASSERT_TRUE(StepUntil([&] { return second; }));
    EXPECT_TRUE(log().Contains("backend handler failed: GetProfile"));
}

TEST_F(SdkFacadeTest, TestControlsAndErrors) {
    Install();
    auto& sdk = PlayFabSdk::Current();
    // Calls without a session are refused by the service.
    PlayFabError seen;
    // No one has signed in yet, so this call carries no session and is answered with 401.
    bool failed = false;
    PlayFabProfilesAPI::GetProfile(
        {}, [](const GetEntityProfileResponse&) {},
        [&](const PlayFabError& e) {
            seen = e;
            failed = true;
        });
    ASSERT_TRUE(StepUntil([&] { return failed; }));
    EXPECT_EQ(seen.ErrorCode, PlayFabErrorCode::NotAuthenticated);
    EXPECT_EQ(seen.HttpCode, 401);

    SignIn("device-controls");
    PlayFabError scripted;
    scripted.HttpCode = 400;
    scripted.ErrorCode = PlayFabErrorCode::ReceiptAlreadyUsed;
    scripted.ErrorName = "ReceiptAlreadyUsed";
    // The scripted error applies to one call of this name; after it the calls reach the service
    // again.
    sdk.FailNextCall("GetProfile", scripted);
    failed = false;
    PlayFabProfilesAPI::GetProfile(
        {}, [](const GetEntityProfileResponse&) {},
        [&](const PlayFabError& e) {
            seen = e;
            failed = true;
        });
    ASSERT_TRUE(StepUntil([&] { return failed; }));
    EXPECT_EQ(seen.ErrorCode, PlayFabErrorCode::ReceiptAlreadyUsed);
    // Custom data set by the caller has to appear in the report, while the session ticket must
    // not, as reports may end up in logs.
    seen.CustomData = "storeId store_truck";
    EXPECT_NE(seen.Report().find("storeId store_truck"), std::string::npos);
    EXPECT_EQ(seen.Report().find(sdk.AuthenticationContext().ClientSessionTicket), std::string::npos);

    // Stays in force until it is switched off below, unlike the scripted error, which is used up
    // by one call.
    sdk.SetServiceUnavailable(true);
    failed = false;
    PlayFabProfilesAPI::GetProfile(
        {}, [](const GetEntityProfileResponse&) {},
        [&](const PlayFabError& e) {
            seen = e;
            failed = true;
        });
    ASSERT_TRUE(StepUntil([&] { return failed; }));
    EXPECT_EQ(seen.HttpCode, 503);
    sdk.SetServiceUnavailable(false);

    // Held answers wait until released; latency delays them.
    bool answered = false;
    sdk.HoldAnswers(true);
    PlayFabProfilesAPI::GetProfile({}, [&](const GetEntityProfileResponse&) { answered = true; }, {});
    // Ten frames are far more than an answer normally needs, so its absence is due to the hold.
    Step(10);
    EXPECT_FALSE(answered);
    sdk.HoldAnswers(false);
    // Once released, the answer must arrive within two frames.
    ASSERT_TRUE(StepUntil([&] { return answered; }, 2));

    answered = false;
    sdk.SetLatencyFrames(30);
    PlayFabProfilesAPI::GetProfile({}, [&](const GetEntityProfileResponse&) { answered = true; }, {});
    // 20 frames are fewer than the latency of 30, so nothing may have come yet. The wait that
    // follows allows 20 more, 40 in all, which is enough.
    Step(20);
    EXPECT_FALSE(answered);
    ASSERT_TRUE(StepUntil([&] { return answered; }, 20));
    // Calls are counted whatever their outcome: the one without a session, the scripted failure,
    // the unavailable service, the held one and the delayed one make five.
    EXPECT_EQ(sdk.CallCount("GetProfile"), 5);
}

TEST_F(SdkFacadeTest, NothingRunsAfterShutdown) {
    Install();
    bool ran = false;
    // Both handlers set the flag, because after a shutdown not even a failure may be reported.
    PlayFabClientAPI::GetTitleData({}, [&](const GetTitleDataResult&) { ran = true; },
                                   [&](const PlayFabError&) { ran = true; });
    PlayFabSdk::Current().Shutdown();
    // Gives the call that was still open ten frames in which it could wrongly be answered.
    Step(10);
    EXPECT_FALSE(ran);
}

// A transport whose service answers with data that does not fit the result record.
class GarbledTransport : public Transport {
public:
    // Only the id is kept, as the answer does not depend on what was asked.
    void Submit(WireCall call) override { ids_.push_back(call.id); }
    // Answers each waiting id with a success whose version number is a word, then forgets the ids
    // so that none is answered twice.
    void Drain(std::uint64_t, const std::function<void(WireAnswer)>& sink) override {
        for (auto id : ids_) sink({id, Json{{"code", 200}, {"status", "OK"}, {"data", {{"VersionNumber", "nine"}}}}});
        ids_.clear();
    }
    void Shutdown() override {}

private:
    std::vector<std::uint64_t> ids_;
};

TEST_F(SdkFacadeTest, AnUnreadableAnswerIsAFailure) {
    PlayFabSdk::Current().SetTransport(std::make_shared<GarbledTransport>());
    PlayFabError seen;
    bool failed = false, succeeded = false;
    PlayFabProfilesAPI::SetProfileLanguage(
        {"en", std::nullopt}, [&](const SetProfileLanguageResponse&) { succeeded = true; },
        [&](const PlayFabError& e) {
            seen = e;
            failed = true;
        });
    // Waits for either outcome, so a wrong success ends the wait and is reported by the next line.
    ASSERT_TRUE(StepUntil([&] { return failed || succeeded; }));
    EXPECT_TRUE(failed);
    EXPECT_EQ(seen.ErrorCode, PlayFabErrorCode::InvalidResponse);
    // Fixes the numeric value too, since callers may compare or log the number.
    EXPECT_EQ(static_cast<int>(seen.ErrorCode), 1091);
}

TEST_F(SdkFacadeTest, TheWorkerDeliversOnTheMainThreadInOrder) {
    Install(EmbeddedTransport::Mode::Worker);
    SignIn("device-worker");
    std::vector<int> order;
    // The index is captured by value, giving each handler its own number; the list is shared by
    // reference and needs no lock, because handlers run on the main thread.
    for (int i = 0; i < 5; ++i)
        PlayFabProfilesAPI::GetProfile({}, [&order, i](const GetEntityProfileResponse&) { order.push_back(i); }, {});
    // Uses the sleeping wait, since the worker needs real time and frames alone could run out
    // first.
    ASSERT_TRUE(StepUntilAnswered([&] { return order.size() == 5; }));
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Bytes that are not UTF-8 (a name typed in Latin-1) cannot be written as JSON: the call is refused with an
// error the caller handles, on either thread, and the next call goes through.
TEST_F(SdkFacadeTest, TextThatIsNotUtf8IsRefusedAndTheNextCallIsAnswered) {
    for (const auto mode : {EmbeddedTransport::Mode::Inline, EmbeddedTransport::Mode::Worker}) {
        // Names the mode in a failure message, as both rounds run the same lines.
        SCOPED_TRACE(mode == EmbeddedTransport::Mode::Inline ? "inline" : "worker");
        Install(mode);
        SignIn("device-latin1");
        std::vector<std::string> refusals;
        const auto refused = [&refusals](const PlayFabError& e) { refusals.push_back(e.ErrorMessage); };
        // The byte E9 is not valid UTF-8 at this place. The escape ends before the x, which is no
        // hex digit; a letter from a to f would be read as part of it.
        PlayFabClientAPI::UpdateUserTitleDisplayName({"Al\xE9x"}, {}, refused);
        PlayFabClientAPI::UpdateUserData(Write("note", "caf\xE9"), {}, refused);
        // Here the broken text is the key and not the value, which must be refused in the same
        // way.
        PlayFabClientAPI::UpdateUserData(Write("caf\xE9", "note"), {}, refused);
        bool answered = false;
        PlayFabProfilesAPI::GetProfile({}, [&](const GetEntityProfileResponse&) { answered = true; }, {});
        // Answers keep the order of the calls, so once this last one has arrived the three
        // refusals are in as well.
        ASSERT_TRUE(StepUntilAnswered([&] { return answered; }));
        EXPECT_EQ(refusals, std::vector<std::string>(3, "the request holds text that is not valid UTF-8"));
        // Detaches the transport and drops the service, so the second mode starts with a service
        // of its own.
        PlayFabSdk::Current().SetTransport(nullptr);
        service_.reset();
    }
}

TEST_F(SdkFacadeTest, TheDatabaseSurvivesARestart) {
    const testing_support::ScratchFolder scratch("backend-restart");
    const auto& folder = scratch.path();
    // Builds the options anew for each start. Both starts use the same database path, so the
    // second one opens what the first has written.
    auto options = [&] {
        auto o = backend_testing::TestServiceOptions(backend_testing::MinimalSeed(), keys_, clock_);
        o.databasePath = (folder / "backend.sqlite3").string();
        return o;
    };

    service_ = embedded::InstallEmbeddedBackend(runtime(), options(), EmbeddedTransport::Mode::Worker);
    SignIn("device-restart");
    const std::string playerId = PlayFabSdk::Current().AuthenticationContext().PlayFabId;
    bool written = false;
    PlayFabClientAPI::UpdateUserData(Write("TimeProfile", R"({"Hour":9})"),
                                     [&](const UpdateUserDataResult&) { written = true; }, {});
    // Waits until the write is confirmed, since it would otherwise be unclear whether it came
    // before the shutdown.
    ASSERT_TRUE(StepUntilAnswered([&] { return written; }));

    // Releases the test's share first, so that the old service does not hold the database file
    // open across the restart.
    service_.reset();
    RestartRuntime();
    // The second start runs inline, which also shows that the stored data does not depend on the
    // mode that wrote it.
    service_ = embedded::InstallEmbeddedBackend(runtime(), options(), EmbeddedTransport::Mode::Inline);
    SignIn("device-restart");
    // The same device id gives the same player, so the account itself was read back from the file
    // and not created again.
    EXPECT_EQ(PlayFabSdk::Current().AuthenticationContext().PlayFabId, playerId);
    std::string read;
    PlayFabClientAPI::GetUserData({}, [&](const GetUserDataResult& r) { read = r.Data.at("TimeProfile").Value; }, {});
    ASSERT_TRUE(StepUntil([&] { return !read.empty(); }));
    EXPECT_EQ(read, R"({"Hour":9})");
    // The scratch folder is a local and goes before the fixture's members, so the service has to
    // let go of the file here.
    service_.reset();
    RestartRuntime();
}

}  // namespace
