// Feeds arbitrary datagrams to the transport's server side, as hostile senders could, from a few
// addresses and with the clock moving between them. Beyond "no crash, no leak, no undefined behaviour"
// (the sanitizers), it checks that the server never holds more connections than its limits allow.
//
// Input: records of [control u8][length u16 little-endian][datagram]. The control byte's low two bits pick
// the sender; bit 2 set means "advance the clock by (control >> 3) * 10 ms and tick" after the datagram.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/Clock.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/Log.h"
#include "platform/transport/MemoryNetwork.h"

namespace {

using namespace platform::transport;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Log::Info = [](std::string_view) {};
    Log::Warning = [](std::string_view) {};
    Log::Error = [](std::string_view) {};

    auto clock = std::make_shared<engine::SimClock>();
    auto network = MemoryNetwork::Create(clock);
    KcpConfig config;
    config.Timeout = 2000;
    // Echoed unreliable messages are bundled, so the bundling send path runs beside the bundle reader.
    config.UnreliableBundleInterval = 5;
    KcpServerLimits limits;
    limits.MaxConnections = 3;
    limits.MaxHandshakes = 2;
    KcpServer* self = nullptr;
    KcpServer server(
        [](int) {},
        // Echo what arrives, so the send path is exercised too.
        [&self](int id, std::span<const std::uint8_t> message, KcpChannel channel) { self->Send(id, message, channel); },
        [](int) {}, [](int, ErrorCode, const std::string&) {}, config, network, limits);
    self = &server;
    if (!server.Start(25555)) __builtin_trap();

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t control = data[at];
        const std::size_t length = std::size_t(data[at + 1]) | (std::size_t(data[at + 2]) << 8);
        at += 3;
        const std::size_t take = length < size - at ? length : size - at;
        const Endpoint from = Endpoint::Ipv4(0x0A000001 + (control & 3), std::uint16_t(40000 + (control & 3)));
        server.Receive(from, std::span<const std::uint8_t>(data + at, take));
        at += take;
        if (control & 4) {
            clock->Advance((control >> 3) * 0.010);
            server.Tick();
        }
        if (server.ConnectionCount() > limits.MaxConnections) __builtin_trap();
    }
    clock->Advance(0.05);
    server.Tick();
    return 0;
}
