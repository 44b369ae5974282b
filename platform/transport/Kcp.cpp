/*
 * Carries messages reliably and in order over datagrams, after the KCP protocol. Send cuts
 * messages into sendQueue_; Flush moves what the windows allow into sendBuffer_, where segments
 * stay until acknowledged, and packs them with acks and probes for output_. Input takes in the
 * peer's datagrams, releases acknowledged segments and sorts data into receiveBuffer_, from which
 * MoveReady passes the gapless part to receiveQueue_ for Receive. Time is what Update was last
 * given, and nothing is flushed before its first call.
 */
#include "platform/transport/Kcp.h"

#include <algorithm>
#include <cstring>

namespace platform::transport {

namespace {

constexpr std::uint32_t kRtoMin = 30;         // nodelay floor
constexpr std::uint32_t kRtoDefault = 100;    // floor otherwise
constexpr std::uint32_t kRtoMax = 60000;
constexpr std::uint32_t kAskSend = 1;         // we must ask the peer for its window
constexpr std::uint32_t kAskTell = 2;         // we must tell the peer ours
// Milliseconds between probes of a closed window: the first wait, and below it the longest one.
constexpr std::uint32_t kProbeInit = 7000;
constexpr std::uint32_t kProbeLimit = 120000;
constexpr std::uint32_t kThreshMin = 2;
constexpr std::uint32_t kMaxFragments = 255;  // the fragment field is one byte

// Sequence numbers and timestamps wrap; compare them by signed distance.
std::int32_t Diff(std::uint32_t later, std::uint32_t earlier) { return static_cast<std::int32_t>(later - earlier); }

void Store32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint32_t Get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

}  // namespace

Kcp::Kcp(std::uint32_t conversation, Output output) : conv_(conversation), output_(std::move(output)) {
    buffer_.reserve(mtu_);
}

// Reads the first message without any connection state. It must be a data segment numbered 0 that
// is a whole message by itself; anything else gives an empty span. The result points into
// `segments` and lives no longer than that memory.
std::span<const std::uint8_t> Kcp::OpeningMessage(std::span<const std::uint8_t> segments, std::uint32_t conversation) {
    if (segments.size() < std::size_t(kOverhead)) return {};
    const std::uint8_t* p = segments.data();
    const std::uint32_t length = Get32(p + 20);
    if (Get32(p) != conversation || p[4] != kPush || p[5] != 0 || Get32(p + 12) != 0 ||
        length > segments.size() - kOverhead)
        return {};
    return segments.subspan(kOverhead, length);
}

std::size_t Kcp::MaxMessageSize() const {
    // Receive needs all fragments of a message in receiveQueue_ together, and MoveReady stops
    // filling that at rcvWnd_. A window of 128 allows 127 fragments, one of 1000 the full 255.
    const std::uint32_t fragments = std::min<std::uint32_t>(kMaxFragments, rcvWnd_ > 1 ? rcvWnd_ - 1 : 1);
    return std::size_t(fragments) * mss_;
}

// Returns 0, -1 for an empty message or -2 for one that is too long; on failure nothing is queued.
// The segments get their sequence numbers only in Flush.
int Kcp::Send(std::span<const std::uint8_t> data) {
    if (data.empty()) return -1;
    // Rounds up: 2500 bytes at an mss_ of 1000 make 3 fragments.
    const std::size_t count = (data.size() + mss_ - 1) / mss_;
    if (data.size() > MaxMessageSize()) return -2;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t offset = i * mss_;
        const std::size_t size = std::min<std::size_t>(mss_, data.size() - offset);
        Segment segment;
        segment.data.assign(data.begin() + static_cast<std::ptrdiff_t>(offset),
                            data.begin() + static_cast<std::ptrdiff_t>(offset + size));
        // Counts the fragments still to follow, so three are marked 2, 1, 0 and the 0 ends the
        // message.
        segment.frg = static_cast<std::uint8_t>(count - i - 1);
        // Covers queued and unacknowledged bytes alike; ParseAck and ParseUna take them off again.
        waitSendBytes_ += size;
        sendQueue_.push_back(std::move(segment));
    }
    return 0;
}

