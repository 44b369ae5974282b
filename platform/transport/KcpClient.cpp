/*
 * Drives one connection to a server from the caller's thread. Connect resolves the address, opens
 * a socket and builds a KcpPeer whose send callback writes back to that socket; Tick feeds
 * arriving datagrams to the peer, which calls the user's handlers from inside Input and Tick. A
 * connect that fails early is only recorded, and the next Tick or Disconnect reports it.
 */
#include "platform/transport/KcpClient.h"

#include <vector>

#include "platform/transport/KcpPeer.h"
#include "platform/transport/Log.h"
#include "platform/transport/UdpNetwork.h"

namespace platform::transport {

KcpClient::KcpClient(ConnectedHandler onConnected, DataHandler onData, DisconnectedHandler onDisconnected,
                     ErrorHandler onError,
                     KcpConfig config, std::shared_ptr<DatagramNetwork> network)
    : onConnected_(std::move(onConnected)),
      onData_(std::move(onData)),
      onDisconnected_(std::move(onDisconnected)),
      onError_(std::move(onError)),
      config_(config),
      network_(network ? std::move(network) : std::make_shared<UdpNetwork>()) {}

// Defined here because the header only forward-declares KcpPeer, and unique_ptr needs the full
// type to destroy it.
KcpClient::~KcpClient() = default;

bool KcpClient::Connected() const { return peer_ && peer_->GetState() == KcpPeer::State::Connected; }
// Also true while a failed connect still waits to be reported.
bool KcpClient::Connecting() const { return active_ && !Connected(); }
std::uint16_t KcpClient::LocalPort() const { return socket_ ? socket_->LocalPort() : 0; }

void KcpClient::Connect(const std::string& address, int port) {
    if (active_) {
        Log::Warning("KcpClient: already connected or connecting; Connect ignored.");
        return;
    }
    active_ = true;
    // Connect may be called from the old peer's own disconnected callback; destroying that peer
    // here would free code still on the stack. The move also leaves peer_ null, which Send relies
    // on if this attempt fails below.
    retired_ = std::move(peer_);
    Log::Info("KcpClient: connecting to " + address + ":" + std::to_string(port));
    // Checked before the cast to 16 bits, which would turn 65616 into port 80.
    if (port <= 0 || port > 65535) {
        failPending_ = true;
        failCode_ = ErrorCode::Unexpected;
        failText_ = "Invalid port: " + std::to_string(port);
        return;
    }
    const auto endpoint = network_->Resolve(address, static_cast<std::uint16_t>(port));
    if (!endpoint) {
        failPending_ = true;
        failCode_ = ErrorCode::DnsResolve;
        failText_ = "Failed to resolve host: " + address;
        return;
    }
    socket_ = network_->Open(0, config_);
    if (!socket_) {
        failPending_ = true;
        failCode_ = ErrorCode::ConnectionClosed;
        failText_ = "Failed to open a socket.";
        return;
    }
    server_ = *endpoint;
    KcpPeer::Events events;
    events.connected = [this] {
        Log::Info("KcpClient: connected to " + server_.ToString());
        onConnected_();
    };
    events.data = [this](std::span<const std::uint8_t> message, KcpChannel channel) { onData_(message, channel); };
    events.disconnected = [this] {
        // Cleared before the handler runs, so a Connect made from it is not ignored.
        active_ = false;
        onDisconnected_();
    };
    events.error = [this](ErrorCode code, const std::string& text) { onError_(code, text); };
    peer_ = std::make_unique<KcpPeer>(
        KcpPeer::Role::Client, config_, 0,
        [this](std::span<const std::uint8_t> datagram) {
            // The peer outlives the socket after Close, so a late send is dropped.
            if (socket_) socket_->SendTo(server_, datagram);
        },
        std::move(events), network_->NowMs());
    peer_->Tick(network_->NowMs());  // the hello leaves at once
}

void KcpClient::Tick() {
    if (failPending_) {
        // Cleared before the handlers run: a Disconnect called from one would otherwise re-enter
        // Tick and report the failure again.
        failPending_ = false;
        active_ = false;
        onError_(failCode_, failText_);
        onDisconnected_();
        Close();
        return;
    }
    if (!peer_) return;
    std::vector<std::uint8_t>& buffer = receiveBuffer_;
    Endpoint from;
    // Both conditions are tested on each pass because a callback inside Input can disconnect and
    // reset the socket.
    while (socket_ && peer_->GetState() != KcpPeer::State::Disconnected) {
        const auto size = socket_->ReceiveFrom(from, buffer);
        if (!size) break;
        if (from != server_) continue;  // only the server may speak to this socket
        peer_->Input(std::span<const std::uint8_t>(buffer.data(), *size), network_->NowMs());
    }
    if (peer_ && peer_->GetState() != KcpPeer::State::Disconnected) peer_->Tick(network_->NowMs());
    // Covers a peer that ended by itself, such as on a time-out or the server's goodbye.
    if (peer_ && peer_->GetState() == KcpPeer::State::Disconnected) Close();
}

void KcpClient::Send(std::span<const std::uint8_t> message, KcpChannel channel) {
    if (!active_) {
        onError_(ErrorCode::InvalidSend, "Cannot send: not connected.");
        return;
    }
    // A connect that already failed is reported at the next tick; what is sent meanwhile goes with it.
    if (!peer_) return;
    peer_->Send(message, channel);
}

void KcpClient::Disconnect() {
    if (failPending_) {
        Tick();  // report the failed connect now
        return;
    }
    // Must precede Close: the peer sends its last data and goodbye through the socket during this
    // call.
    if (peer_) peer_->Disconnect();
    Close();
}

void KcpClient::Close() {
    // The peer may be the caller (a callback that disconnects): keep it until the next connect.
    socket_.reset();
}

}  // namespace platform::transport
