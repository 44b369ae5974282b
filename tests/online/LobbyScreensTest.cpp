// The lobby screens of the menu scene, as built by the scene, tapped where they lie, against the in-process
// game server and scripted peers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/play/Player.h"
#include "core/events/groups/Multiplayer.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "multiplayer/NetworkManager.h"
#include "multiplayer/NetworkRoomManager.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/lobby/RoomData.h"
#include "support/online/OnlineGameTest.h"
#include "ui/menu/CreateRoomUserInterface.h"
#include "ui/menu/JoinRoomPasswordPanel.h"
#include "ui/menu/JoinRoomReadyUserInterface.h"
#include "ui/menu/JoinRoomUserInterface.h"
#include "ui/menu/OnlineButtonController.h"
#include "ui/menu/RoomPlayerUserInterface.h"
#include "ui/menu/RouteSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace {

namespace Data = TorvenNet::Data;
namespace Mp = Jov::Events::Multiplayer;
namespace Menu = Jov::Events::UIMenu;
namespace UI = TorvenNet_::UserInterface;
using Data::DataTypes::ClientData;
using TorvenNet_::Management::General::NetworkManager;
using TorvenNet_::Management::Lobby::Runtime::RuntimeRoom;
using online_testing::ScriptedPeer;

constexpr const char* kOpenLobby = R"(
wait-screen MainMenu
wait 2
press CardDrive
wait 1
press Online
wait-screen RoomList
wait-print Connection id
wait-print Room list:
)";

// Counts the raises of a bus event for the life of the counter.
template <class... Args>
struct Raised {
    Jov::Event<Args...>& event;
    int count = 0;
    Jov::Handler<Args...> handler{[this](Args...) { ++count; }};
    explicit Raised(Jov::Event<Args...>& e) : event(e) { event += handler; }
    ~Raised() { event -= handler; }
};

class LobbyScreensTest : public online_testing::OnlineGameTest {
protected:
    NetworkManager& Network() { return *NetworkManager::Instance(); }
    RuntimeRoom& Room() { return *Network().RoomManager->CurrentRoomData; }
    UI::JoinRoomUserInterface& List() {
        return *Jov::UIManagerMenu::Instance->joinRoomPanel->gameObject().Get<UI::JoinRoomUserInterface>();
    }
    UI::CreateRoomUserInterface& Creation() { return *List().createRoomUserInterface; }
    UI::SubInterface::JoinRoomReadyUserInterface& ReadyView() {
        return *List().ReadyPanel->gameObject().Get<UI::SubInterface::JoinRoomReadyUserInterface>();
    }

    void OpenLobby() { ASSERT_EQ(Play(kOpenLobby), "") << Seen(); }

    // A tap on the button where it lies; false when something else takes it or it takes no press.
    static bool Tapped(engine::Button& button) {
        const auto press = engine::EventSystem::Test::Tap(button.gameObject());
        return press.pressed.get() == &button.gameObject() && press.clicked;
    }


    // The game makes a room through the creation screen and waits until it is its master.
    void CreateThroughScreen(const std::string& name, const std::string& count) {
        std::string script = "press CreateRoom\nwait-screen CreateRoom\n";
        if (!name.empty()) script += "enter-name " + name + "\n";
        script += "choose-option PlayerCount " + count + "\npress Create\n";
        ASSERT_EQ(Play(script), "") << Seen();
        ASSERT_TRUE(StepUntil([&] { return Room().RoomId >= 0 && !Creation().RoomPlayerList.empty(); })) << ServerSeen();
    }

    template <class Row>
    static std::vector<std::string> Rows(const std::vector<engine::Ref<Row>>& rows) {
        std::vector<std::string> shown;
        for (const auto& row : rows)
            if (row) shown.push_back(row->PlayerNameText->ShownText() + ": " + row->PlayerStatusText->text());
        return shown;
    }

    static Data::Message::Response::Lobby::RoomListResponse Answer(const std::vector<std::pair<std::string, int>>& rooms,
                                                                   int players = 0) {
        Data::DataTypes::Lobby::RoomList list;
        int id = 1;
        for (const auto& [name, max] : rooms) {
            Data::DataTypes::Lobby::RoomData room(id++, name, "", max, false, Data::DataTypes::Lobby::RoomType::FreeRoam,
                                                  1, false, false);
            for (int i = 0; i < players; ++i)
                room.Clients.ClientDatas.push_back(std::make_shared<ClientData>("P" + std::to_string(i), 10 + i, "id", i));
            list.MutableRooms().push_back(room);
        }
        return Data::Message::Response::Lobby::RoomListResponse(list);
    }
};

