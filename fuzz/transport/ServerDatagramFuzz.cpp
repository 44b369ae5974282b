// Feeds arbitrary datagrams to the transport's server side, as hostile senders could, from a few
// addresses and with the clock moving between them. Beyond "no crash, no leak, no undefined behaviour"
// (the sanitizers), it checks that the server never holds more connections than its limits allow.
//
// Input: records of [control u8][length u16 little-endian][datagram]. The control byte's low two bits pick
// the sender; bit 2 set means "advance the clock by (control >> 3) * 10 ms and tick" after the datagram.
//
// The handshake needs what only the server's answers hold, so each sender listens for them, and two marks
// in a datagram are filled in before it is fed: an opening hello whose challenge is all zeros gets the last
// challenge its sender was sent, and a cookie of FF FF FF FF becomes the last cookie its sender was sent.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "engine/Clock.h"
#include "platform/transport/KcpPeer.h"
#include "platform/transport/KcpServer.h"
#include "platform/transport/Log.h"
#include "platform/transport/MemoryNetwork.h"

namespace {

using namespace platform::transport;

// What one sender has heard from the server.
struct Sender {
    std::unique_ptr<DatagramSocket> socket;
    HandshakeChallenge::Token challenge{};
    std::uint8_t cookie[4] = {0, 0, 0, 0};

    void Listen() {
        std::uint8_t buffer[2048];
        Endpoint from;
        while (const auto size = socket->ReceiveFrom(from, buffer)) {
            if (*size == KcpPeer::kChallengeDatagram && buffer[0] == KcpPeer::kChallengeChannel)
                std::memcpy(challenge.data(), buffer + KcpPeer::kHeader, challenge.size());
            else if (*size >= std::size_t(KcpPeer::kHeader) && (buffer[1] | buffer[2] | buffer[3] | buffer[4]))
                std::memcpy(cookie, buffer + 1, 4);
        }
    }

    void Fill(std::vector<std::uint8_t>& datagram) const {
        if (datagram.size() < std::size_t(KcpPeer::kHeader)) return;
        if (const auto hello = KcpPeer::OpeningHello(datagram); hello && hello->size() >= challenge.size()) {
            const std::size_t at = std::size_t(hello->data() - datagram.data());
            if (std::all_of(datagram.begin() + std::ptrdiff_t(at), datagram.begin() + std::ptrdiff_t(at + challenge.size()),
                            [](std::uint8_t b) { return b == 0; }))
                std::memcpy(datagram.data() + at, challenge.data(), challenge.size());
        }
        if ((datagram[1] & datagram[2] & datagram[3] & datagram[4]) == 0xFF) std::memcpy(datagram.data() + 1, cookie, 4);
    }
};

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

    Sender senders[4];
    for (int i = 0; i < 4; ++i) senders[i].socket = network->Open(std::uint16_t(40000 + i), config);
    std::vector<std::uint8_t> datagram;

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t control = data[at];
        const std::size_t length = std::size_t(data[at + 1]) | (std::size_t(data[at + 2]) << 8);
        at += 3;
        const std::size_t take = length < size - at ? length : size - at;
        const Endpoint from = Endpoint::Ipv4(0x0A000001 + (control & 3), std::uint16_t(40000 + (control & 3)));
        Sender& sender = senders[control & 3];
        datagram.assign(data + at, data + at + take);
        sender.Fill(datagram);
        server.Receive(from, datagram);
        at += take;
        if (control & 4) {
            clock->Advance((control >> 3) * 0.010);
            server.Tick();
        }
        for (Sender& s : senders) s.Listen();
        if (server.ConnectionCount() > limits.MaxConnections) __builtin_trap();
    }
    clock->Advance(0.05);
    server.Tick();
    return 0;
}