// The size of the next whole message, -1 while it is absent or incomplete, or -2 when its
// fragments do not count down properly.
int Kcp::PeekSize() const {
    if (receiveQueue_.empty()) return -1;
    const Segment& front = receiveQueue_.front();
    if (front.frg == 0) return static_cast<int>(front.data.size());
    if (receiveQueue_.size() < std::size_t(front.frg) + 1) return -1;
    // The fragments of one message count down to 0 without a gap; anything else is a broken peer.
    std::size_t total = 0;
    std::uint32_t expected = front.frg;
    for (const Segment& segment : receiveQueue_) {
        if (segment.frg != expected) return -2;
        total += segment.data.size();
        if (segment.frg == 0) break;
        --expected;
    }
    return static_cast<int>(total);
}

int Kcp::Receive(std::span<std::uint8_t> buffer) {
    const int size = PeekSize();
    if (size < 0) return size;
    // The message stays queued, so the caller can try again with a larger buffer.
    if (std::size_t(size) > buffer.size()) return -3;
    // Must be noted before the fragments are taken out, as their removal is what opens the window.
    const bool recover = receiveQueue_.size() >= rcvWnd_;
    std::size_t at = 0;
    for (;;) {
        Segment segment = std::move(receiveQueue_.front());
        receiveQueue_.pop_front();
        if (!segment.data.empty()) std::memcpy(buffer.data() + at, segment.data.data(), segment.data.size());
        at += segment.data.size();
        if (segment.frg == 0) break;
    }
    // The removal made room for segments that were in order but held back by a full queue.
    MoveReady();
    // The window had been closed: tell the peer at once that it is open again.
    if (recover && receiveQueue_.size() < rcvWnd_) probe_ |= kAskTell;
    return size;
}

// Stops at the first gap: with 5, 6 and 8 waiting and rcvNxt_ at 5, it moves 5 and 6 and waits for
// 7. rcvNxt_ is also the `una` reported to the peer, so it may pass only what has arrived.
void Kcp::MoveReady() {
    while (!receiveBuffer_.empty() && receiveBuffer_.front().sn == rcvNxt_ && receiveQueue_.size() < rcvWnd_) {
        receiveQueue_.push_back(std::move(receiveBuffer_.front()));
        receiveBuffer_.pop_front();
        ++rcvNxt_;
    }
}

void Kcp::UpdateAck(std::int32_t rtt) {
    // The timestamp an ack echoes comes from the peer: a round trip beyond the largest time-out is no
    // measurement, and held there it keeps the estimate's arithmetic within range.
    rtt = std::clamp<std::int32_t>(rtt, 0, std::int32_t(kRtoMax));
    // Zero stands for "no measurement yet"; the floor of 1 below keeps a later estimate from being
    // taken for that.
    if (srtt_ == 0) {
        srtt_ = rtt;
        rttval_ = rtt / 2;
    } else {
        const std::int32_t delta = rtt > srtt_ ? rtt - srtt_ : srtt_ - rtt;
        // With srtt_ 100, rttval_ 50 and a new 180, the deviation becomes (150 + 80) / 4 = 57 and
        // the mean (700 + 180) / 8 = 110. The time-out is then 110 + 228 = 338, if the interval is
        // no larger than 228 and the limits allow it.
        rttval_ = (3 * rttval_ + delta) / 4;
        srtt_ = (7 * srtt_ + rtt) / 8;
        if (srtt_ < 1) srtt_ = 1;
    }
    const std::uint32_t rto = std::uint32_t(srtt_) + std::max<std::uint32_t>(interval_, 4 * std::uint32_t(rttval_));
    rto_ = std::clamp(rto, minRto_, kRtoMax);
}

