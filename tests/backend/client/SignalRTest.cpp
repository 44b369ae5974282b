/*
 * Drives the connection test screen against an in-process hub and the local service: messages
 * pushed to its text, sends from its button, and the address and token the service hands out.
 * SetUp installs the hub, points the settings at it and gives the screen its widgets before a test
 * starts a connection. NewStart, Deliver and Answered then carry a test over the frames in which
 * connections open, messages arrive and the service replies. Results are read from the log, the
 * hub's counters and the screen's text, and a token that was used must not turn up in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/SignalRSettings.h"
#include "backend/SignalR_Test.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/functions/SignalRConnectionResponse.h"
#include "platform/hub/HubService.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::service::Json;
using platform::hub::HubService;

constexpr const char* kBaseUrl = "inproc://hub";  // the shipped seed's hubBaseUrl

// The token the connection test's announcement carries, which the log must never show.
class TokenHeard : public engine::Component {
public:
    std::string token;
    void OnEnabled() override { Jov::Events::PlayFab::OnSignalRConnection += {this, &TokenHeard::OnConnection}; }
    void OnDisabled() override { Jov::Events::PlayFab::OnSignalRConnection -= {this, &TokenHeard::OnConnection}; }

private:
    void OnConnection(const std::string&, const std::string& accessToken) { token = accessToken; }
};

// The signed-in player's client with the hub installed as a developer build installs it, and the test screen.
class SignalRTest : public backend_testing::PlayerClientFixture {
protected:
    // Lets a derived fixture change the seed content; the empty default leaves it as it is.
    explicit SignalRTest(std::function<void(backend_testing::SeedContent&)> editSeed = {})
        : PlayerClientFixture(std::move(editSeed)) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // The hub asks the same service that issues the tokens. A token is accepted when
        // VerifyHubToken returns a value.
        auto* service = &this->service();
        hub().Install(kBaseUrl, [service](std::string_view token) { return service->VerifyHubToken(token).has_value(); });
        auto& settings = runtime().System<Jov::SignalRSettings>();
        settings.hubBaseUrl = kBaseUrl;
        // The setting is a function that reads the field when it is called, so a test can fill
        // pubSubToken after SetUp has run.
        settings.pubSubAccessToken = [this] { return pubSubToken; };
        engine::GameObject* screen = NewObject("SignalRTest");
        test = screen->Add<Jov::SignalR_Test>();
        test->ReceivedText = engine::GameObject::Create("ReceivedText", screen)->Add<engine::Text>();
        test->MessageInput = engine::GameObject::Create("MessageInput", screen)->Add<engine::InputField>();
        test->SendButton = engine::GameObject::Create("SendButton", screen)->Add<engine::Button>();
    }

    HubService& hub() { return runtime().System<HubService>(); }

    // A token the service issued to the player, as the developer would put it in the setting.
    std::string IssuedToken() {
        // A reply without a token gives an empty string, so the caller has to check the result
        // before relying on it.
        const auto reply = Reply<M::SignalRConnectionResponse>(Run("SignalRConnectionInfoGetFunction", Json::object()));
        return reply->AccessToken.value_or("");
    }

    // Runs the test start and waits until both its connections have been tried.
    void NewStart() {
        // Counting from the lines already logged makes a second start in the same test wait for
        // its own results and not be satisfied by those of the first.
        const int tried = log().Count("connection ") + log().Count("Error ");
        test->NewStartTest();
        // A failed ASSERT leaves this helper but not the calling test, which goes on and fails at
        // its own checks.
        ASSERT_TRUE(StepUntil([&] { return log().Count("connection ") + log().Count("Error ") >= tried + 2; }));
        Step(2);
    }

    void Deliver() {
        // The hub gives out its waiting messages first; the frames after it let the client act on
        // them.
        hub().FlushReceives();
        Step(2);
    }

    // Looks for the text anywhere in a line's message, so a token inside a longer address or JSON
    // reply is found too.
    bool LogHolds(const std::string& secret) const {
        for (const auto& line : const_cast<SignalRTest*>(this)->log().Lines())
            if (line.message.find(secret) != std::string::npos) return true;
        return false;
    }

    Jov::SignalR_Test* test = nullptr;
    std::string pubSubToken;
};

TEST_F(SignalRTest, TheTestStartShowsPushedMessagesInArrivalOrderAndNeverLogsTheToken) {
    // Has to be in place before NewStart, as the publish/subscribe connection takes its token from
    // the setting.
    pubSubToken = IssuedToken();
    ASSERT_FALSE(pubSubToken.empty());
    NewStart();
    EXPECT_EQ(hub().StartedConnections(), 2) << "the publish/subscribe connection and the one that receives";
    EXPECT_EQ(log().Count("connection Connected"), 2);
    EXPECT_TRUE(log().Contains("hubConnection inproc://hub/hub"));
    EXPECT_TRUE(log().Contains("hubConnection inproc://hub/client/"));

    // Both messages are pushed before one Deliver, so the order inside a single batch is tested.
    // The text joins them with a line break and has none at the end.
    hub().Push("ReceiveMessage", "a", "x");
    hub().Push("ReceiveMessage", "b", "y");
    Deliver();
    EXPECT_EQ(test->ReceivedText->text(), "User:a Message:x\nUser:b Message:y");
    EXPECT_FALSE(LogHolds(pubSubToken));
}

TEST_F(SignalRTest, EachStartAddsASendPerPressAndAnEmptyInputSendsAnEmptyText) {
    // Two starts leave two send handlers on the button. Two presses therefore give four
    // invocations: "hello" twice, then the empty text twice.
    NewStart();
    NewStart();
    ASSERT_TRUE(manager->pfSignalR.connector);
    test->MessageInput->setText("hello");
    test->SendButton->Click();
    test->MessageInput->setText("");
    test->SendButton->Click();
    Deliver();
    EXPECT_EQ(hub().Invocations(), (std::vector<std::string>{"SendMessage(Example, hello)", "SendMessage(Example, hello)",
                                                             "SendMessage(Example, )", "SendMessage(Example, )"}));
}

TEST_F(SignalRTest, ARefusedAddressIsLoggedAndTheStartStillWiresTheSendButton) {
    // Refuses just the address ending in /hub, the connection that carries the button's messages;
    // the other address stays open.
    hub().RefuseUrl(std::string(kBaseUrl) + "/hub");
    NewStart();
    EXPECT_TRUE(log().Contains("Error The hub refused the connection to inproc://hub/hub"));
    EXPECT_EQ(log().Count("connection Connected"), 1) << "the publish/subscribe connection still opens";
    // The handler is there despite the refusal, so the press ends in a logged error and no message
    // reaches the hub.
    test->SendButton->Click();
    ASSERT_TRUE(StepUntil([&] { return log().Contains("Error the connection is not connected"); }));
    EXPECT_TRUE(hub().Invocations().empty());
}

TEST_F(SignalRTest, TheConnectionTestConnectsWithTheServicesAddressAndToken) {
    auto* token = NewObject("TokenHeard")->Add<TokenHeard>();
    Step();
    const auto heardNow = Answered([&] { test->SignalRConnectionTest(); });
    EXPECT_EQ(heardNow, (Calls{"close(true)", "signalRConnection(inproc://hub)", "close(false)"}));
    // The events above end with the service's answer, while the connection opens later, so the log
    // has to be awaited separately.
    ASSERT_TRUE(StepUntil([&] { return log().Count("hubConnection ") >= 2; }));
    EXPECT_TRUE(log().Contains("SignalRConnectionData: "));
    EXPECT_EQ(hub().StartedConnections(), 1);
    // An empty string is found in any log line, so the secrecy check below means something only
    // once a token has been heard.
    ASSERT_FALSE(token->token.empty());
    EXPECT_FALSE(LogHolds(token->token)) << "neither the reply nor the connection shows the token";
}

class SignalRHubOffTest : public SignalRTest {
protected:
    // SetUp still installs the hub. The refusal thus comes from the service's token function and
    // not from an unreachable hub.
    SignalRHubOffTest() : SignalRTest([](backend_testing::SeedContent& seed) { seed.config.hubEnabled = false; }) {}
};

TEST_F(SignalRHubOffTest, TheTokenFunctionRefusesAndTheFramesErrorEventsFollow) {
    const auto heardNow = Answered([&] { test->SignalRConnectionTest(); });
    // The dialogue's opening is followed by the error event and no close(false); no address is
    // announced, so no connection is started.
    EXPECT_EQ(heardNow, (Calls{"close(true)", "contextError(NOT_ALLOWED)"}));
    Step(5);
    EXPECT_EQ(hub().StartedConnections(), 0);
}

}  // namespace
