/*
 * Carries datagrams between sockets through a mailbox for each open port. A send goes to Deliver,
 * which draws the datagram's fate and files each copy under its due time in the receiver's
 * mailbox; a later ReceiveFrom takes it out once the clock has reached that time. Equal seeds,
 * clock readings and calls give equal outcomes.
 */
#include "platform/transport/MemoryNetwork.h"

#include <algorithm>
#include <cstring>

namespace platform::transport {

namespace {
constexpr std::uint32_t kLoopback = 0x7F000001;
}

class MemoryNetwork::Socket final : public DatagramSocket {
public:
    Socket(std::weak_ptr<MemoryNetwork> network, std::uint16_t port, std::shared_ptr<Mailbox> mailbox)
        : network_(std::move(network)), port_(port), mailbox_(std::move(mailbox)) {}
    ~Socket() override {
        // The weak pointer lets a socket outlive its network. Erasing the port frees it for Open
        // and makes later sends to it vanish.
        if (auto network = network_.lock()) network->ports_.erase(port_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    bool SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram) override {
        auto network = network_.lock();
        if (!network) return false;
        network->Deliver(Endpoint::Ipv4(kLoopback, port_), to, datagram);
        return true;
    }

    std::optional<std::size_t> ReceiveFrom(Endpoint& from, std::span<std::uint8_t> buffer) override {
        auto network = network_.lock();
        if (!network || mailbox_->waiting.empty()) return std::nullopt;
        auto first = mailbox_->waiting.begin();
        // Entries are sorted by due time, so the first one decides: due at 130 with the clock at
        // 100 gives -30, nothing yet.
        if (static_cast<std::int32_t>(network->NowMs() - first->second.due) < 0) return std::nullopt;
        // What does not fit the buffer is lost, since the whole entry is erased below.
        const std::size_t size = std::min(buffer.size(), first->second.bytes.size());
        if (size) std::memcpy(buffer.data(), first->second.bytes.data(), size);
        from = first->second.from;
        mailbox_->waiting.erase(first);
        return size;
    }

    std::uint16_t LocalPort() const override { return port_; }

private:
    std::weak_ptr<MemoryNetwork> network_;
    std::uint16_t port_;
    std::shared_ptr<Mailbox> mailbox_;
};

std::shared_ptr<MemoryNetwork> MemoryNetwork::Create(std::shared_ptr<const engine::Clock> clock, std::uint64_t seed) {
    return std::make_shared<MemoryNetwork>(std::move(clock), seed);
}

MemoryNetwork::MemoryNetwork(std::shared_ptr<const engine::Clock> clock, std::uint64_t seed)
    : clock_(std::move(clock)), state_(seed ? seed : 1) {}

std::uint32_t MemoryNetwork::NowMs() const { return static_cast<std::uint32_t>(clock_->Now() * 1000.0 + 0.5); }

std::optional<Endpoint> MemoryNetwork::Resolve(const std::string& host, std::uint16_t port) {
    if (host == "localhost" || host == "127.0.0.1") return Endpoint::Ipv4(kLoopback, port);
    return std::nullopt;
}

std::unique_ptr<DatagramSocket> MemoryNetwork::Open(std::uint16_t port, const KcpConfig&) {
    if (port == 0) {
        // 16384 tries cover 49152 to 65535 once, so a range fully in use ends in nullptr.
        for (int tries = 0; tries < 16384 && ports_.contains(nextPort_); ++tries)
            nextPort_ = nextPort_ == 65535 ? 49152 : static_cast<std::uint16_t>(nextPort_ + 1);
        if (ports_.contains(nextPort_)) return nullptr;
        port = nextPort_;
        nextPort_ = nextPort_ == 65535 ? 49152 : static_cast<std::uint16_t>(nextPort_ + 1);
    } else if (ports_.contains(port)) {
        return nullptr;
    }
    auto mailbox = std::make_shared<Mailbox>();
    ports_[port] = mailbox;
    // weak_from_this() needs the network to be owned by a shared_ptr, as Create makes it;
    // otherwise the socket's sends fail.
    return std::make_unique<Socket>(weak_from_this(), port, std::move(mailbox));
}

double MemoryNetwork::Draw() {
    // splitmix64: small, seedable and the same everywhere.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 53 bits fit a double exactly, giving 0 up to but not including 1: a chance of 0
    // never hits, a chance of 1 always does.
    return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
}

// Makes no draw and touches none of the sent and lost counters, so injecting leaves the link's
// random sequence as it was.
void MemoryNetwork::Inject(const Endpoint& from, const Endpoint& to, std::span<const std::uint8_t> datagram) {
    const auto box = ports_.find(to.Port);
    if (box == ports_.end() || !to.IsIpv4()) return;
    const std::uint32_t now = NowMs();
    const std::uint64_t order = order_++;
    box->second->waiting.emplace(std::pair{now, order},
                                 InFlight{now, order, from, {datagram.begin(), datagram.end()}});
}

void MemoryNetwork::Deliver(const Endpoint& from, const Endpoint& to, std::span<const std::uint8_t> datagram) {
    ++sent_;
    sentBytes_ += datagram.size();
    if (Draw() < conditions_.Loss) {
        ++lost_;
        return;
    }
    const int copies = Draw() < conditions_.Duplicate ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
        const auto box = ports_.find(to.Port);
        if (box == ports_.end() || !to.IsIpv4()) return;  // nothing listens: the datagram is gone
        std::uint32_t due = NowMs() + conditions_.DelayMs;
        // With DelayMs 50 and ReorderMs 30, a datagram sent at 1000 is due at 1050, or at 1051 to
        // 1080 when held back.
        if (Draw() < conditions_.Reorder)
            due += 1 + static_cast<std::uint32_t>(Draw() * conditions_.ReorderMs);
        // The running number keeps datagrams due in the same millisecond in the order they were
        // filed.
        const std::uint64_t order = order_++;
        box->second->waiting.emplace(std::pair{due, order}, InFlight{due, order, from, {datagram.begin(), datagram.end()}});
    }
}

}  // namespace platform::transport
