/*
 * Checks the message layer as a whole, by sending one sample of each message class through
 * Converter and back. The helpers at the top build sample players, rooms and transforms, and the
 * catalogue turns them into one builder per MessageType, which the first test walks in both
 * directions. The later tests pin what a round trip alone can't show: single field values, exact
 * bytes written by hand, types that decode to no message, the error kind for malformed frames, and
 * the exception for a message that lacks its record. A frame is one type byte followed by the
 * payload that Serialize() returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "net/data/Converter.h"
#include "net/data/message/AnimatorData.h"
#include "net/data/message/BroadcastMessage.h"
#include "net/data/message/ConnectedClientsBroadcast.h"
#include "net/data/message/ConnectionIdMessage.h"
#include "net/data/message/DisableCharacterMessage.h"
#include "net/data/message/EnableCharacterMessage.h"
#include "net/data/message/PingMessage.h"
#include "net/data/message/PlayerJoinedRoomBroadcast.h"
#include "net/data/message/PlayerLeftRoomBroadcast.h"
#include "net/data/message/PlayerNotReadyBroadcast.h"
#include "net/data/message/PlayerReadyBroadcast.h"
#include "net/data/message/PongMessage.h"
#include "net/data/message/RoomDataBroadcast.h"
#include "net/data/message/SpawnPlayerMessage.h"
#include "net/data/message/StartGameMessage.h"
#include "net/data/message/StartRoomMessage.h"
#include "net/data/message/request/ConnectionSuccessMessage.h"
#include "net/data/message/request/GetClientDataRequest.h"
#include "net/data/message/request/GetPlayFabAndDisplayName.h"
#include "net/data/message/request/lobby/CreateRoomRequest.h"
#include "net/data/message/request/lobby/FindRoomRequest.h"
#include "net/data/message/request/lobby/GetRoomListRequest.h"
#include "net/data/message/request/lobby/GetRoomPlayerListRequest.h"
#include "net/data/message/request/lobby/JoinLobbyRequest.h"
#include "net/data/message/request/lobby/JoinRoomRequest.h"
#include "net/data/message/request/lobby/LeaveRoomRequest.h"
#include "net/data/message/request/lobby/PlayerNotReadyRequest.h"
#include "net/data/message/request/lobby/PlayerReadyRequest.h"
#include "net/data/message/request/lobby/RefreshRoomListRequest.h"
#include "net/data/message/response/DisconnectedBroadcast.h"
#include "net/data/message/response/ErrorMessage.h"
#include "net/data/message/response/GetClientDataResponse.h"
#include "net/data/message/response/JoinedRoomBroadcast.h"
#include "net/data/message/response/PlayFabAndDisplayNameResponse.h"
#include "net/data/message/response/SuccessMessage.h"
#include "net/data/message/response/lobby/CreateRoomResponse.h"
#include "net/data/message/response/lobby/GetRoomPlayerListResponse.h"
#include "net/data/message/response/lobby/JoinLobbyResponse.h"
#include "net/data/message/response/lobby/JoinRoomResponse.h"
#include "net/data/message/response/lobby/LeaveRoomResponse.h"
#include "net/data/message/response/lobby/RoomListResponse.h"
#include "net/data/types/AnimatorParameter.h"
#include "net/data/types/ByteString.h"
#include "net/data/types/ClientData.h"
#include "net/data/types/NetworkEntityData.h"
#include "net/data/types/PhysicsData.h"
#include "net/data/types/RoomTime.h"
#include "net/data/types/TransformData.h"
#include "net/data/types/lobby/RoomData.h"
#include "net/data/types/lobby/RoomList.h"
#include "net/WireBytes.h"

namespace {

using namespace net_test;
namespace Data = TorvenNet::Data;
namespace Types = TorvenNet::Data::DataTypes;
namespace Msg = TorvenNet::Data::Message;
namespace Req = TorvenNet::Data::Message::Request;
namespace Res = TorvenNet::Data::Message::Response;
using Data::Converter;
using Data::DecodeErrorKind;
using Data::MessageType;

// The id is also worked into the third argument, so players can be told apart after decoding:
// Player(5) carries "P5". IsReady and RoomId are set afterwards because they aren't passed to the
// constructor. RoomId 7 matches the id that Room() uses.
std::shared_ptr<Types::ClientData> Player(std::int32_t connectionId) {
    auto player = std::make_shared<Types::ClientData>("Ayla", connectionId, "P" + std::to_string(connectionId), 3);
    player->IsReady = true;
    player->RoomId = 7;
    return player;
}

// Ids count up from 100, so Players(2) holds players 100 and 101 with "P100" and "P101".
// FieldsSurviveTheRoundTrip relies on this numbering when it looks for "P101" at index 1. A count
// of zero gives an empty list.
Types::ClientDataList Players(int count) {
    Types::ClientDataList list;
    for (int i = 0; i < count; ++i) list.Add(Player(100 + i));
    return list;
}

// Each call builds a new room with its own two players, so a test that changes one room can't
// disturb another row.
std::shared_ptr<Types::Lobby::RoomData> Room() {
    auto room = std::make_shared<Types::Lobby::RoomData>(7, "Harbour", "", 16, true, Types::Lobby::RoomType::TimeTrial,
                                                         100, true, true);
    room->Clients = Players(2);
    return room;
}

// The position mixes a negative and a fractional value, and the rotation is a quarter turn about y
// (0.7071068 is the sine and cosine of 45 degrees). The last argument is 99 rather than the 0 used
// for the golden transform, so a lost value would alter the bytes.
Types::TransformData Pose() { return Types::TransformData({1, -2, 3.5f}, {0, 0.7071068f, 0, 0.7071068f}, 99); }

// Pairs a type number with a builder rather than a finished message, so each use gets a fresh
// object that the caller owns.
struct CatalogueRow {
    MessageType type;
    std::function<std::unique_ptr<Data::IConvertable>()> build;
};

// Hands the new message back as a pointer to the common base, so rows of unrelated classes fit one
// std::function signature. A braced list can't be deduced through the forwarded arguments, which
// is why callers write Types::Vector3{1, 2, 3} in full here, while a direct constructor call such
// as the one in Pose() can take {1, -2, 3.5f}.
template <class T, class... A>
std::unique_ptr<Data::IConvertable> Make(A&&... args) {
    return std::make_unique<T>(std::forward<A>(args)...);
}

// One message of every class of the catalogue, with every field set away from its default.
const std::vector<CatalogueRow>& Catalogue() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. A new message type needs a row here and a higher member count in the first test. If
    // the decoder has no reader for it, HasNoReader must list it too.
    static const std::vector<CatalogueRow> rows = {
        {MessageType::PingMessage, [] { return Make<Msg::PingMessage>(); }},
        {MessageType::PongMessage, [] { return Make<Msg::PongMessage>(); }},
        {MessageType::TransformMessage, [] { return Make<Types::TransformData>(Pose()); }},
        {MessageType::NetworkEntity,
         [] { return Make<Types::NetworkEntityData>(5, 7, Types::EntityDataType::Character, Pose()); }},
        {MessageType::ByteString, [] { return Make<Types::ByteString>("h\xC3\xA9llo"); }},
        {MessageType::ConnectionSuccessMessage, [] { return Make<Req::ConnectionSuccessMessage>("P5", "Ayla"); }},
        {MessageType::PhysicsMessage, [] { return Make<Types::PhysicsData>(Types::Vector3{1, 2, 3}, Types::Vector3{4, 5, 6}); }},
        {MessageType::RoomTime, [] { return Make<Types::RoomTime>(13.25f, 4, 6, 2024); }},
        {MessageType::GetPlayFabAndDisplayName, [] { return Make<Req::GetPlayFabAndDisplayName>(); }},
        {MessageType::PlayFabAndDisplayNameResponse,
         [] { return Make<Res::PlayFabAndDisplayNameResponse>(Types::ByteString("P5"), Types::ByteString("Ayla")); }},
        {MessageType::SpawnPlayerMessage,
         [] { return Make<Msg::SpawnPlayerMessage>(7, 5, 2, Types::ByteString("P5"), Types::ByteString("Ayla")); }},
        {MessageType::MessageBroadcast, [] { return Make<Msg::BroadcastMessage>("server restarts in 5 min"); }},
        {MessageType::ConnectionIdMessage, [] { return Make<Msg::ConnectionIdMessage>(Player(5)); }},
        {MessageType::ConnectionBroadcast, [] { return Make<Res::JoinedRoomBroadcast>(5, "P5", "Ayla", 2, 7); }},
        {MessageType::ConnectedClientsBroadcast, [] { return Make<Msg::ConnectedClientsBroadcast>(Players(3)); }},
        {MessageType::DisconnectedBroadcast, [] { return Make<Res::DisconnectedBroadcast>(5); }},
        {MessageType::ClientData, [] { return Make<Types::ClientData>(*Player(5)); }},
        {MessageType::AnimatorData,
         [] {
             // Filled in step by step, since the parameters are added by calls after construction.
             // The lambda returns a pointer to the concrete class, which std::function converts to
             // the base pointer.
             auto data = std::make_unique<Msg::AnimatorData>();
             data->ConnectionId = 5;
             data->RoomId = 7;
             // Float and Bool are used here, Int and Trigger in the AnimatorParameters row below,
             // so the two rows together send four kinds of parameter through the shared list
             // format.
             data->Parameter.AddParameter("speed", Types::AnimatorParameterType::Float, false, 0.75f, 0);
             data->Parameter.AddParameter("grounded", Types::AnimatorParameterType::Bool, true, 0, 0);
             return data;
         }},
        {MessageType::AnimatorParameters,
         [] {
             auto list = std::make_unique<Types::AnimatorParameter>();
             list->AddParameter("gear", Types::AnimatorParameterType::Int, false, 0, 3);
             list->AddParameter("jump", Types::AnimatorParameterType::Trigger, false, 0, 0);
             return list;
         }},
        {MessageType::RoomData, [] { return Make<Types::Lobby::RoomData>(*Room()); }},
        {MessageType::RoomListResponse,
         [] {
             Types::Lobby::RoomList list;
             list.MutableRooms().push_back(*Room());
             // The second room is given no clients and has its flags off, while the first has two
             // clients and its flags on. A reader that loses its place after the first room's
             // nested player list would fail on this one.
             list.MutableRooms().push_back(Types::Lobby::RoomData(8, "Quarry", "", 8, false,
                                                                  Types::Lobby::RoomType::Parkour, 3, false, false));
             return Make<Res::Lobby::RoomListResponse>(std::move(list));
         }},
        {MessageType::JoinRoomResponse, [] { return Make<Res::Lobby::JoinRoomResponse>(7, 2, Room(), true); }},
        {MessageType::LeaveRoomResponse, [] { return Make<Res::Lobby::LeaveRoomResponse>(true, 7); }},
        {MessageType::JoinLobbyResponse, [] { return Make<Res::Lobby::JoinLobbyResponse>(true); }},
        {MessageType::CreateRoomResponse, [] { return Make<Res::Lobby::CreateRoomResponse>(7, 2, true); }},
        {MessageType::GetRoomPlayerListResponse,
         [] {
             auto response = std::make_unique<Res::Lobby::GetRoomPlayerListResponse>();
             // PlayerList is assigned after construction, so the message can't be built through
             // Make in a single expression.
             response->PlayerList = Players(2);
             return response;
         }},
        {MessageType::GetClientDataResponse, [] { return Make<Res::GetClientDataResponse>(Player(5)); }},
        {MessageType::JoinLobbyRequest, [] { return Make<Req::Lobby::JoinLobbyRequest>(); }},
        {MessageType::CreateRoomRequest,
         [] { return Make<Req::Lobby::CreateRoomRequest>("Harbour", "s3cret", 16, Types::Lobby::RoomType::StreetShow); }},
        {MessageType::JoinRoomRequest, [] { return Make<Req::Lobby::JoinRoomRequest>(7, 5, "s3cret"); }},
        {MessageType::LeaveRoomRequest, [] { return Make<Req::Lobby::LeaveRoomRequest>(7, 5); }},
        {MessageType::GetRoomListRequest, [] { return Make<Req::Lobby::GetRoomListRequest>(); }},
        {MessageType::RefreshRoomListRequest, [] { return Make<Req::Lobby::RefreshRoomListRequest>(); }},
        {MessageType::PlayerReadyRequest, [] { return Make<Req::Lobby::PlayerReadyRequest>(5, 7); }},
        {MessageType::PlayerNotReadyRequest, [] { return Make<Req::Lobby::PlayerNotReadyRequest>(5, 7); }},
        {MessageType::RoomDataBroadcast, [] { return Make<Msg::RoomDataBroadcast>(7, Room()); }},
        {MessageType::GetRoomPlayerListRequest, [] { return Make<Req::Lobby::GetRoomPlayerListRequest>(); }},
        {MessageType::GetClientDataRequest, [] { return Make<Req::GetClientDataRequest>(5); }},
        {MessageType::FindRoomRequest, [] { return Make<Req::Lobby::FindRoomRequest>(Types::ByteString("Harb")); }},
        {MessageType::StartGameMessage, [] { return Make<Msg::StartGameMessage>(); }},
        {MessageType::StartRoomMessage, [] { return Make<Msg::StartRoomMessage>(7, Types::RoomTime(6.5f, 1, 2, 2025)); }},
        {MessageType::DisableCharacter, [] { return Make<Msg::DisableCharacterMessage>(5, 2); }},
        {MessageType::EnableCharacter, [] { return Make<Msg::EnableCharacterMessage>(5, 2, Pose()); }},
        {MessageType::PlayerReadyBroadcast, [] { return Make<Msg::PlayerReadyBroadcast>(5); }},
        {MessageType::PlayerNotReadyBroadcast, [] { return Make<Msg::PlayerNotReadyBroadcast>(5); }},
        {MessageType::PlayerJoinedRoomBroadcast, [] { return Make<Msg::PlayerJoinedRoomBroadcast>(Player(5)); }},
        {MessageType::PlayerLeftRoomBroadcast, [] { return Make<Msg::PlayerLeftRoomBroadcast>(5); }},
        {MessageType::SuccessMessage, [] { return Make<Res::SuccessMessage>(Types::ByteString("room created")); }},
        {MessageType::ErrorMessage, [] { return Make<Res::ErrorMessage>("room is full"); }},
    };
    return rows;
}

// The types whose frames the decoder hands back without a message.
bool HasNoReader(MessageType type) {
    // Tells the first test which catalogue rows must decode to a null message. These types still
    // encode normally and still report their type number; just the step from frame to object is
    // absent for them.
    return type == MessageType::PhysicsMessage || type == MessageType::GetPlayFabAndDisplayName ||
           type == MessageType::PlayFabAndDisplayNameResponse;
}

// Encodes each catalogue row, checks the frame layout, decodes it and encodes the result again.
// The types seen are then compared with the complete set of enum members, so a member without a
// row fails the test even though no row mentions it.
TEST(MessageCatalogueTest, EveryClassEncodesAndDecodesByItsTypeNumber) {
    std::set<MessageType> covered;
    for (const CatalogueRow& row : Catalogue()) {
        // The type number labels each failure, because the loop would otherwise not show which row
        // it was on.
        const std::string name = std::to_string(static_cast<int>(row.type));
        auto message = row.build();
        // Asserted rather than expected: the checks below compare against row.type, so a row
        // paired with the wrong class would only produce misleading follow-up failures. A failed
        // assertion ends the whole test and leaves the remaining rows unvisited.
        ASSERT_EQ(message->Type(), row.type) << name;
        const Bytes frame = Converter::ConvertToMessage(*message);
        // Guards the frame[0] and begin() + 1 accesses that follow, which need at least one byte.
        ASSERT_FALSE(frame.empty());
        EXPECT_EQ(frame[0], static_cast<std::uint8_t>(row.type)) << name;
        // Fixes the frame as the type byte plus exactly what Serialize() gives, with no overall
        // length or trailer in between. For a message without fields, both sides are empty.
        EXPECT_EQ(Bytes(frame.begin() + 1, frame.end()), message->Serialize()) << name;

        const Data::DecodedFrame decoded = Converter::ConvertToObject(frame);
        EXPECT_TRUE(decoded.Ok()) << name << ": " << (decoded.Error ? decoded.Error->Message : "");
        EXPECT_EQ(decoded.Type, static_cast<std::uint8_t>(row.type)) << name;
        // A missing reader is not a decode error: the frame is still Ok and carries its type, and
        // only Message is null.
        if (HasNoReader(row.type)) {
            EXPECT_EQ(decoded.Message, nullptr) << name;
        } else {
            ASSERT_NE(decoded.Message, nullptr) << name;
            // typeid on a dereferenced polymorphic object gives its runtime class, so this catches
            // a reader that builds a different class under the right number. It must follow the
            // null assertion, as typeid throws std::bad_typeid for a dereferenced null pointer.
            EXPECT_EQ(typeid(*decoded.Message), typeid(*message)) << name;
            EXPECT_EQ(decoded.Message->Type(), row.type) << name;
            // Every field is on the wire, so the decoded message writes the same bytes.
            EXPECT_EQ(ToHex(Converter::ConvertToMessage(*decoded.Message)), ToHex(frame)) << name;
        }
        // A set drops repeats, so two rows with the same type would count once and leave whichever
        // type was displaced missing from the comparison below.
        covered.insert(row.type);
    }
    // Every member but SpawnMeRequest, which has no class.
    std::set<MessageType> members;
    // Tries each value a type byte can hold. The counter is an int because a std::uint8_t would
    // wrap from 255 to 0 and the loop would not end.
    for (int value = 0; value < 256; ++value)
        if (Data::IsMessageType(static_cast<std::uint8_t>(value)) && value != 52)
            members.insert(static_cast<MessageType>(value));
    // Fails in both directions: for an enum member that has no row, and for a row whose number
    // IsMessageType does not accept.
    EXPECT_EQ(covered, members);
    // Comparing the two sets can't notice a member and its row disappearing together. The fixed
    // count does, and has to be changed along with the enum.
    EXPECT_EQ(members.size(), 49u);
}

// Reads named fields after decoding, so a failure points at the field. It also catches a value
// altered while being written, which the byte comparison would miss because both frames would
// carry the same altered value.
TEST(MessageCatalogueTest, FieldsSurviveTheRoundTrip) {
    // Spot checks of fields that a byte comparison alone would not name.
    auto decode = [](Data::IConvertable& message) {
        const Data::DecodedFrame decoded = Converter::ConvertToObject(Converter::ConvertToMessage(message));
        // EXPECT is required here: ASSERT expands to a plain return, which doesn't compile in a
        // lambda that returns a value.
        EXPECT_TRUE(decoded.Ok());
        return decoded.Message;
    };
    Msg::EnableCharacterMessage enable(5, 1, Types::TransformData({1, 2, 3}, Types::Quaternion::identity(), 0));
    // static_pointer_cast makes no runtime check. It is valid because the type number selects the
    // class, which the catalogue test verifies with typeid.
    const auto enabled = std::static_pointer_cast<Msg::EnableCharacterMessage>(decode(enable));
    EXPECT_EQ(enabled->ConnectionId, 5);
    EXPECT_EQ(enabled->ActorNumber, 1);
    EXPECT_TRUE(enabled->CharacterTransform.Position.Equals({1, 2, 3}));
    EXPECT_TRUE(enabled->CharacterTransform.Rotation.Equals(Types::Quaternion::identity()));

    Res::Lobby::JoinRoomResponse join(7, 2, Room(), true);
    const auto joined = std::static_pointer_cast<Res::Lobby::JoinRoomResponse>(decode(join));
    // The room is an optional part of this message and may be null after decoding, so it is
    // asserted before the lines below look inside it.
    ASSERT_NE(joined->RoomData, nullptr);
    EXPECT_EQ(joined->RoomData->Clients.Count(), 2);
    // Index 1 is the second player from Players(2), with id 101. Finding it intact shows that the
    // reader stepped over the first nested record by the right number of bytes.
    EXPECT_EQ(joined->RoomData->Clients.ClientDatas[1]->PlayFabId.Value(), "P101");

    Req::Lobby::JoinRoomRequest request(7, 5, "   ");
    const auto requested = std::static_pointer_cast<Req::Lobby::JoinRoomRequest>(decode(request));
    EXPECT_EQ(requested->Password, "") << "a blank password travels as length 0";

    // The name request's answer has no reader in the frame decoder; the server reads it directly.
    Res::PlayFabAndDisplayNameResponse answer(Types::ByteString("P5"), Types::ByteString("Ayla"));
    // Deserialize gets the payload alone. Serialize() leaves out the type byte, so nothing has to
    // be skipped first.
    const auto read = Res::PlayFabAndDisplayNameResponse::Deserialize(answer.Serialize());
    EXPECT_EQ(read.PlayFabId.Value(), "P5");
    EXPECT_EQ(read.DisplayName.Value(), "Ayla");
}

// Compares frames with bytes written by hand. If writer and reader swapped the same two fields,
// the round trips above would still pass, but these would not.
TEST(MessageCatalogueTest, GoldenFrames) {
    // The message and its frame must describe the same thing: the loop encodes build() and expects
    // frame, then decodes frame and expects it to encode to the same bytes.
    struct Golden {
        const char* name;
        std::function<std::unique_ptr<Data::IConvertable>()> build;
        Bytes frame;
    };
    // Type byte 0A, eight zero bytes, then three position floats and four rotation floats in x, y,
    // z, w order, where 0, 0, 0, 1 is the identity. That makes 1 + 8 + 12 + 16 = 37 bytes. The 48
    // zero bytes of the empty entity below differ in this respect: its rotation is four zeros and
    // must stay so through decoding, without turning into the identity.
    const Bytes transform = Hex("0A 00 00 00 00 00 00 00 00") + F32(1) + F32(2) + F32(3) + F32(0) + F32(0) + F32(0) + F32(1);
    const std::vector<Golden> goldens = {
        {"ping", [] { return Make<Msg::PingMessage>(); }, Hex("01")},
        {"room list request", [] { return Make<Req::Lobby::GetRoomListRequest>(); }, Hex("2C")},
        {"join refusal", [] { return Make<Res::Lobby::JoinRoomResponse>(7, 2, nullptr, true); },
         Hex("21 01 07 00 00 00 02 00 00 00")},
        {"create answer", [] { return Make<Res::Lobby::CreateRoomResponse>(7, 2, false); },
         Hex("24 07 00 00 00 02 00 00 00 00")},
        {"text", [] { return Make<Types::ByteString>("\xC3\xA9"); }, Hex("0C 02 00 00 00 C3 A9")},
        {"transform", [] { return Make<Types::TransformData>(Types::Vector3{1, 2, 3}, Types::Quaternion::identity(), 0); },
         transform},
        {"empty entity", [] { return Make<Types::NetworkEntityData>(Types::EntityDataType::Empty); },
         Hex("0B") + Repeat(Hex("00"), 48)},
        {"broadcast of blanks", [] { return Make<Msg::BroadcastMessage>("  "); }, Hex("14 02 00 00 00 20 20")},
        {"success of blanks", [] { return Make<Res::SuccessMessage>(Types::ByteString("  ")); }, Hex("50 00 00 00 00")},
        {"error", [] { return Make<Res::ErrorMessage>("abc"); }, Hex("5A 61 62 63")},
        {"trigger", [] {
             auto list = std::make_unique<Types::AnimatorParameter>();
             // A trigger is written as its kind byte 09 and its name, and the frame ends there.
             // The value arguments passed here leave no trace on the wire.
             list->AddParameter("jump", Types::AnimatorParameterType::Trigger, false, 0, 0);
             return list;
         }, Hex("1C 09 04 00 00 00 6A 75 6D 70")},
    };
    for (const Golden& golden : goldens) {
        auto message = golden.build();
        EXPECT_EQ(ToHex(Converter::ConvertToMessage(*message)), ToHex(golden.frame)) << golden.name;
        const Data::DecodedFrame decoded = Converter::ConvertToObject(golden.frame);
        ASSERT_TRUE(decoded.Ok()) << golden.name;
        ASSERT_NE(decoded.Message, nullptr) << golden.name;
        // Encoding the decoded message shows that the reader took in the whole frame, since bytes
        // it dropped would be missing here.
        EXPECT_EQ(ToHex(Converter::ConvertToMessage(*decoded.Message)), ToHex(golden.frame)) << golden.name;
    }

    // Nine payload bytes: the success byte, room id 7 and actor number 2. With nothing after them
    // the room reads as null, so the end of the frame alone marks it as absent. One extra byte
    // counts as the start of a room, as the "joined room without the room fields" case below
    // shows.
    const auto refusal = Converter::ConvertToObject(Hex("21 01 07 00 00 00 02 00 00 00"));
    const auto join = std::static_pointer_cast<Res::Lobby::JoinRoomResponse>(refusal.Message);
    EXPECT_TRUE(join->Success);
    EXPECT_EQ(join->RoomId, 7);
    EXPECT_EQ(join->ActorNumber, 2);
    EXPECT_EQ(join->RoomData, nullptr);

    const auto text = Converter::ConvertToObject(Hex("0C 02 00 00 00 C3 A9"));
    // ByteLength counts the encoded size, not characters: four bytes of length plus the two UTF-8
    // bytes of one letter.
    EXPECT_EQ(std::static_pointer_cast<Types::ByteString>(text.Message)->ByteLength(), 6);
}

// Covers frames for which the decoder builds nothing, with and without payload. Hex 34 is 52, the
// member that the first test leaves out for having no class. The payload of such a frame isn't
// examined, so the result is Ok whatever follows the type byte.
TEST(MessageCatalogueTest, TypesWithoutReaderGiveTheTypeAndNoMessage) {
    for (const Bytes& frame : {Hex("0E") + Repeat(Hex("00"), 24), Hex("00"), Hex("5B 01 02"), Hex("10"),
                               Hex("11") + Text("P5") + Text("Ayla"), Hex("34"), Hex("FF")}) {
        const Data::DecodedFrame decoded = Converter::ConvertToObject(frame);
        EXPECT_TRUE(decoded.Ok()) << ToHex(frame);
        EXPECT_EQ(decoded.Type, frame[0]);
        EXPECT_EQ(decoded.Message, nullptr) << ToHex(frame);
    }
    // Payload that a message does not need is ignored.
    const auto ping = Converter::ConvertToObject(Hex("01 AA BB"));
    // The two extra bytes don't stop a ping from being built. This is not a general rule: the
    // frame "31 00" in the malformed cases is refused for a single extra byte.
    EXPECT_NE(ping.Message, nullptr);
}

// Builds a player as it appears inside lists and messages: the record's byte length, then the
// record. The record takes 4 + 4 + 8 + 6 + 1 + 4 = 27 bytes, since "Ayla" and "P1" each carry a
// four-byte length, so an entry is 31 bytes long.
Bytes PlayerEntry(std::int32_t connectionId) {
    const Bytes record = I32(connectionId) + I32(0) + Text("Ayla") + Text("P1") + Hex("00") + I32(7);
    return I32(static_cast<std::int32_t>(record.size())) + record;
}

// Gives the decoder one broken frame per case and expects an error value with a particular kind.
// Nothing is thrown to the caller: a WireFormatError escaping from ConvertToObject would fail the
// test.
TEST(MessageCatalogueTest, MalformedFramesFailCleanly) {
    struct Case {
        const char* name;
        Bytes frame;
        DecodeErrorKind kind;
    };
    // A complete room up to its client count, so the case that uses it gets past these fields and
    // fails on the count of 33.
    const Bytes room = I32(7) + Text("Harbour") + Text("") + I32(16) + I32(0) + I32(1) + I32(1) + I32(0) + I32(0);
    // This comes to 22 bytes, 5 fewer than a full record. The overrun case puts exactly those 5
    // bytes (flag and room id) after the entry, so a reader bounded by the frame instead of the
    // entry would wrongly succeed.
    const Bytes shortRecord = I32(0) + I32(0) + Text("Ayla") + Text("P1");  // no ready flag, no room id
    // In the cases with 33 players all 33 entries are present and well formed, so only the count
    // can be at fault. The counts 1 << 30 and 7FFFFFFF have no entries behind them and must be
    // refused by comparing them with the bytes left. "00 00 00 80" is the smallest 32-bit integer,
    // which makes it negative.
    const std::vector<Case> cases = {
        {"empty", {}, DecodeErrorKind::EmptyFrame},
        {"truncated create answer", Hex("24 07 00 00 00 02 00 00 00"), DecodeErrorKind::Truncated},
        {"truncated join answer", Hex("21 01 07 00 00 00 02 00 00"), DecodeErrorKind::Truncated},
        {"truncated entity", Hex("0B 02 00 00 00 05 00"), DecodeErrorKind::Truncated},
        {"room broadcast without room id", Hex("30 07 00"), DecodeErrorKind::Truncated},
        {"negative text length", Hex("0C FF FF FF FF"), DecodeErrorKind::NegativeLength},
        {"negative name length", Hex("1A 01 00 00 00 00 00 00 00 FE FF FF FF"), DecodeErrorKind::NegativeLength},
        {"text longer than the frame", Hex("50 05 00 00 00 41 42"), DecodeErrorKind::Truncated},
        {"room with 33 clients", Hex("1E") + room + I32(33) + Repeat(PlayerEntry(1), 33), DecodeErrorKind::ListTooLong},
        {"33 connected clients", Hex("17") + I32(33) + Repeat(PlayerEntry(1), 33), DecodeErrorKind::ListTooLong},
        {"inner length larger than the frame", Hex("15") + I32(1000) + PlayerEntry(5), DecodeErrorKind::Truncated},
        {"negative inner length", Hex("15 FF FF FF FF"), DecodeErrorKind::NegativeLength},
        {"negative player count", Hex("17 FF FF FF FF"), DecodeErrorKind::NegativeCount},
        {"player count beyond the bytes", Hex("25") + I32(1 << 30), DecodeErrorKind::CountTooLarge},
        {"room count beyond the bytes", Hex("20 FF FF FF 7F"), DecodeErrorKind::CountTooLarge},
        {"negative room count", Hex("20 00 00 00 80"), DecodeErrorKind::NegativeCount},
        // The record is read from its own entry: it may not borrow the bytes of what follows.
        {"player record overrunning its entry",
         Hex("17") + I32(1) + I32(static_cast<std::int32_t>(shortRecord.size())) + shortRecord + Hex("00") + I32(7),
         DecodeErrorKind::Truncated},
        {"joined room without the room fields", Hex("21 01 07 00 00 00 02 00 00 00 07"), DecodeErrorKind::Truncated},
        {"animator value cut short", Hex("1B") + I32(5) + I32(7) + Hex("01") + Text("speed") + Hex("00 00"),
         DecodeErrorKind::Truncated},
        {"player list request with payload", Hex("31 00"), DecodeErrorKind::UnexpectedPayload},
    };
    for (const Case& c : cases) {
        const Data::DecodedFrame decoded = Converter::ConvertToObject(c.frame);
        // Asserted because the next lines dereference decoded.Error, which holds a value only when
        // decoding failed.
        ASSERT_FALSE(decoded.Ok()) << c.name;
        EXPECT_EQ(decoded.Error->Kind, c.kind) << c.name << ": " << decoded.Error->Message;
        EXPECT_FALSE(decoded.Error->Message.empty()) << c.name;
        EXPECT_EQ(decoded.Message, nullptr) << c.name;
        // An empty frame has no first byte to take a type from. In the other cases the type is
        // still reported next to the error, so a caller can tell which message was broken.
        if (c.frame.empty())
            EXPECT_FALSE(decoded.Type.has_value());
        else
            EXPECT_EQ(decoded.Type, c.frame[0]) << c.name;
    }
}

// ConnectionIdMessage and RoomDataBroadcast need their record, so encoding them without one throws
// instead of writing a frame that the peer could not read. JoinRoomResponse is different: its null
// room is legal and simply left out.
TEST(MessageCatalogueTest, MissingRecordFailsWhenWritten) {
    Msg::ConnectionIdMessage noPlayer;
    EXPECT_THROW((void)Converter::ConvertToMessage(noPlayer), std::invalid_argument);
    Msg::RoomDataBroadcast noRoom;
    EXPECT_THROW((void)Converter::ConvertToMessage(noRoom), std::invalid_argument);
}

}  // namespace
