/*
 * Plays another player's side of the protocol: it makes an account through the backend service,
 * then exchanges converted messages with the server over its own transport. Sending does not wait
 * for an answer. Replies arrive through OnFrame, which stores the ids that later requests carry,
 * so a caller must let frames run between connecting, saying hello, entering a room and getting
 * ready.
 */
#include "support/online/ScriptedPeer.h"

#include <gtest/gtest.h>

#include <set>

#include "net/data/Converter.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/PlayerReadyRequest.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileGeneral.h"
#include "models/functions/ProfileDataDefaultRequest.h"
#include "platform/backend/service/BackendService.h"

namespace online_testing {

namespace Data = TorvenNet::Data;
using platform::backend::service::Json;

// The frame callback captures this, so a peer has to stay at one address while its transport
// lives. The other callbacks do nothing; what a peer learns about its connection comes from
// decoded messages.
ScriptedPeer::ScriptedPeer(std::shared_ptr<platform::transport::DatagramNetwork> network)
    : transport_([] {}, [this](std::span<const std::uint8_t> frame, Channel) { OnFrame(frame); }, [] {},
                 [](platform::transport::ErrorCode, const std::string&) {}, platform::transport::KcpConfig{},
                 std::move(network)) {}

// The sign-in passes an empty ticket and yields the one that the later calls use. A failed ASSERT
// leaves only this method, not the test that called it, so the caller carries on with whatever was
// set by then.
void ScriptedPeer::CreateAccount(platform::backend::service::BackendService& service, const std::string& deviceId,
                                 const std::string& displayName) {
    const auto login =
        service.Handle("LoginWithAndroidDeviceID", "", {{"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
    ASSERT_EQ(login.code, 200) << login.body.dump();
    playFabId_ = login.body.value("PlayFabId", "");
    const std::string ticket = login.body["AuthenticationContext"].value("ClientSessionTicket", "");
    const auto named = service.Handle("UpdateUserTitleDisplayName", ticket, {{"DisplayName", displayName}});
    ASSERT_EQ(named.code, 200) << named.body.dump();
    displayName_ = displayName;
    // The request the game's profile creation sends, built from the game's own record.
    namespace M = MAVO3::Server::Domain::Models;
    M::ProfileDataDefaultRequest request;
    request.CharacterItemId = "character_male_000";
    request.profileGeneral->ProfileState = M::ProfileState::Create;
    request.profileGeneral->CharacterId = "character_male_000";
    // The record is written to text and parsed back because the call's parameters are a Json
    // value, in which the request has to be nested as an object.
    const auto profile = service.Handle("ExecuteFunction", ticket,
                                        {{"FunctionName", "ProfileCreateFunction"},
                                         {"Parameter", Json::parse(M::ModelJson::Write(request))}});
    ASSERT_EQ(profile.code, 200) << profile.body.dump();
    const auto inventory = service.Handle("GetUserInventory", ticket, Json::object());
    // A set is enough, as only the presence of the two classes matters; other items and duplicates
    // change nothing.
    std::set<std::string> classes;
    for (const Json& item : inventory.body["Items"]) classes.insert(item.value("ItemClass", ""));
    ASSERT_TRUE(classes.count("Truck") && classes.count("Character")) << inventory.body.dump();
}

void ScriptedPeer::Connect(std::uint16_t serverPort) { transport_.Connect("127.0.0.1", serverPort); }

void ScriptedPeer::Send(Data::IConvertable& message, Channel channel) {
    transport_.Send(Data::Converter::ConvertToMessage(message), channel);
}

void ScriptedPeer::SayHello() {
    // Both values come from CreateAccount, and are empty if it has not run.
    Data::Message::Request::ConnectionSuccessMessage hello(playFabId_, displayName_);
    Send(hello);
}

void ScriptedPeer::CreateRoom(const std::string& name) {
    Data::Message::Request::Lobby::CreateRoomRequest create(name, "", 8, Data::DataTypes::Lobby::RoomType::FreeRoam);
    Send(create);
}

void ScriptedPeer::JoinRoom(std::int32_t roomId) {
    // The connection id is -1 until the server's ConnectionIdMessage has been read, so wait for
    // ConnectionId() to reach 0 or more before joining.
    Data::Message::Request::Lobby::JoinRoomRequest join(roomId, connectionId_, "");
    Send(join);
}

void ScriptedPeer::Ready() {
    // Needs the room id as well, which is set by a successful create or join response and not by
    // the request itself.
    Data::Message::Request::Lobby::PlayerReadyRequest ready(connectionId_, roomId_);
    Send(ready);
}

void ScriptedPeer::OnFrame(std::span<const std::uint8_t> frame) {
    auto decoded = Data::Converter::ConvertToObject(frame);
    // A frame that does not decode is dropped and does not show up in Received().
    if (!decoded.Ok() || !decoded.Message) return;
    std::shared_ptr<Data::IConvertable> message = std::move(decoded.Message);
    if (const auto* hello = dynamic_cast<const Data::Message::ConnectionIdMessage*>(message.get()))
        connectionId_ = hello->ClientData->ConnectionId;
    // A refused request leaves the room id as it was, here and for joining.
    if (const auto* created = dynamic_cast<const Data::Message::Response::Lobby::CreateRoomResponse*>(message.get()))
        if (created->Success) roomId_ = created->RoomID;
    if (const auto* joined = dynamic_cast<const Data::Message::Response::Lobby::JoinRoomResponse*>(message.get()))
        if (joined->Success) roomId_ = joined->RoomId;
    // Recorded after the ids are updated, so a test that finds a response in Received() can
    // already rely on RoomId(). Messages of other types are kept as well.
    received_.push_back(std::move(message));
}

}  // namespace online_testing