// The oldest unacknowledged number, or sndNxt_ when all is acknowledged. It has to be renewed
// after removals, because the ack range checks and the send window start from it.
void Kcp::ShrinkBuffer() { sndUna_ = sendBuffer_.empty() ? sndNxt_ : sendBuffer_.front().sn; }

void Kcp::ParseAck(std::uint32_t sn) {
    if (Diff(sn, sndUna_) < 0 || Diff(sn, sndNxt_) >= 0) return;
    for (auto it = sendBuffer_.begin(); it != sendBuffer_.end(); ++it) {
        if (it->sn == sn) {
            waitSendBytes_ -= it->data.size();
            sendBuffer_.erase(it);
            return;
        }
        // The buffer is in sequence order, so the segment was already acknowledged.
        if (Diff(sn, it->sn) < 0) return;
    }
}

// Cumulative: a `una` of 8 releases everything up to 7, even where the single acks were lost.
void Kcp::ParseUna(std::uint32_t una) {
    while (!sendBuffer_.empty() && Diff(una, sendBuffer_.front().sn) > 0) {
        waitSendBytes_ -= sendBuffer_.front().data.size();
        sendBuffer_.pop_front();
    }
}

// Counts how often a later segment was acknowledged before this one. With 4 and 5 outstanding and
// 6 the highest ack, both gain one; Flush resends them once the count reaches its threshold.
void Kcp::ParseFastAck(std::uint32_t sn) {
    if (Diff(sn, sndUna_) < 0 || Diff(sn, sndNxt_) >= 0) return;
    for (Segment& segment : sendBuffer_) {
        if (Diff(sn, segment.sn) < 0) break;
        if (sn != segment.sn) ++segment.fastack;
    }
}

void Kcp::ParseData(Segment&& segment) {
    const std::uint32_t sn = segment.sn;
    if (Diff(sn, rcvNxt_ + rcvWnd_) >= 0 || Diff(sn, rcvNxt_) < 0) return;
    // Searches from the back, where a segment arriving in order belongs, and so finds its place at
    // once in the usual case.
    auto it = receiveBuffer_.end();
    while (it != receiveBuffer_.begin()) {
        auto prev = std::prev(it);
        if (prev->sn == sn) return;  // a duplicate
        if (Diff(sn, prev->sn) > 0) break;
        it = prev;
    }
    receiveBuffer_.insert(it, std::move(segment));
    MoveReady();
}

