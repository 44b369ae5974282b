#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Jov {

// The realtime hub's test screen: the messages received, a message input and a send button. A developer
// tool, in developer builds only.
class SignalR_Test : public engine::Component {
public:
    static inline engine::Ref<SignalR_Test> Instance;

    void OnCreated() override { Instance = this; }

    // Starts the part's test start, not awaited.
    void NewStartTest();
    // Asks the backend for the hub's address and a token, and connects with them.
    void SignalRConnectionTest();

    engine::Ref<engine::Text> ReceivedText;
    engine::Ref<engine::InputField> MessageInput;
    engine::Ref<engine::Button> SendButton;
};

}  // namespace Jov
