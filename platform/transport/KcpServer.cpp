#include "platform/transport/KcpServer.h"

#include <algorithm>
#include <random>

#include "platform/crypto/SecureRandom.h"
#include "platform/transport/KcpPeer.h"
#include "platform/transport/Log.h"
#include "platform/transport/UdpNetwork.h"

namespace platform::transport {

namespace {

// A cookie nobody can guess, never 0 (0 means "no cookie yet").
std::uint32_t NewCookie() {
    std::uint32_t cookie = 0;
    while (cookie == 0) {
        try {
            const std::string bytes = crypto::SecureRandomBytes(4);
            for (int i = 0; i < 4; ++i) cookie |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
        } catch (const std::exception&) {
            std::random_device device;
            cookie = device();
        }
    }
    return cookie;
}

int Since(std::uint32_t now, std::uint32_t then) { return static_cast<std::int32_t>(now - then); }

}  // namespace

struct KcpServer::Connection {
    int id = 0;
    // Read for every connection on every tick: a connection is ticked only when it has been given traffic
    // since its last tick or its peer has something due.
    bool reported = false;  // the connected callback has run: the client has shown it hears us
    bool given = true;      // Input or Send since its last tick
    std::uint32_t dueMs = 0;
    // The last tick that reached the connection; its peer's clocks are brought to it before it is used.
    std::uint32_t tickedMs = 0;
    std::uint32_t openedMs = 0;
    Endpoint address;
    std::unique_ptr<KcpPeer> peer;
    // Before it is reported, the connection may be a forged address's: it sends no more than it received.
    std::size_t heardBytes = 0;
    std::size_t saidBytes = 0;
};

KcpServer::KcpServer(ConnectedHandler onConnected, DataHandler onData, DisconnectedHandler onDisconnected, ErrorHandler onError, KcpConfig config,
                     std::shared_ptr<DatagramNetwork> network, KcpServerLimits limits)
    : onConnected_(std::move(onConnected)),
      onData_(std::move(onData)),
      onDisconnected_(std::move(onDisconnected)),
      onError_(std::move(onError)),
      config_(config),
      limits_(limits),
      challenges_(limits.ChallengeLifetimeMs),
      network_(network ? std::move(network) : std::make_shared<UdpNetwork>()) {}

KcpServer::~KcpServer() {
    // Tell the peers, but the owner is going away: no callbacks.
    onConnected_ = [](int) {};
    onData_ = [](int, std::span<const std::uint8_t>, KcpChannel) {};
    onDisconnected_ = [](int) {};
    onError_ = [](int, ErrorCode, const std::string&) {};
    Stop();
}

bool KcpServer::Start(std::uint16_t port) {
    if (socket_) {
        Log::Warning("KcpServer: already started.");
        return false;
    }
    socket_ = network_->Open(port, config_);
    if (!socket_) {
        Log::Error("KcpServer: failed to bind port " + std::to_string(port));
        return false;
    }
    Log::Info("KcpServer: listening on port " + std::to_string(socket_->LocalPort()));
    return true;
}

void KcpServer::Stop() {
    std::vector<int> ids;
    for (const auto& [id, connection] : connections_) ids.push_back(id);
    for (int id : ids) Disconnect(id);
    RemoveClosed();
    socket_.reset();
}

std::uint16_t KcpServer::LocalPort() const { return socket_ ? socket_->LocalPort() : 0; }

std::size_t KcpServer::ConnectionCount() const {
    std::size_t count = 0;
    for (const auto& [id, connection] : connections_)
        if (connection->reported && connection->peer->GetState() == KcpPeer::State::Connected) ++count;
    return count;
}

std::size_t KcpServer::HalfOpenCount() const {
    std::size_t count = 0;
    for (const auto& [id, connection] : connections_)
        if (!connection->reported && connection->peer->GetState() == KcpPeer::State::Handshake) ++count;
    return count;
}

std::string KcpServer::Address(int connectionId) const {
    const auto it = connections_.find(connectionId);
    return it == connections_.end() ? std::string() : it->second->address.ToString();
}

void KcpServer::Challenge(const Endpoint& from, std::span<const std::uint8_t> hello) {
    const auto reply = KcpPeer::ChallengeDatagram(challenges_.Issue(from, network_->NowMs()));
    // Never more than was received: the source address may be a victim's.
    if (reply.size() <= hello.size() && socket_) socket_->SendTo(from, reply);
}

void KcpServer::Accept(const Endpoint& from, std::span<const std::uint8_t> datagram) {
    // Only a client's opening hello may create a connection, and only once it echoes a fresh challenge
    // for its own address. Anything else from a stranger is dropped unlogged, with nothing kept.
    const auto hello = KcpPeer::OpeningHello(datagram);
    if (!hello) return;
    if (hello->size() < HandshakeChallenge::kSize ||
        !challenges_.Check(from, hello->first(HandshakeChallenge::kSize), network_->NowMs())) {
        Challenge(from, datagram);
        return;
    }
    std::size_t handshakes = 0;
    for (const auto& [id, connection] : connections_)
        if (!connection->reported) ++handshakes;
    if (handshakes >= limits_.MaxHandshakes || connections_.size() >= limits_.MaxConnections) return;

    auto connection = std::make_unique<Connection>();
    Connection* raw = connection.get();
    raw->id = nextId_++;
    if (nextId_ <= 0) nextId_ = 1;
    raw->address = from;
    raw->openedMs = network_->NowMs();
    raw->tickedMs = raw->openedMs;
    raw->heardBytes = datagram.size();
    KcpPeer::Events events;
    events.connected = [this, raw] {
        raw->reported = true;
        Log::Info("KcpServer: connection " + std::to_string(raw->id) + " from " + raw->address.ToString());
        onConnected_(raw->id);
    };
    events.data = [this, raw](std::span<const std::uint8_t> message, KcpChannel channel) {
        onData_(raw->id, message, channel);
    };
    events.disconnected = [this, raw] {
        anyClosed_ = true;
        if (raw->reported) onDisconnected_(raw->id);
    };
    events.error = [this, raw](ErrorCode code, const std::string& text) {
        if (raw->reported) onError_(raw->id, code, text);
    };
    raw->peer = std::make_unique<KcpPeer>(
        KcpPeer::Role::Server, config_, NewCookie(),
        [this, raw](std::span<const std::uint8_t> bytes) {
            if (!raw->reported) {
                if (raw->saidBytes + bytes.size() > raw->heardBytes) return;  // resent once more has arrived
                raw->saidBytes += bytes.size();
            }
            if (socket_) socket_->SendTo(raw->address, bytes);
        },
        std::move(events), network_->NowMs());
    connections_[raw->id] = std::move(connection);
    ticking_.insert(std::upper_bound(ticking_.begin(), ticking_.end(), raw->id,
                                     [](int id, const Connection* other) { return id < other->id; }),
                    raw);
    byId_.Insert(raw->id, raw);
    byAddress_[from] = raw->id;
    if (!raw->peer->Input(datagram, network_->NowMs())) raw->peer->Disconnect();  // noise: forget it silently
}

void KcpServer::Receive(const Endpoint& from, std::span<const std::uint8_t> datagram) {
    const auto known = byAddress_.find(from);
    if (known == byAddress_.end()) {
        Accept(from, datagram);
        return;
    }
    Connection* const found = byId_.Find(known->second);
    if (found == nullptr) return;
    Connection& connection = *found;
    if (!connection.reported) connection.heardBytes += datagram.size();
    connection.peer->CatchUp(connection.tickedMs);
    connection.given = true;
    connection.peer->Input(datagram, network_->NowMs());
}

void KcpServer::Tick() {
    closed_.clear();  // no callback of theirs can be running now
    if (!socket_) return;
    std::vector<std::uint8_t>& buffer = receiveBuffer_;
    Endpoint from;
    for (std::size_t n = 0; n < limits_.MaxDatagramsPerTick && socket_; ++n) {
        const auto size = socket_->ReceiveFrom(from, buffer);
        if (!size) break;
        Receive(from, std::span<const std::uint8_t>(buffer.data(), *size));
    }
    const std::uint32_t now = network_->NowMs();
    for (std::size_t i = 0; i < ticking_.size(); ++i) {
        Connection& connection = *ticking_[i];
        connection.tickedMs = now;
        if (!connection.reported) {
            // A half-open connection that never hears its cookie was opened by someone who cannot hear us.
            if (Since(now, connection.openedMs) >= int(limits_.HandshakeTimeoutMs)) {
                connection.peer->Disconnect();
                continue;
            }
        } else if (!connection.given && Since(now, connection.dueMs) < 0) {
            continue;  // its tick would only move its clocks on, which CatchUp does when it is next used
        }
        connection.given = false;
        connection.peer->Tick(now);
        connection.dueMs = connection.peer->NextTickDue();
    }
    RemoveClosed();
}

void KcpServer::RemoveClosed() {
    if (!anyClosed_) return;
    anyClosed_ = false;
    for (auto it = connections_.begin(); it != connections_.end();) {
        if (it->second->peer->GetState() == KcpPeer::State::Disconnected) {
            byAddress_.erase(it->second->address);
            byId_.Erase(it->first);
            // A callback of this connection may be running: keep the object until the next tick.
            closed_.push_back(std::move(it->second));
            it = connections_.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(ticking_, [](const Connection* connection) {
        return connection->peer->GetState() == KcpPeer::State::Disconnected;
    });
}

void KcpServer::Send(int connectionId, std::span<const std::uint8_t> message, KcpChannel channel) {
    Connection* const found = byId_.Find(connectionId);
    if (found == nullptr || !found->reported) {
        Log::Warning("KcpServer: Send to unknown connection " + std::to_string(connectionId));
        return;
    }
    Connection& connection = *found;
    connection.peer->CatchUp(connection.tickedMs);
    connection.given = true;
    connection.peer->Send(message, channel);
}

void KcpServer::Disconnect(int connectionId) {
    const auto it = connections_.find(connectionId);
    if (it == connections_.end()) return;
    it->second->peer->CatchUp(it->second->tickedMs);
    it->second->peer->Disconnect();
}

}  // namespace platform::transport