// The list is rebuilt from nothing at every answer; a full room (its list as long as its maximum, or longer)
// raises the room-full error when picked and its join button then does nothing; picking another room takes
// the first highlight off.
TEST_F(LobbyScreensTest, TheListShowsEachAnswerWholeAndAFullRoomCannotBeJoined) {
    OpenLobby();
    auto two = Answer({{"A", 8}, {"B", 8}}, 3);
    Mp::RoomListReceived.Call(two);
    auto three = Answer({{"Convoy", 8}, {"", 3}, {"Over", 2}}, 3);
    Mp::RoomListReceived.Call(three);
    ASSERT_EQ(List().RouteSelectionButtonList.size(), 3u);
    ASSERT_EQ(List().RouteSelectionContentParent->gameObject().ChildCount(), 3u) << "the old items are gone";
    const auto& items = List().RouteSelectionButtonList;
    EXPECT_EQ(items[0]->roomNameText->ShownText(), "Convoy");
    EXPECT_EQ(items[0]->playersCountText->text(), "3/8");
    EXPECT_EQ(items[1]->roomNameText->ShownText(), "") << "an empty name shows an empty line";
    EXPECT_EQ(items[2]->playersCountText->text(), "3/2");
    EXPECT_FALSE(items[0]->lockImage->gameObject().activeSelf()) << "the list carries no password";
    StepSeconds(0.1);

    Raised<> full(Menu::ShowErrorRoomFull);
    Raised<RuntimeRoom&> joins(Menu::JoinRoomEvent);
    const engine::Color initial = items[0]->background->color();
    struct Case {
        std::size_t item;
        bool full;
    };
    for (const Case& pick : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(pick.item);
        const int before = full.count;
        ASSERT_TRUE(Tapped(*items[pick.item]->selectButton));
        EXPECT_EQ(full.count - before, pick.full ? 1 : 0);
        EXPECT_EQ(items[pick.item]->background->color(), items[pick.item]->selectedColor);
        for (std::size_t other = 0; other < items.size(); ++other)
            if (other != pick.item) {
                EXPECT_EQ(items[other]->background->color(), initial);
            }
        const int joinsBefore = joins.count;
        ASSERT_TRUE(Tapped(*List().JoinButton));
        EXPECT_EQ(joins.count - joinsBefore, pick.full ? 0 : 1);
    }
}

// Created through the screen with "16" and "Convoy", the room is the server's Convoy for 16; the start button is
// dimmed alone and with a peer not ready, usable once the peer's ready has come back, and works once per
// enabling of the screen, which the way back to the list and on to a new room enables again.
TEST_F(LobbyScreensTest, TheMasterCreatesAConvoyOf16AndStartsItOnceAllAreReady) {
    ScriptedPeer& blake = NamedPeer("Blake");
    OpenLobby();
    CreateThroughScreen("Convoy", "16");
    EXPECT_EQ(Creation().RoomPlayerCountDropdown->options(), (std::vector<std::string>{"8", "16", "24", "32"}));
    EXPECT_NE(ServerSeen().find("\"Convoy\" created by " + std::to_string(Network().LocalClientData->ConnectionId) +
                                " for 16 players"),
              std::string::npos)
        << ServerSeen();
    engine::Button& start = *Creation().StartButton->Button;
    ASSERT_TRUE(start.gameObject().activeInHierarchy());
    EXPECT_FALSE(start.interactable()) << "alone in the room";

    blake.JoinRoom(Room().RoomId);
    ASSERT_TRUE(StepUntil([&] { return Creation().RoomPlayerList.size() == 2; })) << ServerSeen();
    StepSeconds(0.5);
    EXPECT_EQ(Rows(Creation().RoomPlayerList), (std::vector<std::string>{"Alex: READY", "Blake: NOT READY"}));
    EXPECT_FALSE(start.interactable()) << "Blake is not ready";

    blake.Ready();
    ASSERT_TRUE(StepUntil([&] { return start.interactable(); }));
    EXPECT_EQ(Rows(Creation().RoomPlayerList), (std::vector<std::string>{"Alex: READY", "Blake: READY"}));

    // Counted, not sent: the room manager is kept out so the game stays in the menu.
    Network().RoomManager->UnsubscribeAll();
    Raised<> starts(Menu::StartRoomEvent);
    ASSERT_TRUE(Tapped(start));
    ASSERT_TRUE(Tapped(start));
    EXPECT_EQ(starts.count, 1) << "a second press does nothing";
    // Back to the list and on to a new room: the creation screen is enabled again, and so is its start.
    ASSERT_TRUE(Tapped(*Creation().BackButton));
    StepSeconds(0.6);
    ASSERT_TRUE(Tapped(*List().CreateRoomButton));
    StepSeconds(0.6);
    Creation().SetToCreate(false);
    ASSERT_TRUE(Tapped(start));
    EXPECT_EQ(starts.count, 2) << "enabled again, it starts again";
    Network().RoomManager->SubscribeAll();
}

