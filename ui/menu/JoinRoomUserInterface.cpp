/*
 * Turns the server's room answers into a list of cloned items and a pick into a join request on
 * the event bus. OnRoomListReceived refills the list, JoinPanelOnRoomSelected arms the join button
 * with the picked room, and the click goes to JoinDecision, which raises the event.
 * LocalPlayerJoinedRoom then swaps the base view for the ready view. The bus hooks and button
 * handlers are set in OnEnabled and dropped in OnDisabled, so nothing here reacts while the screen
 * is disabled.
 */
#include "ui/menu/JoinRoomUserInterface.h"

#include <memory>

#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/lobby/RoomData.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/CreateRoomUserInterface.h"
#include "ui/menu/LobbyParts.h"
#include "ui/menu/RouteSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace TorvenNet_::UserInterface {

namespace Menu = Jov::Events::UIMenu;
namespace Mp = Jov::Events::Multiplayer;
using Jov::PanelActivator;

void JoinRoomUserInterface::OnCreated() {
    JovPanel::OnCreated();
    ResetRoomList();
}

void JoinRoomUserInterface::OnEnabled() {
    _hooks.Add(Menu::ShowJoinRoutePanel, {this, &JoinRoomUserInterface::ShowJoinRoutePanel});
    _hooks.Add(Menu::JoinPanelOnRoomSelected, {this, &JoinRoomUserInterface::JoinPanelOnRoomSelected});
    _hooks.Add(Mp::LocalPlayerJoinedRoom, {this, &JoinRoomUserInterface::OpenReadyPanel});
    _hooks.Add(Mp::RoomListReceived, {this, &JoinRoomUserInterface::OnRoomListReceived});
    // The join button is cleared with the others but gets no handler here, so it does nothing
    // until a room is picked. The clearing comes before the Click calls, as doing it after them
    // could take away the handlers just added.
    for (const engine::Ref<engine::Button>& button :
         {engine::Ref<engine::Button>(BackButton.get()), JoinButton, CreateRoomButton, SearchButton})
        if (button) button->onClick.RemoveAllListeners();
    _controls.Click(BackButton.get(), {this, &JoinRoomUserInterface::BackButtonClicked});
    _controls.Click(CreateRoomButton, {this, &JoinRoomUserInterface::CreateButtonClicked});
    _controls.Click(SearchButton, {this, &JoinRoomUserInterface::SearchButtonClicked});
}

void JoinRoomUserInterface::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The join handler is added straight to the button, not through _controls, so it has to be
    // removed by hand; it captures this screen.
    if (JoinButton) JoinButton->onClick.RemoveAllListeners();
}

engine::Ref<engine::PanelGroup> JoinRoomUserInterface::JoinRoomGroup() const {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    return menu && menu->joinRoomPanel ? menu->joinRoomPanel : canvasGroup;
}

// The items go at once, not at the end of the frame, so the container holds only the new answer's items.
void JoinRoomUserInterface::ResetRoomList() {
    if (RouteSelectionContentParent) {
        engine::GameObject& container = RouteSelectionContentParent->gameObject();
        // Counts down because each removal shortens the child list: with three children it takes
        // 2, 1, 0, and with none the body never runs. Every child goes, so the item template has
        // to live outside the container.
        for (std::size_t i = container.ChildCount(); i-- > 0;) engine::World::DestroyNow(container.Child(i));
    }
    RouteSelectionButtonList.clear();
}

bool JoinRoomUserInterface::IsFull(const RuntimeRoom& room) {
    // A room without a client list counts as having no players. With a maximum of 4, three clients
    // leave it open and four fill it; a maximum of 0 is full even without clients.
    const std::size_t count = room.PlayerList ? room.PlayerList->ClientDatas.size() : 0;
    return static_cast<long long>(count) >= room.MaximumPlayerCount;
}

void JoinRoomUserInterface::OnRoomListReceived(TorvenNet::Data::Message::Response::Lobby::RoomListResponse& response) {
    ResetRoomList();
    if (!routeSelectionButton) return;
    engine::GameObject* container = RouteSelectionContentParent ? &RouteSelectionContentParent->gameObject() : nullptr;
    for (const auto& record : response.RoomList.Rooms()) {
        engine::GameObject* made = engine::BuiltIn::Instantiate(&routeSelectionButton->gameObject(), container);
        auto* item = made ? made->Get<RouteSelectionButton>() : nullptr;
        if (!item) continue;
        RuntimeRoom room;
        room.RoomName = record.Name.ToString();
        room.MaximumPlayerCount = record.MaxPlayers;
        room.RoomId = record.RoomId;
        // The room owns its client list through a shared pointer, so it does not point into the
        // response it was read from.
        room.PlayerList = std::make_shared<TorvenNet::Data::DataTypes::ClientDataList>(record.Clients);
        item->Set(room);
        // Shown only after Set, so the item does not appear with the template's content.
        made->SetActive(true);
        RouteSelectionButtonList.emplace_back(item);
    }
}

