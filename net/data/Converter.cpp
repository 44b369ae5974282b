/*
 * Turns messages into frames and received frames back into messages. ConvertToMessage writes the
 * type byte and lets the message append its own payload behind it. ConvertToObject goes the other
 * way: it splits off the first byte, and Read picks the matching Deserialize from it and hands
 * that the remaining bytes. Make brings the differing result types to one shared IConvertable
 * pointer. A reader reports bad bytes by throwing WireFormatError, which ConvertToObject turns
 * into an error value. Nothing is kept between calls.
 */
#include "net/data/Converter.h"

#include <type_traits>
#include <utility>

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
#include "net/data/types/RoomTime.h"
#include "net/data/types/TransformData.h"
#include "net/data/types/lobby/RoomData.h"

namespace TorvenNet::Data {

namespace {

namespace Types = DataTypes;
namespace Messages = Message;
namespace Requests = Message::Request;
namespace Responses = Message::Response;

// Moves a decoded value into shared storage under its own concrete type, then returns it as the
// base pointer, so Type() and AppendPayload() still reach the concrete class. std::decay_t strips
// reference and const from the deduced type: a temporary is moved in, while a reader that returned
// a const reference would have its value copied. The value's class must derive publicly from
// IConvertable, or the return does not compile.
template <class T>
std::shared_ptr<IConvertable> Make(T&& value) {
    return std::make_shared<std::decay_t<T>>(std::forward<T>(value));
}

// The reader of each type byte; null for a type without one.
std::shared_ptr<IConvertable> Read(std::uint8_t type, std::span<const std::uint8_t> payload) {
    // The cast is well defined for every byte, even one that names no member, because MessageType
    // has std::uint8_t as its fixed underlying type. Such a value matches no case and leaves the
    // switch.
    switch (static_cast<MessageType>(type)) {
        case MessageType::PingMessage: return Make(Messages::PingMessage::Deserialize(payload));
        case MessageType::PongMessage: return Make(Messages::PongMessage::Deserialize(payload));
        // The 0 is the offset at which the record starts. The type byte has already been cut off,
        // so the record begins at the first payload byte and not at 1.
        case MessageType::TransformMessage: return Make(Types::TransformData::Deserialize(payload, 0));
        // Built in place: this is the frame every truck sends every physics step.
        case MessageType::NetworkEntity: return std::make_shared<Types::NetworkEntityData>(payload, 0);
        case MessageType::ByteString: return Make(Types::ByteString::Deserialize(payload, 0));
        case MessageType::ConnectionSuccessMessage: return Make(Requests::ConnectionSuccessMessage::Deserialize(payload));
        case MessageType::RoomTime: return Make(Types::RoomTime::Deserialize(payload, 0));
        case MessageType::SpawnPlayerMessage: return Make(Messages::SpawnPlayerMessage::Deserialize(payload));
        // The member and the class have their words in opposite order here; byte 20 is read as a
        // BroadcastMessage.
        case MessageType::MessageBroadcast: return Make(Messages::BroadcastMessage::Deserialize(payload));
        case MessageType::ConnectionIdMessage: return Make(Messages::ConnectionIdMessage::Deserialize(payload));
        // Byte 22 has a member name unlike its class: it is read as a JoinedRoomBroadcast, not to
        // be confused with byte 76, which gives a PlayerJoinedRoomBroadcast.
        case MessageType::ConnectionBroadcast: return Make(Responses::JoinedRoomBroadcast::Deserialize(payload));
        case MessageType::ConnectedClientsBroadcast:
            return Make(Messages::ConnectedClientsBroadcast::Deserialize(payload));
        case MessageType::DisconnectedBroadcast: return Make(Responses::DisconnectedBroadcast::Deserialize(payload));
        case MessageType::ClientData: return Make(Types::ClientData::Deserialize(payload, 0));
        case MessageType::AnimatorData: return Make(Messages::AnimatorData::Deserialize(payload));
        // Despite the plural member name, byte 28 goes to the reader of the single
        // AnimatorParameter record; the AnimatorData message is byte 27.
        case MessageType::AnimatorParameters: return Make(Types::AnimatorParameter::Deserialize(payload, 0));
        case MessageType::RoomData: return Make(Types::Lobby::RoomData::Deserialize(payload));
        case MessageType::RoomListResponse: return Make(Responses::Lobby::RoomListResponse::Deserialize(payload));
        case MessageType::JoinRoomResponse: return Make(Responses::Lobby::JoinRoomResponse::Deserialize(payload));
        case MessageType::LeaveRoomResponse: return Make(Responses::Lobby::LeaveRoomResponse::Deserialize(payload));
        case MessageType::JoinLobbyResponse: return Make(Responses::Lobby::JoinLobbyResponse::Deserialize(payload));
        case MessageType::CreateRoomResponse: return Make(Responses::Lobby::CreateRoomResponse::Deserialize(payload));
        case MessageType::GetRoomPlayerListResponse:
            return Make(Responses::Lobby::GetRoomPlayerListResponse::Deserialize(payload));
        case MessageType::GetClientDataResponse: return Make(Responses::GetClientDataResponse::Deserialize(payload));
        case MessageType::JoinLobbyRequest: return Make(Requests::Lobby::JoinLobbyRequest::Deserialize(payload));
        case MessageType::CreateRoomRequest: return Make(Requests::Lobby::CreateRoomRequest::Deserialize(payload));
        case MessageType::JoinRoomRequest: return Make(Requests::Lobby::JoinRoomRequest::Deserialize(payload));
        case MessageType::LeaveRoomRequest: return Make(Requests::Lobby::LeaveRoomRequest::Deserialize(payload));
        case MessageType::GetRoomListRequest: return Make(Requests::Lobby::GetRoomListRequest::Deserialize(payload));
        case MessageType::RefreshRoomListRequest:
            return Make(Requests::Lobby::RefreshRoomListRequest::Deserialize(payload));
        case MessageType::PlayerReadyRequest: return Make(Requests::Lobby::PlayerReadyRequest::Deserialize(payload));
        case MessageType::PlayerNotReadyRequest:
            return Make(Requests::Lobby::PlayerNotReadyRequest::Deserialize(payload));
        case MessageType::RoomDataBroadcast: return Make(Messages::RoomDataBroadcast::Deserialize(payload));
        case MessageType::GetRoomPlayerListRequest:
            return Make(Requests::Lobby::GetRoomPlayerListRequest::Deserialize(payload));
        case MessageType::GetClientDataRequest: return Make(Requests::GetClientDataRequest::Deserialize(payload));
        case MessageType::FindRoomRequest: return Make(Requests::Lobby::FindRoomRequest::Deserialize(payload));
        case MessageType::StartGameMessage: return Make(Messages::StartGameMessage::Deserialize(payload));
        case MessageType::StartRoomMessage: return Make(Messages::StartRoomMessage::Deserialize(payload));
        case MessageType::DisableCharacter: return Make(Messages::DisableCharacterMessage::Deserialize(payload));
        case MessageType::EnableCharacter: return Make(Messages::EnableCharacterMessage::Deserialize(payload));
        case MessageType::PlayerReadyBroadcast: return Make(Messages::PlayerReadyBroadcast::Deserialize(payload));
        case MessageType::PlayerNotReadyBroadcast: return Make(Messages::PlayerNotReadyBroadcast::Deserialize(payload));
        case MessageType::PlayerJoinedRoomBroadcast:
            return Make(Messages::PlayerJoinedRoomBroadcast::Deserialize(payload));
        case MessageType::PlayerLeftRoomBroadcast: return Make(Messages::PlayerLeftRoomBroadcast::Deserialize(payload));
        case MessageType::SuccessMessage: return Make(Responses::SuccessMessage::Deserialize(payload));
        case MessageType::ErrorMessage: return Make(Responses::ErrorMessage::Deserialize(payload));

        // Members without a reader are spelled out and there is no default label, so a compiler
        // that warns about unhandled enumerators can point here when a member is added to
        // MessageType. A default would silence that and let the new type decode to null unnoticed.
        case MessageType::PhysicsMessage:
        case MessageType::GetPlayFabAndDisplayName:
        case MessageType::PlayFabAndDisplayNameResponse:
        case MessageType::SpawnMeRequest:
            return nullptr;
    }
    // Reached by bytes that are no member, such as 3 or 255. They give the same null as the four
    // members above, so the result alone does not tell the two cases apart; IsMessageType does.
    return nullptr;
}

}  // namespace

// Builds the whole frame in one buffer. A message of type 90 with a 5-byte payload gives 6 bytes,
// the first of them 90; a message without payload gives a frame of one byte. The parameter is not
// const because AppendPayload may change the message. If AppendPayload throws, the partly filled
// frame is discarded and the exception goes on to the caller.
std::vector<std::uint8_t> Converter::ConvertToMessage(IConvertable& message) {
    std::vector<std::uint8_t> frame;
    // The 1 is for the type byte. The hint may be too small, even 0; the vector then grows while
    // the payload is appended, which costs allocations but does not change the bytes.
    frame.reserve(1 + message.PayloadSizeHint());
    // Has to come before AppendPayload, which adds at the end of the buffer; the receiver takes
    // the first byte as the type.
    frame.push_back(static_cast<std::uint8_t>(message.Type()));
    message.AppendPayload(frame);
    return frame;
}

// The three results are easy to mix up. An empty frame gives no Type, no Message and an Error. The
// frame {14, 5} gives Type 14, no Message and no Error, so Ok() is true although there is nothing
// to use: check Message too before following it. Only WireFormatError is caught here; another
// exception, such as std::bad_alloc, passes through to the caller.
DecodedFrame Converter::ConvertToObject(std::span<const std::uint8_t> frame) {
    // Must stay ahead of the code below, since frame[0] and subspan(1) are undefined on an empty
    // span. A frame of one byte is fine: its payload is simply an empty span.
    if (frame.empty()) return {std::nullopt, nullptr, DecodeError{DecodeErrorKind::EmptyFrame, "empty frame"}};
    try {
        // Built in place in the result (this runs for every frame every physics step).
        return {frame[0], Read(frame[0], frame.subspan(1)), std::nullopt};
    } catch (const WireFormatError& error) {
        // Keeps the type byte, so the caller can still tell which kind of frame was bad. ToError()
        // copies the kind and the text, so the result does not depend on the exception object,
        // which ends with this handler.
        return {frame[0], nullptr, error.ToError()};
    }
}

}  // namespace TorvenNet::Data
