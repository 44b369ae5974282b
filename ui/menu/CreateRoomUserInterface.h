#pragma once

#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "multiplayer/RuntimeRoom.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Dropdown;
class InputField;
class RichText;
class Transform;
}  // namespace engine
namespace TorvenNet::Data::DataTypes {
struct ClientData;
}
namespace TorvenNet::Data::Message::Response::Lobby {
struct CreateRoomResponse;
}
namespace TorvenNet_::UserInterface::SubInterface::UIObject {
class OnlineButtonController;
class RoomPlayerUserInterface;
}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject

namespace TorvenNet_::UserInterface {

class JoinRoomUserInterface;

// Room creation, then the master's waiting room. First a name and a player count ("8", "16", "24" or "32")
// and the create button; once the server has made the room, a row per player and the start button, which is
// dimmed while fewer than two players are in the room or anyone is not ready, and which works once each time
// the screen is enabled. Back leaves the room and returns to the room list.
class CreateRoomUserInterface : public engine::Component {
public:
    using RuntimeRoom = Management::Lobby::Runtime::RuntimeRoom;
    using OnlineButtonController = SubInterface::UIObject::OnlineButtonController;
    using RoomPlayerUserInterface = SubInterface::UIObject::RoomPlayerUserInterface;

    static constexpr const char* kPlayerCountOptions[] = {"8", "16", "24", "32"};

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SetToCreate(bool state);
    void CreateButtonClicked();
    void BackButtonClicked();
    void ClearList();
    void OnLocalPlayerRoomCreated(TorvenNet::Data::Message::Response::Lobby::CreateRoomResponse& response);
    void OnRoomPlayerJoined(TorvenNet::Data::DataTypes::ClientData& record);
    // Nothing raises the event this handles; the rows follow the room's updates anyway.
    void OnRoomPlayerLeft(TorvenNet::Data::DataTypes::ClientData& record);
    void OnRoomPlayerStatusUpdated();
    void OnRoomPlayersUpdated(const std::vector<Management::Lobby::Runtime::RuntimePlayer>& players);
    void OnLeftRoom();
    void OnJoinedRoom();

    engine::Ref<engine::Button> BackButton;
    engine::Ref<OnlineButtonController> CreateButton, StartButton;
    engine::Ref<engine::InputField> RoomNameInputField;
    engine::Ref<engine::Dropdown> RoomPlayerCountDropdown;
    engine::Ref<RoomPlayerUserInterface> roomPlayerUserInterface;
    engine::Ref<engine::Transform> RoomPlayerParent;
    std::vector<engine::Ref<RoomPlayerUserInterface>> RoomPlayerList;
    // The room's name; it may come from another player, so it shows as written.
    engine::Ref<engine::RichText> OnlineText;

    ENGINE_COPYABLE_DECLARED;

private:
    void StartButtonClicked();
    // Dims the start button while fewer than two players are in the room or any of them is not ready.
    void DimStartUnlessAllReady(const RuntimeRoom& room);
    void DestroyRows();
    RoomPlayerUserInterface* MakeRow();
    void ShowRoomName();

    std::shared_ptr<RuntimeRoom> _runtimeRoom;
    engine::Ref<JoinRoomUserInterface> _joinRoomUserInterface;
    Jov::EventHooks _hooks;
    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface
