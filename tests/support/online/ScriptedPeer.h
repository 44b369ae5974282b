#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/data/IConvertable.h"
#include "platform/transport/Datagram.h"
#include "platform/transport/KcpClient.h"

namespace platform::backend::service {
class BackendService;
}

namespace online_testing {

// Another player's game, reduced to what crosses the wire: a transport client on the test's network that
// writes and reads frames with the wire library's Converter and records what the server sent it. It never
// goes through the client module or the hubs, which belong to the game under test, and it has an account of
// its own on the game's backend service.
class ScriptedPeer {
public:
    using Channel = platform::transport::KcpChannel;

    explicit ScriptedPeer(std::shared_ptr<platform::transport::DatagramNetwork> network);

    // A new account on `service`, made through the service's own calls as a new player's game would make it:
    // a device sign-in, the display name, and the profile with its starter truck and character.
    void CreateAccount(platform::backend::service::BackendService& service, const std::string& deviceId,
                       const std::string& displayName);
    const std::string& PlayFabId() const { return playFabId_; }
    const std::string& DisplayName() const { return displayName_; }

    void Connect(std::uint16_t serverPort);
    // Ends the connection at once, as a game that loses its network does.
    void Disconnect() { transport_.Disconnect(); }
    void Tick() { transport_.Tick(); }

    // The id the server gave this connection (its message 21); -1 until then.
    std::int32_t ConnectionId() const { return connectionId_; }
    // The room this peer made or joined, once the server said so; -1 otherwise.
    std::int32_t RoomId() const { return roomId_; }

    void Send(TorvenNet::Data::IConvertable& message, Channel channel = Channel::Reliable);
    // What a game sends: the hand-shake (13) with the account's id and name, room requests, ready.
    void SayHello();
    void CreateRoom(const std::string& name);
    void JoinRoom(std::int32_t roomId);
    void Ready();

    // Everything the server sent, in order.
    const std::vector<std::shared_ptr<TorvenNet::Data::IConvertable>>& Received() const { return received_; }

private:
    void OnFrame(std::span<const std::uint8_t> frame);

    platform::transport::KcpClient transport_;
    std::string playFabId_, displayName_;
    std::int32_t connectionId_ = -1;
    std::int32_t roomId_ = -1;
    std::vector<std::shared_ptr<TorvenNet::Data::IConvertable>> received_;
};

}  // namespace online_testing
