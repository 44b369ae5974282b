/*
 * Hands out the installed network, or makes one UdpNetwork at the first call and keeps sharing it.
 */
#include "platform/transport/RunNetwork.h"

#include "platform/transport/UdpNetwork.h"

namespace platform::transport {

RunNetwork::RunNetwork(engine::Runtime&) {}

std::shared_ptr<DatagramNetwork> RunNetwork::Network() {
    if (!network_) network_ = std::make_shared<UdpNetwork>();
    return network_;
}

}  // namespace platform::transport