// The list starts empty and stays so until the next RoomListReceived. The ready view is switched
// off as well, since it may still be up from a room joined earlier.
void JoinRoomUserInterface::ShowJoinRoutePanel() {
    ResetRoomList();
    SetActiveReadyPanel(false);
    SetActiveBasePanel(true);
    FadeGroup(JoinRoomGroup(), true);
}

void JoinRoomUserInterface::SetActiveBasePanel(bool active) { FadeGroup(BasePanel, active); }

// FadeGroup starts from zero both ways, so a view switched off vanishes at once (0 to 0), while
// one switched on takes the half second from 0 to 1.
void JoinRoomUserInterface::SetActiveReadyPanel(bool active) { FadeGroup(ReadyPanel, active); }

void JoinRoomUserInterface::SearchButtonClicked() {
    Mp::SearchRoomEvent.Call(SearchInputField ? SearchInputField->text() : std::string());
}

void JoinRoomUserInterface::CreateButtonClicked() {
    PanelActivator::DeActivePanel(JoinRoomGroup());
    CreateRoomUserInterface* creation = createRoomUserInterface.get();
    if (!creation) return;
    engine::GameObject& object = creation->gameObject();
    // The creation screen's back only hides it, and its start button works once per enabling: enabled anew,
    // the master of a second room can start that one too.
    if (object.activeSelf()) object.SetActive(false);
    object.SetActive(true);
    if (auto* group = object.Get<engine::PanelGroup>()) FadeGroup(group, true);
    creation->ClearList();
}

void JoinRoomUserInterface::BackButtonClicked() {
    Menu::LeaveLobbyEvent.Call();
    // The creation screen is hidden too, as it is a separate object that closing the join-room
    // group does not cover.
    if (createRoomUserInterface) createRoomUserInterface->gameObject().SetActive(false);
    if (Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get()) {
        if (menu->MainMenuPanel) {
            menu->MainMenuPanel->gameObject().SetActive(true);
            FadeGroup(menu->MainMenuPanel, true);
        }
        PanelActivator::DeActivePanel(JoinRoomGroup());
        if (menu->topBar) menu->topBar->SetActive(true);
    } else {
        PanelActivator::DeActivePanel(JoinRoomGroup());
    }
}

void JoinRoomUserInterface::JoinPanelOnRoomSelected(RuntimeRoom& room) {
    if (JoinButtonFilter) JoinButtonFilter->gameObject().SetActive(false);
    if (JoinButton) JoinButton->setInteractable(true);
    // Every highlight goes out, that of the picked item included, so a highlight set before this
    // event does not last.
    for (const auto& item : RouteSelectionButtonList)
        if (item) item->SetSelectedHover(false);
    // A full room still arms the button below; JoinDecision looks at the count again on the click.
    if (IsFull(room)) Menu::ShowErrorRoomFull.Call();
    if (!JoinButton) return;
    // Without this, picking room A and then room B would leave both handlers on the button, and
    // one click would ask for both rooms.
    JoinButton->onClick.RemoveAllListeners();
    // The handler keeps its own copy of the room, because the reference ends with the event and
    // the list may be rebuilt before the click. It is mutable because JoinDecision takes the room
    // by non-const reference.
    JoinButton->onClick.AddListener([this, picked = room]() mutable { JoinDecision(picked); });
}

// The server checks a password; the client never compares one itself.
void JoinRoomUserInterface::JoinDecision(RuntimeRoom& room) {
    if (room.Password.empty()) {
        // A full room ends here without a message, as the error was already raised when it was
        // picked.
        if (!IsFull(room)) Menu::JoinRoomEvent.Call(room);
        return;
    }
    Menu::JoinRoomWithPasswordEvent.Call(room, true);
}

void JoinRoomUserInterface::OpenReadyPanel() {
    SetActiveBasePanel(false);
    SetActiveReadyPanel(true);
}

ENGINE_COPYABLE_DEFINE(JoinRoomUserInterface, Jov::JovPanel, BackButton, JoinButton, CreateRoomButton, JoinButtonFilter,
                       createRoomUserInterface, routeSelectionButton, RouteSelectionContentParent, SearchInputField,
                       SearchButton, BasePanel, ReadyPanel);

}  // namespace TorvenNet_::UserInterface
