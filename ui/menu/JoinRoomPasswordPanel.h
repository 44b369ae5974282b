#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "multiplayer/RuntimeRoom.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class InputField;
class RichText;
}  // namespace engine

namespace TorvenNet_::UserInterface::SubInterface {

// The password of a locked room. It opens when the room list asks to join a room with a password, shows the
// room's name and an empty field; confirm joins with what the player typed, and the server checks it (a
// refusal comes back as a failed join). The room list copies no password from the server, so no room reaches
// it today.
class JoinRoomPasswordPanel : public engine::Component {
public:
    using RuntimeRoom = Management::Lobby::Runtime::RuntimeRoom;

    void OnEnabled() override;
    void OnDisabled() override;

    void JoinRoomPassword(RuntimeRoom& room, bool show);

    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::RichText> RoomNameText;
    engine::Ref<engine::InputField> PasswordField;
    engine::Ref<engine::Button> ConfirmButton;
    RuntimeRoom TMPMpRoomData;

    ENGINE_COPYABLE_DECLARED;

private:
    void BackButtonClicked();
    void ConfirmButtonClicked();
    void Show(bool shown);

    Jov::EventHooks _hooks;
    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface::SubInterface
