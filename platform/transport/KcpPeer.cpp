#include "platform/transport/KcpPeer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/transport/Log.h"

namespace platform::transport {

namespace {

constexpr int kMinMtu = 64;
constexpr int kMaxMtu = 65507;  // the largest UDP payload over IPv4
constexpr int kByeCopies = 3;   // the goodbye is unreliable: send it more than once
constexpr std::size_t kKeptFrameBytes = 64 * 1024;

std::uint32_t Read32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

int Since(std::uint32_t now, std::uint32_t then) { return static_cast<std::int32_t>(now - then); }

}  // namespace

KcpPeer::KcpPeer(Role role, const KcpConfig& config, std::uint32_t cookie, RawSend send, Events events,
                 std::uint32_t nowMs)
    : role_(role),
      cookie_(cookie),
      now_(nowMs),
      config_(config),
      lastReceive_(nowMs),
      lastPing_(nowMs),
      send_(std::move(send)),
      events_(std::move(events)),
      kcp_(0, ReliableOutput()) {
    config_.Mtu = std::clamp(config_.Mtu, kMinMtu, kMaxMtu);
    if (config_.Timeout <= 0) config_.Timeout = KcpConfig{}.Timeout;
    ConfigureKcp();
    // The client opens the handshake at once; the hello is the first reliable message either way.
    if (role_ == Role::Client) SendReliable(Hello, {});
}

Kcp::Output KcpPeer::ReliableOutput() {
    return [this](std::span<const std::uint8_t> segments) { SendDatagram(std::uint8_t(KcpChannel::Reliable), segments); };
}

void KcpPeer::ConfigureKcp() {
    kcp_.SetMtu(config_.Mtu - kHeader);
    kcp_.SetNoDelay(config_.NoDelay ? 1 : 0, config_.Interval, config_.FastResend, !config_.CongestionWindow);
    if (config_.MinRto > 0) kcp_.SetMinRto(config_.MinRto);
    kcp_.SetWindowSize(config_.SendWindowSize, config_.ReceiveWindowSize);
    kcp_.SetDeadLink(config_.MaxRetransmits > 0 ? config_.MaxRetransmits : 20);
}

std::optional<std::span<const std::uint8_t>> KcpPeer::OpeningHello(std::span<const std::uint8_t> datagram) {
    if (datagram.size() < std::size_t(kHeader) || datagram[0] != std::uint8_t(KcpChannel::Reliable) ||
        Read32(datagram.data() + 1) != 0)
        return std::nullopt;
    const auto message = Kcp::OpeningMessage(datagram.subspan(kHeader), 0);
    if (message.empty() || message[0] != Hello) return std::nullopt;
    return message.subspan(1);
}

std::array<std::uint8_t, KcpPeer::kChallengeDatagram> KcpPeer::ChallengeDatagram(const HandshakeChallenge::Token& token) {
    std::array<std::uint8_t, kChallengeDatagram> datagram{};
    datagram[0] = kChallengeChannel;
    std::memcpy(datagram.data() + kHeader, token.data(), token.size());
    return datagram;
}

void KcpPeer::RestartHello(std::span<const std::uint8_t> challenge) {
    // The server kept nothing of the hello it challenged, so the conversation starts over: a fresh KCP
    // state whose first message is the hello carrying the challenge. What the user queued stays queued.
    std::copy(challenge.begin(), challenge.end(), challenge_.begin());
    kcp_ = Kcp(0, ReliableOutput());
    ConfigureKcp();
    std::array<std::uint8_t, kChallengedHelloPayload> payload{};
    std::copy(challenge.begin(), challenge.end(), payload.begin());
    SendReliable(Hello, payload);
}

std::size_t KcpPeer::MaxReliableMessage() const { return kcp_.MaxMessageSize() - 1; }
std::size_t KcpPeer::MaxUnreliableMessage() const { return std::size_t(config_.Mtu) - kHeader - 1; }

void KcpPeer::WriteHeader(std::uint8_t* at, std::uint8_t channel) const {
    at[0] = channel;
    for (int i = 0; i < 4; ++i) at[1 + i] = static_cast<std::uint8_t>(cookie_ >> (8 * i));
}

void KcpPeer::SendDatagram(std::uint8_t channel, std::span<const std::uint8_t> body) {
    scratch_.resize(kHeader + body.size());
    WriteHeader(scratch_.data(), channel);
    if (!body.empty()) std::memcpy(scratch_.data() + kHeader, body.data(), body.size());
    send_(scratch_);
}

std::span<const std::uint8_t> KcpPeer::Frame(Kind kind, std::span<const std::uint8_t> payload) {
    // One buffer serves every send (KCP and the socket copy what they keep); a rare large message does
    // not keep its size allocated for the rest of the connection.
    if (outgoing_.capacity() > kKeptFrameBytes && payload.size() < kKeptFrameBytes)
        std::vector<std::uint8_t>().swap(outgoing_);
    outgoing_.resize(payload.size() + 1);
    outgoing_[0] = kind;
    if (!payload.empty()) std::memcpy(outgoing_.data() + 1, payload.data(), payload.size());
    return outgoing_;
}

void KcpPeer::SendReliable(Kind kind, std::span<const std::uint8_t> payload) {
    const auto message = Frame(kind, payload);
    if (kcp_.Send(message) < 0)
        Fail(ErrorCode::InvalidSend,
             "Failed to queue a reliable message of " + std::to_string(message.size()) + " bytes.");
}

void KcpPeer::SendUnreliable(Kind kind, std::span<const std::uint8_t> payload) {
    if (kind == Data && config_.UnreliableBundleInterval > 0) {
        Bundle(payload);
        return;
    }
    SendDatagram(std::uint8_t(KcpChannel::Unreliable), Frame(kind, payload));
}

void KcpPeer::Bundle(std::span<const std::uint8_t> payload) {
    const std::size_t room = std::size_t(config_.Mtu) - kHeader;
    const std::size_t entry = kBundleEntryHeader + 1 + payload.size();
    if (bundled_ > 0 && bundle_.size() - kHeader + entry > room) FlushUnreliable();
    if (entry > room) {
        // Too large to share a datagram (its length would not fit beside it): it leaves alone, as it is.
        SendDatagram(std::uint8_t(KcpChannel::Unreliable), Frame(Data, payload));
        return;
    }
    if (bundled_ == 0) {
        bundleSince_ = now_;
        bundle_.assign(std::size_t(kHeader), 0);  // the datagram header, written when the bundle leaves
    }
    const std::size_t length = 1 + payload.size();
    const std::uint8_t head[kBundleEntryHeader + 1] = {static_cast<std::uint8_t>(length),
                                                       static_cast<std::uint8_t>(length >> 8), Data};
    bundle_.insert(bundle_.end(), std::begin(head), std::end(head));
    bundle_.insert(bundle_.end(), payload.begin(), payload.end());
    ++bundled_;
}

void KcpPeer::FlushUnreliable() {
    if (bundled_ == 0) return;
    // The bundle leaves from where it was built, its header written into the room kept in front of it.
    // A lone message keeps the plain form, which every peer reads: its header goes over the room and the
    // entry's length, right before the message.
    const std::span<std::uint8_t> datagram(bundle_);
    const std::size_t start = bundled_ == 1 ? kBundleEntryHeader : 0;
    WriteHeader(datagram.data() + start, bundled_ == 1 ? std::uint8_t(KcpChannel::Unreliable) : kBundleChannel);
    send_(datagram.subspan(start));
    bundle_.clear();
    bundled_ = 0;
}

void KcpPeer::Send(std::span<const std::uint8_t> message, KcpChannel channel) {
    if (state_ == State::Disconnected) {
        events_.error(ErrorCode::InvalidSend, "Cannot send: not connected.");
        return;
    }
    if (message.empty()) {
        events_.error(ErrorCode::InvalidSend, "Cannot send an empty message.");
        return;
    }
    const bool reliable = channel == KcpChannel::Reliable;
    if (!reliable && channel != KcpChannel::Unreliable) {
        events_.error(ErrorCode::InvalidSend, "Cannot send on an unknown channel.");
        return;
    }
    const std::size_t limit = reliable ? MaxReliableMessage() : MaxUnreliableMessage();
    if (message.size() > limit) {
        events_.error(ErrorCode::InvalidSend, "Message of " + std::to_string(message.size()) + " bytes exceeds the " +
                                                  (reliable ? "reliable" : "unreliable") + " limit of " +
                                                  std::to_string(limit) + " bytes.");
        return;
    }
    if (congested_) return;  // the connection ends at its next tick
    if ((reliable || state_ == State::Handshake) && QueuedBytes() + message.size() > config_.MaxUnacknowledgedBytes) {
        // Ended at the next tick rather than now: the caller may be walking its connections.
        congested_ = true;
        return;
    }
    if (state_ == State::Handshake) {
        pending_.emplace_back(std::vector<std::uint8_t>(message.begin(), message.end()), channel);
        pendingBytes_ += message.size();
        return;
    }
    if (reliable) SendReliable(Data, message);
    else SendUnreliable(Data, message);
}

bool KcpPeer::Input(std::span<const std::uint8_t> datagram, std::uint32_t nowMs) {
    now_ = nowMs;
    if (state_ == State::Disconnected || datagram.size() < std::size_t(kHeader)) return false;
    const std::uint8_t channel = datagram[0];
    const std::uint32_t cookie = Read32(datagram.data() + 1);
    if (channel == kChallengeChannel) {
        // Only a client still waiting for the server's hello takes a challenge, and a repeated one changes
        // nothing. It is not an answer that keeps the attempt alive: a server that only ever challenges
        // still ends in a time-out.
        if (role_ != Role::Client || state_ != State::Handshake || cookie != 0 || datagram.size() != kChallengeDatagram)
            return false;
        const auto challenge = datagram.subspan(kHeader);
        if (std::equal(challenge.begin(), challenge.end(), challenge_.begin())) return true;
        RestartHello(challenge);
        return true;
    }
    if (channel != std::uint8_t(KcpChannel::Reliable) && channel != std::uint8_t(KcpChannel::Unreliable) &&
        channel != kBundleChannel)
        return false;
    if (role_ == Role::Server) {
        if (cookie == cookie_ && cookie_ != 0) {
            peerUsesCookie_ = true;
            // The client has the cookie, so it hears this side: the connection is open.
            if (state_ == State::Handshake && helloAnswered_) BecomeConnected();
            if (state_ == State::Disconnected) return true;
        } else if (cookie != 0 || peerUsesCookie_) {
            return false;
        }
    } else if (state_ == State::Connected) {
        if (cookie != cookie_) return false;
    } else if (channel != std::uint8_t(KcpChannel::Reliable)) {
        return false;  // before the server's hello only the handshake can arrive
    }

    const auto body = datagram.subspan(kHeader);
    if (channel == std::uint8_t(KcpChannel::Reliable)) {
        if (kcp_.Input(body) < 0) {
            // Before the handshake this may be anyone's noise: drop it without a word.
            if (state_ == State::Handshake) return false;
            Fail(ErrorCode::InvalidReceive, "Received malformed reliable data.");
            return false;
        }
        lastReceive_ = nowMs;
        DrainReliable();
    } else if (channel == std::uint8_t(KcpChannel::Unreliable)) {
        lastReceive_ = nowMs;
        HandleUnreliable(body);
    } else {
        if (!HandleBundle(body)) return false;
        lastReceive_ = nowMs;
    }
    return true;
}

bool KcpPeer::HandleBundle(std::span<const std::uint8_t> body) {
    // Checked whole before anything is handed over: a bundle that breaks the form is dropped entirely
    // (like any unusable unreliable datagram, the connection stays).
    std::size_t at = 0;
    while (at < body.size()) {
        if (body.size() - at < std::size_t(kBundleEntryHeader)) return false;
        const std::size_t length = std::size_t(body[at]) | (std::size_t(body[at + 1]) << 8);
        at += kBundleEntryHeader;
        if (length < 2 || length > body.size() - at || body[at] != Data) return false;
        at += length;
    }
    if (body.empty()) return false;
    if (state_ != State::Connected) return true;  // well formed, but data counts only once connected
    for (at = 0; at < body.size() && state_ == State::Connected;) {
        const std::size_t length = std::size_t(body[at]) | (std::size_t(body[at + 1]) << 8);
        events_.data(body.subspan(at + kBundleEntryHeader + 1, length - 1), KcpChannel::Unreliable);
        at += kBundleEntryHeader + length;
    }
    return true;
}

void KcpPeer::DrainReliable() {
    while (state_ != State::Disconnected) {
        const int size = kcp_.PeekSize();
        if (size == -1) return;
        if (size < 0 || std::size_t(size) > kcp_.MaxMessageSize()) {
            Fail(ErrorCode::InvalidReceive, "Received a reliable message that breaks the protocol.");
            return;
        }
        // Grown to the messages that arrive, not to the largest possible one: most connections only ever
        // receive small messages, and a rare large one does not keep its size for the connection's life.
        if (receiveBuffer_.size() < std::size_t(size)) receiveBuffer_.resize(std::size_t(size));
        const int got = kcp_.Receive(receiveBuffer_);
        if (got < 0) {
            Fail(ErrorCode::InvalidReceive, "Received a reliable message that could not be read.");
            return;
        }
        HandleReliable(std::span<const std::uint8_t>(receiveBuffer_.data(), std::size_t(got)));
        if (receiveBuffer_.size() > kKeptFrameBytes) std::vector<std::uint8_t>().swap(receiveBuffer_);
    }
}

void KcpPeer::HandleReliable(std::span<const std::uint8_t> message) {
    if (message.empty()) {
        Fail(ErrorCode::InvalidReceive, "Received an empty reliable message.");
        return;
    }
    const auto payload = message.subspan(1);
    switch (message[0]) {
        case Hello:
            if (state_ != State::Handshake || helloAnswered_) {
                Fail(ErrorCode::InvalidReceive, "Received a second hello.");
                return;
            }
            if (role_ == Role::Client) {
                if (payload.size() != 4 || Read32(payload.data()) == 0) {
                    Fail(ErrorCode::InvalidReceive, "Received a hello without a valid cookie.");
                    return;
                }
                cookie_ = Read32(payload.data());
                BecomeConnected();
            } else {
                // Open once the client shows it has the cookie (see Input).
                std::uint8_t cookie[4];
                for (int i = 0; i < 4; ++i) cookie[i] = static_cast<std::uint8_t>(cookie_ >> (8 * i));
                helloAnswered_ = true;
                SendReliable(Hello, cookie);
            }
            return;
        case Ping:
            return;
        case Data:
            if (state_ != State::Connected) {
                Fail(ErrorCode::InvalidReceive, "Received data before the handshake.");
                return;
            }
            events_.data(payload, KcpChannel::Reliable);
            return;
        case Bye:
            Disconnect();
            return;
        default:
            Fail(ErrorCode::InvalidReceive, "Received a reliable message of unknown kind " + std::to_string(message[0]) + ".");
    }
}

void KcpPeer::HandleUnreliable(std::span<const std::uint8_t> message) {
    // A lost or stray datagram is normal on this channel: drop what cannot be used, keep the connection.
    if (message.empty() || state_ != State::Connected) return;
    switch (message[0]) {
        case Data:
            events_.data(message.subspan(1), KcpChannel::Unreliable);
            return;
        case Bye:
            Disconnect();
            return;
        default:
            return;
    }
}

void KcpPeer::BecomeConnected() {
    state_ = State::Connected;
    events_.connected();
    // What the user queued before the handshake leaves now, in order.
    auto pending = std::move(pending_);
    pending_.clear();
    pendingBytes_ = 0;
    for (auto& [message, channel] : pending) {
        if (state_ != State::Connected) return;
        Send(message, channel);
    }
}

void KcpPeer::Fail(ErrorCode code, const std::string& text) {
    if (state_ == State::Disconnected) return;
    events_.error(code, text);
    Disconnect();
}

void KcpPeer::Tick(std::uint32_t nowMs) {
    now_ = nowMs;
    if (state_ == State::Disconnected) return;
    if (Since(nowMs, lastReceive_) >= config_.Timeout) {
        Fail(ErrorCode::Timeout, "Connection timed out after not receiving any message for " +
                                     std::to_string(config_.Timeout) + "ms.");
        return;
    }
    if (kcp_.Dead()) {
        Fail(ErrorCode::Timeout, "Connection dead: a segment was retransmitted " +
                                     std::to_string(config_.MaxRetransmits) + " times without an acknowledgement.");
        return;
    }
    if (congested_) {
        Fail(ErrorCode::Congestion, "Disconnecting: a send would pass the " + std::to_string(config_.MaxUnacknowledgedBytes) +
                                        " bytes a connection may hold unacknowledged (" +
                                        std::to_string(QueuedBytes()) + " held).");
        return;
    }
    const std::size_t queueLimit = std::max<std::size_t>(10000, std::size_t(config_.SendWindowSize) * 64);
    if (kcp_.WaitSend() > queueLimit) {
        Fail(ErrorCode::Congestion, "Disconnecting: " + std::to_string(kcp_.WaitSend()) +
                                        " segments are waiting to be sent or acknowledged.");
        return;
    }
    if (state_ == State::Connected && Since(nowMs, lastPing_) >= int(kPingIntervalMs)) {
        lastPing_ = nowMs;
        SendReliable(Ping, {});
    }
    kcp_.Update(nowMs);
    // Fresh messages leave at once rather than at the next interval, which keeps round trips short; the
    // acks due go with them. A pure ack waits for the interval, so a reply sent soon after carries it and
    // a request and its answer cost one datagram each way.
    if (kcp_.HasPendingOutput()) kcp_.Flush();
    if (bundled_ > 0 && Since(nowMs, bundleSince_) >= int(config_.UnreliableBundleInterval)) FlushUnreliable();
}

std::uint32_t KcpPeer::NextTickDue() const {
    // Each term mirrors a check of Tick; what only Input or Send can change (the handshake, an unread
    // window probe, a congested send) counts as due now.
    if (state_ != State::Connected || congested_ || kcp_.Dead() || kcp_.HasPendingOutput() || !kcp_.Updated())
        return now_;
    const auto earlier = [](std::uint32_t a, std::uint32_t b) { return Since(a, b) < 0 ? a : b; };
    std::uint32_t due = earlier(lastReceive_ + std::uint32_t(config_.Timeout), lastPing_ + kPingIntervalMs);
    due = earlier(due, kcp_.NextFlushMs());
    if (bundled_ > 0) due = earlier(due, bundleSince_ + config_.UnreliableBundleInterval);
    return due;
}

void KcpPeer::Disconnect() {
    if (state_ == State::Disconnected) return;
    const bool wasConnected = state_ == State::Connected;
    state_ = State::Disconnected;
    pending_.clear();
    pendingBytes_ = 0;
    if (wasConnected) {
        // Flush what is queued as far as the window allows, then say goodbye.
        kcp_.Flush();
        FlushUnreliable();
        const std::uint8_t bye[1] = {Bye};
        for (int i = 0; i < kByeCopies; ++i) SendDatagram(std::uint8_t(KcpChannel::Unreliable), bye);
    }
    events_.disconnected();
}

}  // namespace platform::transport
