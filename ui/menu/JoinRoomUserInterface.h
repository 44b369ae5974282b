#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "multiplayer/RuntimeRoom.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class Button;
class Image;
class InputField;
class PanelGroup;
class Transform;
}  // namespace engine
namespace Jov {
class JovUIButton;
}
namespace TorvenNet::Data::Message::Response::Lobby {
struct RoomListResponse;
}
namespace TorvenNet_::UserInterface::SubInterface::UIObject {
class RouteSelectionButton;
}

namespace TorvenNet_::UserInterface {

class CreateRoomUserInterface;

// The lobby's room list, on the menu's join-room group: one item per room of the game server's latest answer,
// a search, and the ways on: create a room, join the room picked, or back to the main menu (which leaves the
// game server). It holds two views: the base view with the list, and the ready view of a joined room.
//
// The list is rebuilt from nothing at every answer and copies only each room's name, maximum, id and client
// list. A room whose client list is as long as its maximum, or longer, is full: picking it raises the
// room-full error, and its join button then does nothing unless the room has a password. It talks to the
// server only through the room manager's bus events.
class JoinRoomUserInterface : public Jov::JovPanel {
public:
    using RuntimeRoom = Management::Lobby::Runtime::RuntimeRoom;
    using RouteSelectionButton = SubInterface::UIObject::RouteSelectionButton;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void ResetRoomList();
    void OnRoomListReceived(TorvenNet::Data::Message::Response::Lobby::RoomListResponse& response);
    void ShowJoinRoutePanel();
    void SetActiveBasePanel(bool active);
    void SetActiveReadyPanel(bool active);
    void JoinPanelOnRoomSelected(RuntimeRoom& room);
    void OpenReadyPanel();

    static bool IsFull(const RuntimeRoom& room);

    engine::Ref<Jov::JovUIButton> BackButton;
    engine::Ref<engine::Button> JoinButton, CreateRoomButton;
    engine::Ref<engine::Image> JoinButtonFilter;
    engine::Ref<CreateRoomUserInterface> createRoomUserInterface;
    engine::Ref<RouteSelectionButton> routeSelectionButton;
    engine::Ref<engine::Transform> RouteSelectionContentParent;
    std::vector<engine::Ref<RouteSelectionButton>> RouteSelectionButtonList;
    engine::Ref<engine::InputField> SearchInputField;
    engine::Ref<engine::Button> SearchButton;
    engine::Ref<engine::PanelGroup> BasePanel, ReadyPanel;

    ENGINE_COPYABLE_DECLARED;

private:
    void BackButtonClicked();
    void CreateButtonClicked();
    void SearchButtonClicked();
    void JoinDecision(RuntimeRoom& room);
    // The menu's join-room group: this screen's own unless the menu names another.
    engine::Ref<engine::PanelGroup> JoinRoomGroup() const;

    Jov::EventHooks _hooks;
    Jov::ControlHooks _controls;
};

}  // namespace TorvenNet_::UserInterface