// With an empty name the room manager names the room, and its start is dimmed from the first moment; the handler of a player leaving drops that row, though
// nothing raises it.
TEST_F(LobbyScreensTest, AnUnnamedRoomIsNamedByTheRoomManagerAndALeavingPlayersRowGoes) {
    OpenLobby();
    // Heard after the screen's own handler (added later, so raised first): the master alone never sees a
    // usable start, not even before the room's first update.
    bool startUsableAtCreation = true;
    Jov::Handler<Data::Message::Response::Lobby::CreateRoomResponse&> created{
        [&](Data::Message::Response::Lobby::CreateRoomResponse&) {
            startUsableAtCreation = Creation().StartButton->Button->interactable();
        }};
    Mp::LocalPlayerCreatedRoom += created;
    CreateThroughScreen("", "8");
    Mp::LocalPlayerCreatedRoom -= created;
    EXPECT_FALSE(startUsableAtCreation);
    const std::string local = std::to_string(Network().LocalClientData->ConnectionId);
    EXPECT_NE(ServerSeen().find("\"Room " + local + " - "), std::string::npos) << ServerSeen();
    EXPECT_NE(ServerSeen().find(" for 8 players"), std::string::npos) << ServerSeen();

    ClientData peer("Casey", 77, "casey-id", 2);
    Mp::RoomPlayerJoined.Call(peer);
    ASSERT_EQ(Creation().RoomPlayerList.size(), 2u);
    Mp::RoomPlayerJoined.Call(peer);
    EXPECT_EQ(Creation().RoomPlayerList.size(), 2u) << "one row per connection";
    Mp::RoomPlayerLeft.Call(peer);
    ASSERT_EQ(Creation().RoomPlayerList.size(), 1u);
    EXPECT_EQ(Creation().RoomPlayerList.front()->PlayerConnectionId(), Network().LocalClientData->ConnectionId);
}

// The game joins a peer's Convoy of 16: "Convoy /// 16" and both rows. Ready and cancel send 46 and 47 (the
// peer hears both broadcasts), and the game's own row follows only the broadcasts. A name with markup shows as
// written.
TEST_F(LobbyScreensTest, TheGameJoinsAPeersConvoyMarksReadyAndCancels) {
    ScriptedPeer& host = NamedPeer("<b>x</b>");
    Data::Message::Request::Lobby::CreateRoomRequest create("Convoy", "", 16, Data::DataTypes::Lobby::RoomType::FreeRoam);
    host.Send(create);
    ASSERT_TRUE(StepUntil([&] { return host.RoomId() >= 0; }));
    OpenLobby();
    ASSERT_EQ(Play("wait-print Room item: Convoy 1/16\ntap-room Convoy\npress Join\nwait-print Room details: Convoy /// 16\n"), "")
        << Seen();
    ASSERT_TRUE(StepUntil([&] { return ReadyView().JoinedPlayerButtonList.size() == 2; }));
    EXPECT_EQ(ReadyView().RoomDetailsText->ShownText(), "Convoy /// 16");
    EXPECT_EQ(Rows(ReadyView().JoinedPlayerButtonList), (std::vector<std::string>{"<b>x</b>: READY", "Alex: NOT READY"}));

    const auto heard = [&host](auto* kind) {
        int count = 0;
        for (const auto& message : host.Received())
            if (std::dynamic_pointer_cast<std::remove_pointer_t<decltype(kind)>>(message)) ++count;
        return count;
    };
    ASSERT_TRUE(Tapped(*ReadyView().ReadyButton));
    Step();
    Step();
    EXPECT_EQ(Rows(ReadyView().JoinedPlayerButtonList)[1], "Alex: NOT READY") << "not before the broadcast";
    ASSERT_TRUE(StepUntil([&] { return Rows(ReadyView().JoinedPlayerButtonList)[1] == "Alex: READY"; }));
    EXPECT_EQ(heard(static_cast<Data::Message::PlayerReadyBroadcast*>(nullptr)), 1);
    ASSERT_TRUE(ReadyView().CancelButton->gameObject().activeInHierarchy());
    ASSERT_TRUE(Tapped(*ReadyView().CancelButton));
    ASSERT_TRUE(StepUntil([&] { return Rows(ReadyView().JoinedPlayerButtonList)[1] == "Alex: NOT READY"; }));
    EXPECT_EQ(heard(static_cast<Data::Message::PlayerNotReadyBroadcast*>(nullptr)), 1);
}

