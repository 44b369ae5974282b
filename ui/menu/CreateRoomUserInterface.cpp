/*
 * Lets the player create a multiplayer room and then shows who is in it. The panel has two states,
 * switched by SetToCreate: entering the name and player count, or waiting in the room with the
 * start button. Pressing create only raises a menu event; the room events that come back move the
 * panel on, adding or removing single rows, or rebuilding them all on an update. _runtimeRoom
 * begins as the request filled in here and is replaced by the current room as those events arrive.
 */
#include "ui/menu/CreateRoomUserInterface.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/resources/BuiltIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/types/ClientData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/JoinRoomUserInterface.h"
#include "ui/menu/LobbyParts.h"
#include "ui/menu/OnlineButtonController.h"
#include "ui/menu/RoomPlayerUserInterface.h"
#include "ui/menu/UIManagerMenu.h"

namespace TorvenNet_::UserInterface {

namespace Menu = Jov::Events::UIMenu;
namespace Mp = Jov::Events::Multiplayer;
using Management::General::NetworkManager;
using TorvenNet::Data::DataTypes::ClientData;

void CreateRoomUserInterface::OnStarted() {
    // Looked up once and kept, so that the back button can put the join panel's pages in order.
    if (const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get(); menu && menu->joinRoomPanel)
        _joinRoomUserInterface = menu->joinRoomPanel->gameObject().Get<JoinRoomUserInterface>();
}

void CreateRoomUserInterface::OnEnabled() {
    _controls.Click(BackButton, {this, &CreateRoomUserInterface::BackButtonClicked});
    if (CreateButton) _controls.Click(CreateButton->Button, {this, &CreateRoomUserInterface::CreateButtonClicked});
    if (StartButton) StartButton->AddListener({this, &CreateRoomUserInterface::StartButtonClicked});
    _hooks.Add(Mp::LocalPlayerCreatedRoom, {this, &CreateRoomUserInterface::OnLocalPlayerRoomCreated});
    _hooks.Add(Mp::LocalPlayerJoinedRoom, {this, &CreateRoomUserInterface::OnJoinedRoom});
    _hooks.Add(Mp::LocalPlayerLeftRoom, {this, &CreateRoomUserInterface::OnLeftRoom});
    _hooks.Add(Mp::RoomPlayerJoined, {this, &CreateRoomUserInterface::OnRoomPlayerJoined});
    _hooks.Add(Mp::RoomPlayerLeft, {this, &CreateRoomUserInterface::OnRoomPlayerLeft});
    _hooks.Add(Mp::RoomPlayerUpdated, {this, &CreateRoomUserInterface::OnRoomPlayerStatusUpdated});
    if (RoomPlayerCountDropdown) {
        // Cleared first, or enabling the panel again would list the counts twice.
        RoomPlayerCountDropdown->ClearOptions();
        RoomPlayerCountDropdown->AddOptions({std::begin(kPlayerCountOptions), std::end(kPlayerCountOptions)});
        RoomPlayerCountDropdown->RefreshShownValue();
    }
    SetToCreate(true);
}

void CreateRoomUserInterface::OnDisabled() {
    _controls.RemoveAll();
    _hooks.RemoveAll();
    // The start button's listener was added by hand and is not among _controls, so it has to be
    // taken off separately.
    if (StartButton) StartButton->RemoveAllListeners();
}

// The start goes out once: a second press would ask the server to start the room again.
void CreateRoomUserInterface::StartButtonClicked() {
    Menu::StartRoomEvent.Call();
    // OnEnabled puts the listener back.
    if (StartButton) StartButton->RemoveAllListeners();
}

// True is for entering a room's data, false for waiting in the room. False also makes the start
// button usable, so DimStartUnlessAllReady has to be called after this; the other way round its
// result would be undone.
void CreateRoomUserInterface::SetToCreate(bool state) {
    if (RoomNameInputField) RoomNameInputField->setInteractable(state);
    if (RoomPlayerCountDropdown) RoomPlayerCountDropdown->setInteractable(state);
    if (StartButton) {
        StartButton->SetActive(!state);
        StartButton->SetInteractable(!state);
        StartButton->gameObject().SetActive(!state);
    }
    if (CreateButton) {
        CreateButton->SetActive(state);
        CreateButton->SetInteractable(state);
        CreateButton->gameObject().SetActive(state);
    }
}

void CreateRoomUserInterface::CreateButtonClicked() {
    auto room = std::make_shared<RuntimeRoom>();
    room->RoomName = RoomNameInputField ? RoomNameInputField->text() : std::string();
    // Stays 0 when there is no dropdown or no option, and also when the option does not begin with
    // a number, since from_chars then leaves it untouched.
    int count = 0;
    if (RoomPlayerCountDropdown && !RoomPlayerCountDropdown->options().empty()) {
        // The index is held within the list, so at() cannot throw: with four options a value of -1
        // reads the first and 7 reads the last.
        const std::string& option = RoomPlayerCountDropdown->options().at(
            static_cast<std::size_t>(std::clamp(RoomPlayerCountDropdown->value(), 0,
                                                static_cast<int>(RoomPlayerCountDropdown->options().size()) - 1)));
        std::from_chars(option.data(), option.data() + option.size(), count);
    }
    room->MaximumPlayerCount = count;
    // Kept so that the room's name can be shown even if there is no current room yet when the
    // creation is confirmed.
    _runtimeRoom = room;
    Menu::CreateRoomEvent.Call(*room);
}

void CreateRoomUserInterface::ShowRoomName() {
    // The name is free text typed by a player; unescaped, markup in it would be taken as
    // formatting.
    if (OnlineText && _runtimeRoom) OnlineText->setText(engine::RichText::EscapeMarkup(_runtimeRoom->RoomName));
}

void CreateRoomUserInterface::OnLocalPlayerRoomCreated(TorvenNet::Data::Message::Response::Lobby::CreateRoomResponse& response) {
    // The id from the response goes into the current room, which then takes the place of the
    // request. With no current room the request stays and still supplies the name.
    if (auto room = CurrentRoom()) {
        room->RoomId = response.RoomID;
        _runtimeRoom = room;
    }
    ShowRoomName();
    SetToCreate(false);
    // The master is alone in the new room: the start must not be usable until the room's next update.
    if (_runtimeRoom) DimStartUnlessAllReady(*_runtimeRoom);
}

// Can only turn the button off. Two clients who are both ready leave it as it is; one client
// alone, or two of whom one is not ready or is null, dim it.
void CreateRoomUserInterface::DimStartUnlessAllReady(const RuntimeRoom& room) {
    const auto& clients = room.PlayerList->ClientDatas;
    const bool anyNotReady =
        std::any_of(clients.begin(), clients.end(), [](const auto& client) { return !client || !client->IsReady; });
    if ((clients.size() < 2 || anyNotReady) && StartButton) StartButton->SetInteractable(false);
}

// Copies the template row under RoomPlayerParent and switches the copy on, whatever the template's
// state. A row is listed only once its component is found, so a null result means the list has not
// changed.
CreateRoomUserInterface::RoomPlayerUserInterface* CreateRoomUserInterface::MakeRow() {
    if (!roomPlayerUserInterface) return nullptr;
    engine::GameObject* made = engine::BuiltIn::Instantiate(&roomPlayerUserInterface->gameObject(),
                                                           RoomPlayerParent ? &RoomPlayerParent->gameObject() : nullptr);
    auto* row = made ? made->Get<RoomPlayerUserInterface>() : nullptr;
    if (!row) return nullptr;
    made->SetActive(true);
    RoomPlayerList.emplace_back(row);
    return row;
}

void CreateRoomUserInterface::OnRoomPlayerJoined(ClientData& record) {
    // Players are told apart by connection id. An update may have listed this one already, and a
    // second row would outlive the player, as OnRoomPlayerLeft removes only the first match.
    const bool listed = std::any_of(RoomPlayerList.begin(), RoomPlayerList.end(), [&record](const auto& row) {
        return row && row->PlayerConnectionId() == record.ConnectionId;
    });
    if (listed) return;
    if (RoomPlayerUserInterface* row = MakeRow()) row->Set(record, false);
}

void CreateRoomUserInterface::OnRoomPlayerLeft(ClientData& record) {
    const auto found = std::find_if(RoomPlayerList.begin(), RoomPlayerList.end(), [&record](const auto& row) {
        return row && row->PlayerConnectionId() == record.ConnectionId;
    });
    if (found == RoomPlayerList.end()) return;
    // Taken out before the erase, which makes the iterator invalid; the row leaves the list first
    // and is destroyed after that.
    engine::Ref<RoomPlayerUserInterface> row = *found;
    RoomPlayerList.erase(found);
    engine::World::DestroyNow(&row->gameObject());
}

void CreateRoomUserInterface::OnRoomPlayerStatusUpdated() {
    // The refresh may run after the panel is gone, hence the tested reference. The room is fetched
    // inside it, so the rows show the players at the time it runs and not at the time of the
    // event.
    EnqueueRefresh([self = engine::Ref<CreateRoomUserInterface>(this)] {
        if (!self) return;
        self->SetToCreate(false);
        const auto room = CurrentRoom();
        if (!room) return;
        self->DimStartUnlessAllReady(*room);
        self->OnRoomPlayersUpdated(room->RuntimePlayers);
    });
}

// The rows go at once, so the list is never shown with old and new rows together.
void CreateRoomUserInterface::DestroyRows() {
    for (const auto& row : RoomPlayerList)
        if (row) engine::World::DestroyNow(&row->gameObject());
    // Drops the references too, or the destroyed rows would stay in the list as dead entries ahead
    // of the new ones.
    RoomPlayerList.clear();
}

void CreateRoomUserInterface::OnRoomPlayersUpdated(const std::vector<Management::Lobby::Runtime::RuntimePlayer>& players) {
    DestroyRows();
    // Fetched anew, so the name shown belongs to the same room as the rows.
    _runtimeRoom = CurrentRoom();
    ShowRoomName();
    // A copy: filling the rows must not depend on the room's list staying as it is.
    const std::vector<Management::Lobby::Runtime::RuntimePlayer> shown = players;
    for (const auto& player : shown)
        if (RoomPlayerUserInterface* row = MakeRow()) row->Set(player);
}

void CreateRoomUserInterface::OnLeftRoom() {
    Menu::ShowOnlinePanel.Call();
    ClearList();
}

void CreateRoomUserInterface::ClearList() {
    DestroyRows();
    SetToCreate(true);
}

// Only the room is noted here; the rows are left to the player events.
void CreateRoomUserInterface::OnJoinedRoom() { _runtimeRoom = CurrentRoom(); }

// Leaves the room and undoes what was entered: the room manager is reset, the join panel returns
// with its base page on and its ready page off, and this panel goes back to an empty name, the
// first player count and no rows.
void CreateRoomUserInterface::BackButtonClicked() {
    Menu::CancelMultiplayerCreatePanel.Call();
    // Exists is asked first, so Instance is not called when there is no network manager.
    if (NetworkManager::Exists())
        if (auto* rooms = NetworkManager::Instance()->RoomManager.get()) rooms->ResetRoom();
    Menu::ShowOnlinePanel.Call();
    Jov::PanelActivator::DeActivePanel(gameObject().Get<engine::PanelGroup>());
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    if (menu) FadeGroup(menu->joinRoomPanel, true);
    if (JoinRoomUserInterface* list = _joinRoomUserInterface.get()) {
        list->SetActiveBasePanel(true);
        list->SetActiveReadyPanel(false);
    }
    if (RoomNameInputField) {
        RoomNameInputField->setText("");
        RoomNameInputField->setInteractable(true);
    }
    if (RoomPlayerCountDropdown) RoomPlayerCountDropdown->setValue(0);
    // Comes last and returns the buttons and inputs to the create state, ready for another room.
    ClearList();
}

ENGINE_COPYABLE_DEFINE(CreateRoomUserInterface, engine::Component, BackButton, CreateButton, StartButton,
                       RoomNameInputField, RoomPlayerCountDropdown, roomPlayerUserInterface, RoomPlayerParent, OnlineText);

}  // namespace TorvenNet_::UserInterface
