/*
 * Puts a recording layer around another datagram network. Open wraps each socket the inner network
 * gives it, and the wrapper adds the size of each outgoing datagram to one shared record before
 * passing the send on. Receiving and resolving go straight through.
 */
#include "RecordingNetwork.h"

namespace transport = platform::transport;

namespace {

class RecordingSocket final : public transport::DatagramSocket {
public:
    RecordingSocket(std::unique_ptr<transport::DatagramSocket> inner, SentDatagrams& record)
        : inner_(std::move(inner)), record_(record) {}

    bool SendTo(const transport::Endpoint& to, std::span<const std::uint8_t> datagram) override {
        // Counted before the inner send and whatever it returns, so a datagram the socket fails to
        // send is in the record too.
        record_.Add(datagram.size());
        return inner_->SendTo(to, datagram);
    }
    std::optional<std::size_t> ReceiveFrom(transport::Endpoint& from, std::span<std::uint8_t> buffer) override {
        return inner_->ReceiveFrom(from, buffer);
    }
    std::uint16_t LocalPort() const override { return inner_->LocalPort(); }

private:
    std::unique_ptr<transport::DatagramSocket> inner_;
    // Must outlive the socket, which holds only a reference.
    SentDatagrams& record_;
};

}  // namespace

std::optional<transport::Endpoint> RecordingNetwork::Resolve(const std::string& host, std::uint16_t port) {
    return inner_->Resolve(host, port);
}

std::unique_ptr<transport::DatagramSocket> RecordingNetwork::Open(std::uint16_t port, const transport::KcpConfig& config) {
    auto socket = inner_->Open(port, config);
    if (!socket) return nullptr;
    return std::make_unique<RecordingSocket>(std::move(socket), record_);
}
