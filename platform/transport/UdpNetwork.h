#pragma once

#include <memory>

#include "engine/Clock.h"
#include "platform/transport/Datagram.h"

namespace platform::transport {

// Real UDP sockets (non-blocking), names resolved by the system, time from the given clock (the wall
// clock when none is given).
class UdpNetwork final : public DatagramNetwork {
public:
    explicit UdpNetwork(std::shared_ptr<const engine::Clock> clock = nullptr);

    std::optional<Endpoint> Resolve(const std::string& host, std::uint16_t port) override;
    std::unique_ptr<DatagramSocket> Open(std::uint16_t port, const KcpConfig& config) override;
    std::uint32_t NowMs() const override;

private:
    std::shared_ptr<const engine::Clock> clock_;
};

}  // namespace platform::transport
