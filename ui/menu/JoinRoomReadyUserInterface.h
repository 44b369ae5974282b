#pragma once

#include <memory>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "multiplayer/RuntimeRoom.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class PanelGroup;
class RichText;
class Transform;
}  // namespace engine
namespace Jov {
class JovUIButton;
}
namespace TorvenNet_::UserInterface::SubInterface::UIObject {
class RoomPlayerUserInterface;
}

namespace TorvenNet_::UserInterface::SubInterface {

// The ready view of a joined room: "name /// maximum", a row per player, and ready or cancel. The player's
// own row changes only when the server's ready broadcast has come back: the room manager sets the flags and
// its update rebuilds the rows, on the network manager's queue. Back leaves the room for the room list.
class JoinRoomReadyUserInterface : public Jov::JovPanel {
public:
    using RoomPlayerUserInterface = UIObject::RoomPlayerUserInterface;

    void OnEnabled() override;
    void OnDisabled() override;

    void OnJoinedRoom();
    void OnRoomPlayerUpdated();
    void OnLeftRoom();
    void ReadyButtonClicked();
    void CancelButtonClicked();
    void BackButtonClicked();

    engine::Ref<Jov::JovUIButton> BackButton;
    engine::Ref<engine::RichText> RoomDetailsText;
    engine::Ref<RoomPlayerUserInterface> roomPlayerUserInterface;
    engine::Ref<engine::Transform> JoinedPlayersParent;
    std::vector<engine::Ref<RoomPlayerUserInterface>> JoinedPlayerButtonList;
    engine::Ref<engine::Button> ReadyButton, CancelButton;
    std::shared_ptr<Management::Lobby::Runtime::RuntimeRoom> RuntimeRoomData;
    engine::Ref<engine::PanelGroup> basePanel, readyPanel;

    ENGINE_COPYABLE_DECLARED;

private:
    void DestroyRows();
    void ShowReady(bool readyShown);

    Jov::EventHooks _hooks;
    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface::SubInterface