// Takes a datagram of one or more segments. Returns 0, -1 for too few bytes or a foreign
// conversation, -2 for a length beyond the data, -3 for an unknown command. Segments ahead of a
// bad one have already taken effect by then.
int Kcp::Input(std::span<const std::uint8_t> data) {
    if (data.size() < std::size_t(kOverhead)) return -1;
    const std::uint32_t prevUna = sndUna_;
    bool gotAck = false;
    std::uint32_t maxAck = 0;
    const std::uint8_t* p = data.data();
    std::size_t left = data.size();

    while (left >= std::size_t(kOverhead)) {
        const std::uint32_t conv = Get32(p);
        const std::uint8_t cmd = p[4];
        const std::uint8_t frg = p[5];
        const std::uint16_t wnd = static_cast<std::uint16_t>(p[6] | (p[7] << 8));
        const std::uint32_t ts = Get32(p + 8);
        const std::uint32_t sn = Get32(p + 12);
        const std::uint32_t una = Get32(p + 16);
        const std::uint32_t len = Get32(p + 20);
        p += kOverhead;
        left -= kOverhead;
        if (conv != conv_) return -1;
        if (len > left) return -2;
        if (cmd != kPush && cmd != kAck && cmd != kWindowProbe && cmd != kWindowSize) return -3;

        // Every kind of segment carries the peer's free window and its `una`, so acks and probes
        // also release sent data.
        rmtWnd_ = wnd;
        ParseUna(una);
        ShrinkBuffer();

        if (cmd == kAck) {
            if (Diff(current_, ts) >= 0) UpdateAck(Diff(current_, ts));
            ParseAck(sn);
            ShrinkBuffer();
            if (!gotAck || Diff(sn, maxAck) > 0) maxAck = sn;
            gotAck = true;
        } else if (cmd == kPush) {
            if (Diff(sn, rcvNxt_ + rcvWnd_) < 0) {
                // Old segments are acknowledged again, as the peer may have missed the first ack
                // and would go on resending. Those beyond the window get none, since they are
                // dropped and must come again.
                acks_.emplace_back(sn, ts);
                if (Diff(sn, rcvNxt_) >= 0) {
                    Segment segment;
                    segment.conv = conv;
                    segment.cmd = cmd;
                    segment.frg = frg;
                    segment.wnd = wnd;
                    segment.ts = ts;
                    segment.sn = sn;
                    segment.una = una;
                    segment.data.assign(p, p + len);
                    ParseData(std::move(segment));
                }
            }
        } else if (cmd == kWindowProbe) {
            probe_ |= kAskTell;
        }
        p += len;
        left -= len;
    }

    // Done once with the highest ack, so a datagram full of acks counts as a single skip.
    if (gotAck) ParseFastAck(maxAck);

    // Congestion window growth: slow start below the threshold, then additive increase.
    if (Diff(sndUna_, prevUna) > 0 && cwnd_ < rmtWnd_) {
        const std::uint32_t mss = mss_;
        if (cwnd_ < ssthresh_) {
            ++cwnd_;
            incr_ += mss;
        } else {
            if (incr_ < mss) incr_ = mss;
            // Adds a fraction of a segment per call: with mss 1000 and incr_ 4000 it is 250 + 62 =
            // 312 bytes. cwnd_ follows once incr_ covers another whole segment.
            incr_ += (mss * mss) / incr_ + (mss / 16);
            if ((cwnd_ + 1) * mss <= incr_) cwnd_ = (incr_ + mss - 1) / (mss > 0 ? mss : 1);
        }
        if (cwnd_ > rmtWnd_) {
            cwnd_ = rmtWnd_;
            incr_ = rmtWnd_ * mss;
        }
    }
    return 0;
}

std::uint16_t Kcp::UnusedWindow() const {
    // Segments waiting behind a gap in receiveBuffer_ are not counted. The result is capped
    // because its header field has 16 bits.
    const std::size_t used = receiveQueue_.size();
    const std::uint32_t free = used < rcvWnd_ ? rcvWnd_ - std::uint32_t(used) : 0;
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(free, 0xFFFF));
}

// Appends a header in little-endian order; the caller adds the payload right behind it, having
// made room with FlushBufferIfFull.
void Kcp::Encode(const Segment& s, std::uint32_t length) {
    // Written in place: this runs for every segment and ack of every flush.
    const std::size_t at = buffer_.size();
    buffer_.resize(at + kOverhead);
    std::uint8_t* p = buffer_.data() + at;
    Store32(p, s.conv);
    p[4] = s.cmd;
    p[5] = s.frg;
    p[6] = static_cast<std::uint8_t>(s.wnd);
    p[7] = static_cast<std::uint8_t>(s.wnd >> 8);
    Store32(p + 8, s.ts);
    Store32(p + 12, s.sn);
    Store32(p + 16, s.una);
    Store32(p + 20, length);
}

void Kcp::EmitBuffer() {
    if (buffer_.empty()) return;
    output_(buffer_);
    buffer_.clear();
}

// Keeps datagrams within mtu_. A header with a payload of mss_ is exactly mtu_, so a full segment
// fits an emptied buffer.
void Kcp::FlushBufferIfFull(std::size_t needed) {
    if (buffer_.size() + needed > mtu_) EmitBuffer();
}

