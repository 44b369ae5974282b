#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/transport/Kcp.h"
#include "platform/transport/KcpTypes.h"

namespace platform::transport {

// One end of a connection, shared by the client and the server. It owns the KCP state and speaks the
// connection layer on top of it.
//
// Datagram: channel u8 (1 reliable, 2 unreliable, 3 unreliable bundle), cookie u32 little-endian, then KCP
// segments (reliable), one message (unreliable) or, in a bundle, one or more entries of [length u16
// little-endian][message] that fill the datagram exactly, each message a data message of at least one
// payload byte. Message: kind u8 (hello, ping, data, disconnect), then its payload.
//
// Handshake: the client sends a hello on the reliable channel with cookie 0; the server answers with a
// hello carrying the random cookie it chose for this connection. From then on each side drops datagrams
// that do not carry that cookie (the server accepts cookie 0 only until the client has used the cookie).
class KcpPeer {
public:
    enum class Role { Client, Server };
    enum class State { Handshake, Connected, Disconnected };

    struct Events {
        std::function<void()> connected;
        std::function<void(std::span<const std::uint8_t>, KcpChannel)> data;
        std::function<void()> disconnected;
        std::function<void(ErrorCode, const std::string&)> error;
    };
    using RawSend = std::function<void(std::span<const std::uint8_t> datagram)>;

    static constexpr int kHeader = 5;
    static constexpr std::uint8_t kBundleChannel = 3;
    static constexpr int kBundleEntryHeader = 2;
    static constexpr std::uint32_t kPingIntervalMs = 1000;

    KcpPeer(Role role, const KcpConfig& config, std::uint32_t cookie, RawSend send, Events events, std::uint32_t nowMs);

    // Takes one datagram from the peer's address. False when it was dropped (wrong cookie, malformed).
    bool Input(std::span<const std::uint8_t> datagram, std::uint32_t nowMs);
    // Timers, keep-alive and KCP output.
    void Tick(std::uint32_t nowMs);
    // Sends or, before the handshake completes, keeps the message for later. Refused messages are
    // reported through the error event.
    void Send(std::span<const std::uint8_t> message, KcpChannel channel);
    // Tells the peer (best effort) and reports disconnected once.
    void Disconnect();
    // Sends the unreliable messages waiting to be bundled now, whatever their age (none wait when
    // UnreliableBundleInterval is 0).
    void FlushUnreliable();

    State GetState() const { return state_; }
    std::uint32_t Cookie() const { return cookie_; }
    std::size_t MaxReliableMessage() const;
    std::size_t MaxUnreliableMessage() const;
    const Kcp& Protocol() const { return kcp_; }

private:
    enum Kind : std::uint8_t { Hello = 1, Ping = 2, Data = 3, Bye = 4 };

    std::span<const std::uint8_t> Frame(Kind kind, std::span<const std::uint8_t> payload);
    void SendReliable(Kind kind, std::span<const std::uint8_t> payload);
    void SendUnreliable(Kind kind, std::span<const std::uint8_t> payload);
    void SendDatagram(std::uint8_t channel, std::span<const std::uint8_t> body);
    void Bundle(std::span<const std::uint8_t> payload);
    bool HandleBundle(std::span<const std::uint8_t> body);
    void DrainReliable();
    void HandleReliable(std::span<const std::uint8_t> message);
    void HandleUnreliable(std::span<const std::uint8_t> message);
    void BecomeConnected();
    void Fail(ErrorCode code, const std::string& text);

    Role role_;
    KcpConfig config_;
    std::uint32_t cookie_;
    bool peerUsesCookie_ = false;
    RawSend send_;
    Events events_;
    State state_ = State::Handshake;
    Kcp kcp_;
    std::uint32_t now_;
    std::uint32_t lastReceive_;
    std::uint32_t lastPing_;
    std::vector<std::uint8_t> scratch_;   // the datagram being sent
    std::vector<std::uint8_t> outgoing_;  // the message being handed to KCP or the unreliable channel
    std::vector<std::uint8_t> receiveBuffer_;
    std::vector<std::pair<std::vector<std::uint8_t>, KcpChannel>> pending_;
    std::vector<std::uint8_t> bundle_;  // unreliable data waiting to leave: [length u16][Data][payload]...
    std::size_t bundled_ = 0;           // messages in bundle_
    std::uint32_t bundleSince_ = 0;     // when the oldest of them was sent
};

}  // namespace platform::transport
