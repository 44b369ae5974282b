#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace platform::transport {

// One end of a KCP conversation: an ARQ protocol over datagrams. Messages handed to Send are split into
// segments of at most Mss() bytes, numbered, windowed and retransmitted until acknowledged; Input takes
// the datagrams the peer sent; Receive gives whole messages back in order.
//
// Segment header, 24 bytes little-endian: conversation u32, command u8, fragment u8 (counts down to 0 over
// one message's fragments), window u16 (free receive slots), timestamp u32, sequence number u32,
// unacknowledged number u32 (the next sequence number the sender expects), length u32; then the data.
// Several segments share one datagram up to the MTU.
class Kcp {
public:
    static constexpr int kOverhead = 24;
    static constexpr std::uint8_t kPush = 81;
    static constexpr std::uint8_t kAck = 82;
    static constexpr std::uint8_t kWindowProbe = 83;
    static constexpr std::uint8_t kWindowSize = 84;

    using Output = std::function<void(std::span<const std::uint8_t> datagram)>;

    Kcp(std::uint32_t conversation, Output output);

    // The data of the first segment of `segments` when it is a push numbered 0 that holds a whole message
    // of `conversation` (a conversation's opening message); empty otherwise. Reads nothing past the input.
    static std::span<const std::uint8_t> OpeningMessage(std::span<const std::uint8_t> segments,
                                                        std::uint32_t conversation);

    // Queues one message. 0 on success; -1 for an empty message, -2 when it needs more fragments than the
    // receive window or the fragment field allows.
    int Send(std::span<const std::uint8_t> data);
    // Feeds one datagram from the peer. 0 on success; below 0 when it is malformed or of another
    // conversation (segments before the bad one have been taken).
    int Input(std::span<const std::uint8_t> data);
    // The size of the next whole message; -1 when none is complete, -2 when the queued fragments do not
    // form a message (a peer breaking the protocol).
    int PeekSize() const;
    // Takes the next whole message into `buffer`. Its size, or -1 none ready, -2 corrupt, -3 too small.
    int Receive(std::span<std::uint8_t> buffer);

    // Advances the clock; flushes when the interval has passed.
    void Update(std::uint32_t nowMs);
    // Whether Update has run yet, and when it flushes next: until then it only advances the clock.
    bool Updated() const { return updated_; }
    std::uint32_t NextFlushMs() const { return tsFlush_; }
    // What an Update before NextFlushMs does: the clock moves on, nothing is sent.
    void AdvanceClock(std::uint32_t nowMs) {
        if (updated_ && static_cast<std::int32_t>(nowMs - current_) > 0) current_ = nowMs;
    }
    // Sends acks, probes, new segments within the window and due retransmissions now.
    void Flush();
    // Whether Flush would have new segments or window messages to send. Acks alone do not count: they
    // wait for the next interval's flush or ride along with the next data, as with any delayed ack, and
    // the round-trip estimate and so the time-out already allow for one interval of that wait.
    bool HasPendingOutput() const { return !sendQueue_.empty() || probe_ != 0; }

    bool SetMtu(int mtu);
    // nodelay 0 off, 1 on, 2 on with the gentlest back-off; interval in ms; resend 0 off; noCwnd true
    // switches the congestion window off. Resets the time-out floor to the mode's own (30 ms on, 100 off).
    void SetNoDelay(int nodelay, std::uint32_t interval, int resend, bool noCwnd);
    // The lowest retransmission time-out in ms (kept within 1 and 60000); call after SetNoDelay.
    void SetMinRto(std::uint32_t minRtoMs);
    void SetWindowSize(std::uint32_t sendWindow, std::uint32_t receiveWindow);
    void SetDeadLink(std::uint32_t transmissions) { deadLink_ = transmissions; }

    std::uint32_t Mss() const { return mss_; }
    std::uint32_t ReceiveWindow() const { return rcvWnd_; }
    // The largest message Send accepts (and, with the same settings, the largest a peer can send).
    std::size_t MaxMessageSize() const;
    // Segments waiting to be sent or acknowledged.
    std::size_t WaitSend() const { return sendBuffer_.size() + sendQueue_.size(); }
    // Bytes of message data in those segments.
    std::size_t WaitSendBytes() const { return waitSendBytes_; }
    // True once a segment has been sent MaxRetransmits times without an ack.
    bool Dead() const { return dead_; }
    std::uint32_t RoundTripEstimate() const { return srtt_; }
    std::uint32_t RetransmissionTimeout() const { return rto_; }

private:
    struct Segment {
        std::uint32_t conv = 0;
        std::uint8_t cmd = 0;
        std::uint8_t frg = 0;
        std::uint16_t wnd = 0;
        std::uint32_t ts = 0;
        std::uint32_t sn = 0;
        std::uint32_t una = 0;
        std::uint32_t resendts = 0;
        std::uint32_t rto = 0;
        std::uint32_t fastack = 0;
        std::uint32_t xmit = 0;
        std::vector<std::uint8_t> data;
    };

    void UpdateAck(std::int32_t rtt);
    void ShrinkBuffer();
    void ParseAck(std::uint32_t sn);
    void ParseUna(std::uint32_t una);
    void ParseFastAck(std::uint32_t sn);
    void ParseData(Segment&& segment);
    void MoveReady();
    std::uint16_t UnusedWindow() const;
    void Encode(const Segment& segment, std::uint32_t length);
    void FlushBufferIfFull(std::size_t needed);
    void EmitBuffer();

    std::uint32_t conv_;
    Output output_;
    std::uint32_t mtu_ = 1400;
    std::uint32_t mss_ = 1400 - kOverhead;
    std::uint32_t sndUna_ = 0, sndNxt_ = 0, rcvNxt_ = 0;
    std::uint32_t ssthresh_ = 2;
    std::int32_t rttval_ = 0, srtt_ = 0;
    std::uint32_t rto_ = 200, minRto_ = 100;
    std::uint32_t sndWnd_ = 32, rcvWnd_ = 128, rmtWnd_ = 128, cwnd_ = 0, incr_ = 0;
    std::uint32_t probe_ = 0, probeWait_ = 0, tsProbe_ = 0;
    std::uint32_t current_ = 0, interval_ = 100, tsFlush_ = 100;
    int nodelay_ = 0;
    bool updated_ = false;
    std::uint32_t deadLink_ = 20;
    bool dead_ = false;
    int fastResend_ = 0;
    int fastLimit_ = 5;
    bool noCwnd_ = false;

    std::deque<Segment> sendQueue_, sendBuffer_, receiveQueue_, receiveBuffer_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> acks_;  // (sn, ts)
    std::vector<std::uint8_t> buffer_;
    std::size_t waitSendBytes_ = 0;
};

}  // namespace platform::transport