// Writes acks first, then window probes, then data, sharing datagrams where they fit. Data is sent
// if new, timed out or skipped by enough later acks; the congestion window is adjusted last.
void Kcp::Flush() {
    if (!updated_) return;
    const std::uint32_t current = current_;

    Segment control;
    control.conv = conv_;
    control.cmd = kAck;
    control.wnd = UnusedWindow();
    control.una = rcvNxt_;

    for (const auto& [sn, ts] : acks_) {
        FlushBufferIfFull(kOverhead);
        control.sn = sn;
        control.ts = ts;
        Encode(control, 0);
    }
    acks_.clear();

    // The peer's window is closed: probe it now and then until it opens.
    if (rmtWnd_ == 0) {
        // The first flush that sees the closed window only starts the wait of 7000 ms. Later waits
        // grow by half, 10500 then 15750, up to the limit.
        if (probeWait_ == 0) {
            probeWait_ = kProbeInit;
            tsProbe_ = current + probeWait_;
        } else if (Diff(current, tsProbe_) >= 0) {
            probeWait_ = std::max(probeWait_, kProbeInit);
            probeWait_ += probeWait_ / 2;
            probeWait_ = std::min(probeWait_, kProbeLimit);
            tsProbe_ = current + probeWait_;
            probe_ |= kAskSend;
        }
    } else {
        tsProbe_ = 0;
        probeWait_ = 0;
    }
    control.sn = 0;
    control.ts = 0;
    if (probe_ & kAskSend) {
        control.cmd = kWindowProbe;
        FlushBufferIfFull(kOverhead);
        Encode(control, 0);
    }
    if (probe_ & kAskTell) {
        control.cmd = kWindowSize;
        FlushBufferIfFull(kOverhead);
        Encode(control, 0);
    }
    probe_ = 0;

    std::uint32_t cwnd = std::min(sndWnd_, rmtWnd_);
    if (!noCwnd_) cwnd = std::min(cwnd_, cwnd);

    // With sndUna_ 10 and a window of 4, numbers 10 to 13 may be outstanding. One lost segment at
    // the front therefore holds back new ones until it is acknowledged.
    while (Diff(sndNxt_, sndUna_ + cwnd) < 0 && !sendQueue_.empty()) {
        Segment segment = std::move(sendQueue_.front());
        sendQueue_.pop_front();
        segment.conv = conv_;
        segment.cmd = kPush;
        segment.wnd = control.wnd;
        segment.ts = current;
        segment.sn = sndNxt_++;
        segment.una = rcvNxt_;
        segment.resendts = current;
        segment.rto = rto_;
        segment.fastack = 0;
        segment.xmit = 0;
        sendBuffer_.push_back(std::move(segment));
    }

    // Zero or less turns fast resending off by a threshold the count does not reach in practice.
    const std::uint32_t resent = fastResend_ > 0 ? std::uint32_t(fastResend_) : 0xFFFFFFFFu;
    // Without nodelay the first time-out gets an eighth more: 225 ms for an rto_ of 200.
    const std::uint32_t rtoMin = nodelay_ == 0 ? (rto_ >> 3) : 0;
    bool lost = false;
    bool change = false;

    for (Segment& segment : sendBuffer_) {
        bool needSend = false;
        if (segment.xmit == 0) {
            needSend = true;
            segment.xmit = 1;
            segment.rto = rto_;
            segment.resendts = current + segment.rto + rtoMin;
        } else if (Diff(current, segment.resendts) >= 0) {
            needSend = true;
            ++segment.xmit;
            if (nodelay_ == 0) {
                // At an rto_ of 200, repeated time-outs give 400 and 800 here. Below, nodelay 1
                // gives 300 and 450, while nodelay 2 and above adds half of rto_ each time: 300
                // and 400.
                segment.rto += std::max(segment.rto, rto_);
            } else {
                const std::uint32_t step = nodelay_ < 2 ? segment.rto : rto_;
                segment.rto += step / 2;
            }
            segment.resendts = current + segment.rto;
            lost = true;
        } else if (segment.fastack >= resent) {
            // After fastLimit_ sendings a segment is repeated only on time-out; zero or less sets
            // no limit.
            if (int(segment.xmit) <= fastLimit_ || fastLimit_ <= 0) {
                needSend = true;
                ++segment.xmit;
                segment.fastack = 0;
                segment.resendts = current + segment.rto;
                change = true;
            }
        }
        if (!needSend) continue;
        // Stamped anew for each sending, because the ack echoes it and the round trip is measured
        // from it.
        segment.ts = current;
        segment.wnd = control.wnd;
        segment.una = rcvNxt_;
        FlushBufferIfFull(kOverhead + segment.data.size());
        Encode(segment, static_cast<std::uint32_t>(segment.data.size()));
        buffer_.insert(buffer_.end(), segment.data.begin(), segment.data.end());
        if (segment.xmit >= deadLink_) dead_ = true;
    }
    EmitBuffer();

    // A fast resend shows that later data still gets through, so the window is only about halved:
    // 20 in flight and a threshold of 2 give 12. A time-out is handled after it and wins, falling
    // back to 1.
    if (change) {
        const std::uint32_t inflight = sndNxt_ - sndUna_;
        ssthresh_ = std::max(inflight / 2, kThreshMin);
        cwnd_ = ssthresh_ + resent;
        incr_ = cwnd_ * mss_;
    }
    if (lost) {
        ssthresh_ = std::max(cwnd / 2, kThreshMin);
        cwnd_ = 1;
        incr_ = mss_;
    }
    if (cwnd_ < 1) {
        cwnd_ = 1;
        incr_ = mss_;
    }
}

