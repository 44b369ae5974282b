/*
 * Runs the developer test screen's messages over the realtime hub. NewStart creates a connector,
 * hooks its incoming messages to UpdateReceivedMessages, waits for its InitAsync and then wires
 * the send button to SendMessage, which hands the typed text to the current connector. The screen
 * is looked up through SignalR_Test::Instance at each use, so a missing screen or widget skips
 * that step. Connect stands apart: it opens a connection of its own and logs it.
 */
#include "backend/PF_SignalR.h"

#include <utility>

#include "backend/PlayFabManager.h"
#include "backend/SignalRConnector.h"
#include "backend/SignalR_Test.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/hub/HubConnection.h"
#include "platform/hub/HubConnectionBuilder.h"

namespace Jov {

engine::Task<void> PF_SignalR::Connect(std::string url, std::string accessToken) {
    // The token lives in the provider only: the connection's text form never shows it.
    auto connection = platform::hub::HubConnectionBuilder()
                          .WithUrl(url, [accessToken] { return accessToken; })
                          .Build();
    co_await connection->Start();
    engine::Log::Info("hubConnection " + connection->ToString());
    if (connection->State() == platform::hub::HubConnectionState::Connected)
        engine::Log::Info("hubConnection " + connection->ConnectionId());
}

engine::Task<void> PF_SignalR::NewStart() {
    auto started = std::make_shared<SignalRConnector>();
    // Stored before the wait below, so SendMessage uses the new connector from here on; the local
    // copy keeps this run's connector alive even if the member is replaced meanwhile.
    connector = started;
    // The hub keeps the connection, and with it this handler, for the life of the process: a message that
    // arrives once the owning manager is gone finds nothing to update.
    const engine::Ref<PlayFabManager> owner = playFabManager;
    const bool owned = playFabManager != nullptr;
    // An empty owner alone is ambiguous: `owned` tells a part that had no manager, which may go
    // on, from one whose manager has gone.
    const auto alive = [owner, owned] { return !owned || owner; };
    started->OnMessageReceived->push_back([this, alive](const PF::Message& message) {
        if (alive()) UpdateReceivedMessages(message);
    });
    co_await started->InitAsync();
    if (SignalR_Test::Instance && SignalR_Test::Instance->SendButton)
        SignalR_Test::Instance->SendButton->onClick.AddListener([this, alive] {
            if (alive()) SendMessage();
        });
}

void PF_SignalR::UpdateReceivedMessages(const PF::Message& newMessage) {
    if (!SignalR_Test::Instance || !SignalR_Test::Instance->ReceivedText) return;
    engine::Text& received = *SignalR_Test::Instance->ReceivedText;
    std::string text = received.text();
    // The separator goes in front, so the first message starts without an empty line.
    if (!text.empty()) text += "\n";
    text += "User:" + newMessage.UserName() + " Message:" + newMessage.Text();
    received.setText(std::move(text));
}

void PF_SignalR::SendMessage() {
    if (!connector) return;
    PF::Message message;
    message.UserName("Example");
    const auto* test = SignalR_Test::Instance.get();
    message.Text(test && test->MessageInput ? test->MessageInput->text() : std::string());
    connector->SendMessageAsync(std::move(message)).Forget();
}

}  // namespace Jov
