#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "platform/transport/Datagram.h"

namespace platform::transport {

// An in-memory datagram network for deterministic tests: every socket lives at 127.0.0.1 ("localhost"
// resolves there, any other name fails), datagrams travel through a link with settable loss, duplication,
// reordering and delay, drawn from a seeded generator, and time is the given clock (a SimClock under test).
// Single-threaded.
class MemoryNetwork final : public DatagramNetwork, public std::enable_shared_from_this<MemoryNetwork> {
public:
    struct Conditions {
        double Loss = 0;        // chance a datagram is lost
        double Duplicate = 0;   // chance it arrives twice
        double Reorder = 0;     // chance it is held back by up to ReorderMs more
        std::uint32_t DelayMs = 0;
        std::uint32_t ReorderMs = 30;
    };

    static std::shared_ptr<MemoryNetwork> Create(std::shared_ptr<const engine::Clock> clock, std::uint64_t seed = 1);

    void SetConditions(const Conditions& conditions) { conditions_ = conditions; }
    const Conditions& GetConditions() const { return conditions_; }

    std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port) override;
    std::unique_ptr<DatagramSocket> Open(std::uint16_t port, const KcpConfig& config) override;
    std::uint32_t NowMs() const override;

    // Test controls.
    // Delivers a datagram as if `from` had sent it (no loss or delay).
    void Inject(const Endpoint& from, const Endpoint& to, std::span<const std::uint8_t> datagram);
    std::uint64_t Sent() const { return sent_; }
    // The bytes of those datagrams.
    std::uint64_t SentBytes() const { return sentBytes_; }
    std::uint64_t Lost() const { return lost_; }

    MemoryNetwork(std::shared_ptr<const engine::Clock> clock, std::uint64_t seed);

private:
    struct InFlight {
        std::uint32_t due;
        std::uint64_t order;
        Endpoint from;
        std::vector<std::uint8_t> bytes;
    };
    struct Mailbox {
        std::multimap<std::pair<std::uint32_t, std::uint64_t>, InFlight> waiting;
    };
    class Socket;

    void Deliver(const Endpoint& from, const Endpoint& to, std::span<const std::uint8_t> datagram);
    double Draw();

    std::shared_ptr<const engine::Clock> clock_;
    Conditions conditions_;
    std::uint64_t state_;
    std::uint64_t order_ = 0;
    std::uint64_t sent_ = 0, lost_ = 0, sentBytes_ = 0;
    std::uint16_t nextPort_ = 49152;
    std::map<std::uint16_t, std::shared_ptr<Mailbox>> ports_;
};

}  // namespace platform::transport