void Kcp::Update(std::uint32_t nowMs) {
    current_ = nowMs;
    if (!updated_) {
        updated_ = true;
        tsFlush_ = current_;
    }
    std::int32_t slap = Diff(current_, tsFlush_);
    // A clock that jumped by 10 s or more either way restarts the schedule instead of stalling or
    // catching up.
    if (slap >= 10000 || slap < -10000) {
        tsFlush_ = current_;
        slap = 0;
    }
    if (slap >= 0) {
        tsFlush_ += interval_;
        // Missed flushes are skipped: due at 100 with an interval of 10 but called at 135, it
        // flushes once and is next due at 145.
        if (Diff(current_, tsFlush_) >= 0) tsFlush_ = current_ + interval_;
        Flush();
    }
}

// Segments already cut keep their size, so the size should be set before anything is sent.
bool Kcp::SetMtu(int mtu) {
    if (mtu < 50 || mtu < kOverhead) return false;
    mtu_ = static_cast<std::uint32_t>(mtu);
    mss_ = mtu_ - kOverhead;
    buffer_.reserve(mtu_);
    return true;
}

void Kcp::SetNoDelay(int nodelay, std::uint32_t interval, int resend, bool noCwnd) {
    nodelay_ = nodelay;
    // Overwrites the floor set by SetMinRto, which must therefore be called after this.
    minRto_ = nodelay ? kRtoMin : kRtoDefault;
    interval_ = std::clamp<std::uint32_t>(interval, 1, 5000);
    fastResend_ = resend;
    noCwnd_ = noCwnd;
}

void Kcp::SetMinRto(std::uint32_t minRtoMs) {
    // Takes effect with the next measured round trip, when UpdateAck computes rto_ again.
    minRto_ = std::clamp<std::uint32_t>(minRtoMs, 1, kRtoMax);
}

void Kcp::SetWindowSize(std::uint32_t sendWindow, std::uint32_t receiveWindow) {
    // Zero leaves a window as it is.
    if (sendWindow > 0) sndWnd_ = sendWindow;
    // The receive window must hold the largest message's fragments.
    if (receiveWindow > 0) rcvWnd_ = std::max<std::uint32_t>(receiveWindow, 2);
}

}  // namespace platform::transport
