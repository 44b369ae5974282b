/*
 * Turns the callbacks of a KcpClient or KcpServer into plain vectors that a test can compare after
 * ticking. Make hands over callbacks that capture the record itself and append to it, so the order
 * in the vectors is the order in which the callbacks ran.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/transport/KcpClient.h"
#include "platform/transport/KcpServer.h"

namespace transport_testing {

using Bytes = std::vector<std::uint8_t>;
using platform::transport::ErrorCode;
using platform::transport::KcpChannel;

// The same size and seed give the same bytes, so a message can be compared with a fresh Pattern.
// Without the i >> 8 term the bytes would repeat every 256; with it, seed 1 gives 31 at index 0
// but 32 at index 256, so swapped blocks show up.
inline Bytes Pattern(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed * 31 + i * 7 + (i >> 8));
    return bytes;
}

// What a client saw, in order: "connected", "disconnected", "error:<kind>".
struct ClientRecord {
    std::vector<std::string> events;
    std::vector<Bytes> reliable, unreliable;

    // The callbacks hold this record's address: it must neither move nor be destroyed while the
    // client can still call them. Assigning {} to the record is fine, since that empties the
    // vectors in place.
    std::unique_ptr<platform::transport::KcpClient> Make(const platform::transport::KcpConfig& config,
                                                         std::shared_ptr<platform::transport::DatagramNetwork> net) {
        return std::make_unique<platform::transport::KcpClient>(
            [this] { events.push_back("connected"); },
            [this](std::span<const std::uint8_t> m, KcpChannel c) {
                (c == KcpChannel::Reliable ? reliable : unreliable).emplace_back(m.begin(), m.end());
            },
            [this] { events.push_back("disconnected"); },
            [this](ErrorCode e, const std::string&) {
                events.push_back(std::string("error:") + platform::transport::ErrorCodeName(e));
            },
            config, std::move(net));
    }
};

// A server that records and, when asked, echoes reliable messages back.
struct ServerRecord {
    std::vector<int> connected, disconnected;
    std::vector<std::pair<int, ErrorCode>> errors;
    std::vector<std::pair<int, Bytes>> reliable, unreliable;
    bool echo = false;
    // Read once, in Make, so a test changes it before calling that.
    platform::transport::KcpServerLimits limits;
    // Declared last and therefore destroyed first, while the vectors its callbacks append to still
    // exist.
    std::unique_ptr<platform::transport::KcpServer> server;

    void Make(const platform::transport::KcpConfig& config, std::shared_ptr<platform::transport::DatagramNetwork> net) {
        server = std::make_unique<platform::transport::KcpServer>(
            [this](int id) { connected.push_back(id); },
            [this](int id, std::span<const std::uint8_t> m, KcpChannel c) {
                (c == KcpChannel::Reliable ? reliable : unreliable).emplace_back(id, Bytes(m.begin(), m.end()));
                // Looked up when a message arrives, so echo can be switched on after Make. The
                // reply is sent from inside the server's own message callback.
                if (echo && c == KcpChannel::Reliable) server->Send(id, m, c);
            },
            [this](int id) { disconnected.push_back(id); },
            [this](int id, ErrorCode e, const std::string&) { errors.emplace_back(id, e); }, config, std::move(net),
            limits);
    }
};

}  // namespace transport_testing
