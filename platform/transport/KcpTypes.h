#pragma once

#include <cstddef>
#include <cstdint>

namespace platform::transport {

// The two channels multiplexed on one socket: ordered and lossless, or one datagram per message (each
// message arrives whole or not at all, in any order).
enum class KcpChannel : std::uint8_t { Reliable = 1, Unreliable = 2 };

// Why the transport reported an error. The names are what the error log shows.
enum class ErrorCode {
    DnsResolve = 0,        // the host name did not resolve
    Timeout = 1,           // nothing received for too long, or the link died from retransmissions
    Congestion = 2,        // more queued for sending than the link can carry
    InvalidReceive = 3,    // the peer sent something this protocol cannot read
    InvalidSend = 4,       // a message that cannot be sent (empty, too large, not connected)
    ConnectionClosed = 5,  // the socket could not be opened or was closed
    Unexpected = 6,
};

const char* ErrorCodeName(ErrorCode code);

// The connection's configuration, handed over unchanged by its users.
struct KcpConfig {
    bool DualMode = true;                    // one IPv6 socket that also carries IPv4
    int RecvBufferSize = 1024 * 1024 * 7;    // socket buffer sizes (the system may grant less)
    int SendBufferSize = 1024 * 1024 * 7;
    int Mtu = 1200;                          // largest datagram sent, headers included
    bool NoDelay = true;                     // fast retransmission time-outs
    std::uint32_t Interval = 10;             // ms between internal updates
    int FastResend = 2;                      // resend after this many later acks (0: off)
    bool CongestionWindow = false;           // false switches the congestion window off
    std::uint32_t SendWindowSize = 128;      // segments
    std::uint32_t ReceiveWindowSize = 128;   // segments
    int Timeout = 10000;                     // ms without any datagram before the connection is given up
    std::uint32_t MaxRetransmits = 20;       // sends of one segment before the link counts as dead
    // Lowest retransmission time-out in ms, whatever the round-trip estimate says. 0 keeps the mode's own
    // floor: 30 ms with NoDelay, 100 ms without. On a short, lossy path a floor of a few ms (with a short
    // Interval) resends a lost segment far sooner; on a long path the estimate is above the floor anyway.
    std::uint32_t MinRto = 0;
    // Unreliable bundling, in ms. 0 sends every unreliable message in a datagram of its own at once. Above
    // 0, the unreliable messages sent to a connection wait and leave together, as few datagrams as the MTU
    // allows, once the oldest has waited this long (checked on every tick): fewer, larger datagrams for at
    // most this much more delay. Each message still arrives whole or not at all, as its own message.
    std::uint32_t UnreliableBundleInterval = 0;
    // The most a connection holds for sending, in message bytes: queued, sent but not yet acknowledged, or
    // waiting for the handshake. A peer that stops acknowledging would otherwise make this side keep all it
    // is sent; the send that would pass the cap is dropped and the connection ends with a congestion error.
    // It must exceed the largest reliable message (about 146 kB with the default MTU and window).
    std::size_t MaxUnacknowledgedBytes = 256 * 1024;
};

}  // namespace platform::transport