// Back from the list leaves the game server for the main menu; back from the creation screen leaves the room
// for the list.
TEST_F(LobbyScreensTest, BackFromTheCreationScreenLeavesTheRoomAndBackFromTheListDisconnects) {
    OpenLobby();
    CreateThroughScreen("Convoy", "8");
    const std::string local = std::to_string(Network().LocalClientData->ConnectionId);
    ASSERT_EQ(Play("press Back\nwait-screen RoomList\n"), "") << Seen();
    ASSERT_TRUE(StepUntil([&] { return ServerSeen().find("Client " + local + " left room") != std::string::npos; }))
        << ServerSeen();
    EXPECT_LT(Room().RoomId, 0);
    EXPECT_TRUE(Creation().RoomPlayerList.empty());
    EXPECT_TRUE(Creation().RoomNameInputField->text().empty());

    Raised<> leaves(Menu::LeaveLobbyEvent);
    ASSERT_EQ(Play("press Back\nwait-screen MainMenu\n"), "") << Seen();
    EXPECT_EQ(leaves.count, 1);
    EXPECT_FALSE(Network().IsConnected);
}

// The two verbs act on a known name and stop the script with the names offered on an unknown one.
TEST_F(LobbyScreensTest, TheLobbyVerbsActOnKnownNamesAndListTheOthers) {
    ScriptedPeer& host = NamedPeer("Blake");
    host.CreateRoom("Convoy");
    ASSERT_TRUE(StepUntil([&] { return host.RoomId() >= 0; }));
    OpenLobby();
    ASSERT_EQ(Play("wait-print Room item: Convoy\n"), "") << Seen();
    struct Case {
        const char* line;
        const char* failure;  // empty when the line acts
    };
    const Case cases[] = {
        {"tap-room Nowhere", "no room list shown has a room Nowhere; the list shows Convoy"},
        {"tap-room Convoy", ""},
        {"press CreateRoom\nwait-screen CreateRoom\nchoose-option PlayerCount 12",
         "the drop-down PlayerCount has no option 12 (it has 8, 16, 24, 32)"},
        {"choose-option Size 8", "has no drop-down Size (it has PlayerCount)"},
        {"choose-option PlayerCount 24", ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.line);
        const std::string failure = Play(std::string(each.line) + "\n");
        if (*each.failure == '\0') {
            EXPECT_EQ(failure, "");
        } else {
            EXPECT_NE(failure.find(each.failure), std::string::npos) << failure;
        }
    }
    EXPECT_EQ(Creation().RoomPlayerCountDropdown->value(), 2);
}

// A room with a password would open the password pop-up; confirm joins with what was typed, for the server
// to check. The room list copies no password, so only the event reaches it.
TEST_F(LobbyScreensTest, ThePasswordPanelJoinsWithTheTypedPassword) {
    OpenLobby();
    auto* panel = engine::World::FindFirst<UI::SubInterface::JoinRoomPasswordPanel>();
    ASSERT_NE(panel, nullptr);
    RuntimeRoom locked;
    locked.RoomId = 4;
    locked.RoomName = "<i>Vault</i>";
    locked.Password = "kept";
    Menu::JoinRoomWithPasswordEvent.Call(locked, true);
    EXPECT_EQ(panel->RoomNameText->ShownText(), "<i>Vault</i>");
    EXPECT_TRUE(panel->PasswordField->text().empty());
    StepSeconds(0.6);
    EXPECT_EQ(content::play::Player::ShownScreen(), "JoinRoomPassword");
    panel->PasswordField->setText("typed");
    std::string sent;
    Jov::Handler<RuntimeRoom&> join{[&sent](RuntimeRoom& room) { sent = room.Password; }};
    Menu::JoinRoomEvent += join;
    EXPECT_TRUE(Tapped(*panel->ConfirmButton));
    Menu::JoinRoomEvent -= join;
    EXPECT_EQ(sent, "typed");
}

}  // namespace
