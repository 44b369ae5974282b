#pragma once

#include <memory>

#include "SentDatagrams.h"
#include "platform/transport/Datagram.h"

// A datagram network that hands every call to another and notes the size of each datagram its sockets
// send, so that the datagrams a server sends can be counted and sent again, by size, elsewhere.
class RecordingNetwork final : public platform::transport::DatagramNetwork {
public:
    RecordingNetwork(std::shared_ptr<platform::transport::DatagramNetwork> inner, SentDatagrams& record)
        : inner_(std::move(inner)), record_(record) {}

    std::optional<platform::transport::Endpoint> Resolve(const std::string& host, std::uint16_t port) override;
    std::unique_ptr<platform::transport::DatagramSocket> Open(std::uint16_t port,
                                                              const platform::transport::KcpConfig& config) override;
    std::uint32_t NowMs() const override { return inner_->NowMs(); }

private:
    std::shared_ptr<platform::transport::DatagramNetwork> inner_;
    SentDatagrams& record_;
};
