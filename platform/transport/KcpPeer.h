#pragma once

#include <cstdint>
#include <functional>
#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/transport/HandshakeChallenge.h"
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
// Handshake: the client sends a hello on the reliable channel with cookie 0. A server that does not know the
// client answers with a challenge datagram (channel 4, cookie 0, the challenge), keeping nothing; the client
// then starts its conversation over with a hello whose payload is the challenge, padded so that the server's
// answer is no larger than it. The server answers a hello echoing a fresh challenge with a hello carrying the
// random cookie it chose for this connection, and counts the connection open once a datagram carrying that
// cookie arrives: only then has the client shown that it hears the server. From then on each side drops
// datagrams that do not carry that cookie (the server accepts cookie 0 only until the client has used it).
//
// Each side refuses to hold more than MaxUnacknowledgedBytes queued or unacknowledged: the send that would
// pass it is dropped and the connection ends with a congestion error at its next tick.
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
    static constexpr std::uint8_t kChallengeChannel = 4;
    static constexpr std::size_t kChallengeDatagram = kHeader + HandshakeChallenge::kSize;
    // The payload of a hello that echoes a challenge: the challenge, then zeros. The padding pays for the
    // server's answer (its acknowledgement and its hello), which it sends no more bytes for than it received.
    static constexpr std::size_t kChallengedHelloPayload = 32;
    static constexpr int kBundleEntryHeader = 2;
    static constexpr std::uint32_t kPingIntervalMs = 1000;

    KcpPeer(Role role, const KcpConfig& config, std::uint32_t cookie, RawSend send, Events events, std::uint32_t nowMs);

    // The payload of the hello in `datagram` when it is a client's opening one (reliable, cookie 0, the
    // conversation's first message); nothing otherwise.
    static std::optional<std::span<const std::uint8_t>> OpeningHello(std::span<const std::uint8_t> datagram);
    static std::array<std::uint8_t, kChallengeDatagram> ChallengeDatagram(const HandshakeChallenge::Token& token);

    // Takes one datagram from the peer's address. False when it was dropped (wrong cookie, malformed).
    bool Input(std::span<const std::uint8_t> datagram, std::uint32_t nowMs);
    // Timers, keep-alive and KCP output.
    void Tick(std::uint32_t nowMs);
    // The earliest time at which Tick can do more than move the clocks on, unless Input or Send is called
    // first. An owner of many connections ticks each only when it is due or has been given traffic, and
    // before using one again brings its clocks to the last tick it skipped with CatchUp.
    std::uint32_t NextTickDue() const;
    // Moves the clocks on to nowMs as a tick at nowMs that found nothing due would have.
    void CatchUp(std::uint32_t nowMs) {
        if (static_cast<std::int32_t>(nowMs - now_) > 0) now_ = nowMs;
        kcp_.AdvanceClock(nowMs);
    }
    // Sends or, before the handshake completes, keeps the message for later. Refused messages are
    // reported through the error event.
    void Send(std::span<const std::uint8_t> message, KcpChannel channel);
    // Tells the peer (best effort) and reports disconnected once.
    void Disconnect();
    // Sends the unreliable messages waiting to be bundled now, whatever their age (none wait when
    // UnreliableBundleInterval is 0).
    void FlushUnreliable();

    State GetState() const { return state_; }
    // Bytes this side holds for sending: queued, sent but unacknowledged, or waiting for the handshake.
    std::size_t QueuedBytes() const { return kcp_.WaitSendBytes() + pendingBytes_; }
    std::uint32_t Cookie() const { return cookie_; }
    std::size_t MaxReliableMessage() const;
    std::size_t MaxUnreliableMessage() const;
    const Kcp& Protocol() const { return kcp_; }

private:
    enum Kind : std::uint8_t { Hello = 1, Ping = 2, Data = 3, Bye = 4 };

    void ConfigureKcp();
    Kcp::Output ReliableOutput();
    void RestartHello(std::span<const std::uint8_t> challenge);
    std::span<const std::uint8_t> Frame(Kind kind, std::span<const std::uint8_t> payload);
    void SendReliable(Kind kind, std::span<const std::uint8_t> payload);
    void SendUnreliable(Kind kind, std::span<const std::uint8_t> payload);
    void WriteHeader(std::uint8_t* at, std::uint8_t channel) const;
    void SendDatagram(std::uint8_t channel, std::span<const std::uint8_t> body);
    void Bundle(std::span<const std::uint8_t> payload);
    bool HandleBundle(std::span<const std::uint8_t> body);
    void DrainReliable();
    void HandleReliable(std::span<const std::uint8_t> message);
    void HandleUnreliable(std::span<const std::uint8_t> message);
    void BecomeConnected();
    void Fail(ErrorCode code, const std::string& text);

    // First what every relayed message reads (Send and Bundle), so that it takes as few cache lines as can be:
    // a server touches the connections of a whole room for each message it relays.
    Role role_;
    State state_ = State::Handshake;
    bool congested_ = false;      // a send would have passed MaxUnacknowledgedBytes
    bool peerUsesCookie_ = false;
    bool helloAnswered_ = false;  // server: the client's hello has been answered
    std::uint32_t cookie_;
    std::uint32_t now_;
    std::uint32_t bundleSince_ = 0;     // when the oldest message in bundle_ was sent
    std::size_t bundled_ = 0;           // messages in bundle_
    // Unreliable data waiting to leave, behind room for the datagram header: [length u16][Data][payload]...
    std::vector<std::uint8_t> bundle_;
    KcpConfig config_;
    std::uint32_t lastReceive_;
    std::uint32_t lastPing_;
    HandshakeChallenge::Token challenge_{};  // client: the challenge its hello carries (zeros: none)
    RawSend send_;
    Events events_;
    Kcp kcp_;
    std::vector<std::uint8_t> scratch_;   // the datagram being sent
    std::vector<std::uint8_t> outgoing_;  // the message being handed to KCP or the unreliable channel
    std::vector<std::uint8_t> receiveBuffer_;
    std::vector<std::pair<std::vector<std::uint8_t>, KcpChannel>> pending_;
    std::size_t pendingBytes_ = 0;
};

}  // namespace platform::transport
