/*
 * Tests the Kcp control block directly, without sockets or real time: datagrams leave through a
 * callback, come back through Input, and the clock is the number given to Update. Some tests check
 * exact header bytes or feed hand-built segments to a single block. Others join two blocks with
 * Pair, whose link delays, drops, reorders and duplicates traffic from a fixed random seed. There
 * Step moves time on and Drain collects finished messages, and a receiver that is not drained
 * eventually closes its window.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

#include "platform/transport/Kcp.h"

namespace {

using platform::transport::Kcp;
using Bytes = std::vector<std::uint8_t>;

// Reads little-endian, so the bytes D4 C3 B2 A1 give 0xA1B2C3D4. The top byte is widened to
// unsigned before the shift, because shifting it as an int could reach the sign bit. The caller
// must make sure that four bytes exist from at.
std::uint32_t Read32(const Bytes& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t(b[at + 3]) << 24);
}

// Content depends on both seed and position, so swapped or misplaced fragments show up in a
// comparison. Seed 3 starts 3, 10, 17, and values wrap at 256.
Bytes Message(std::size_t size, std::uint8_t seed) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
    return bytes;
}

// Two control blocks joined by a link that loses, reorders and duplicates datagrams, on a shared clock.
struct Pair {
    struct Packet {
        // Time on the shared clock from which the datagram may be delivered.
        std::uint32_t due;
        Bytes bytes;
    };
    std::deque<Packet> toB, toA;
    std::mt19937 random{7};
    double loss = 0, reorder = 0, duplicate = 0;
    std::uint32_t now = 0;
    // Both ends use the same conversation number, since Input refuses any other. The callbacks
    // capture this, so a Pair must not be copied or moved.
    Kcp a{0x11223344, [this](std::span<const std::uint8_t> d) { Carry(toB, d); }};
    Kcp b{0x11223344, [this](std::span<const std::uint8_t> d) { Carry(toA, d); }};

    // Decides loss once for the datagram, then draws a separate delay for each copy, so a
    // duplicate may arrive well apart from its twin.
    void Carry(std::deque<Packet>& queue, std::span<const std::uint8_t> datagram) {
        std::uniform_real_distribution<double> u(0, 1);
        if (u(random) < loss) return;
        const int copies = u(random) < duplicate ? 2 : 1;
        for (int i = 0; i < copies; ++i) {
            // Normally 5 ms. A reordered copy gets 0 to 39 ms more, so one delayed to 30 ms is
            // overtaken by datagrams sent up to 24 ms later.
            const std::uint32_t delay = 5 + (u(random) < reorder ? std::uint32_t(u(random) * 40) : 0);
            queue.push_back({now + delay, Bytes(datagram.begin(), datagram.end())});
        }
    }
    // Scans the whole queue because random delays leave it unsorted by due time. Anything the
    // receiving block sends meanwhile goes into the other queue, so this iterator stays valid.
    static void Deliver(std::deque<Packet>& queue, Kcp& to, std::uint32_t now) {
        for (auto it = queue.begin(); it != queue.end();) {
            // The signed difference keeps working when the clock wraps: now 2 and due 0xFFFFFFFE
            // give 4, which counts as due.
            if (static_cast<std::int32_t>(now - it->due) >= 0) {
                EXPECT_EQ(to.Input(it->bytes), 0);
                it = queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Delivery comes before Update, so what has just arrived can be answered in the same step. It
    // also means Input still works with the clock of the previous Update.
    void Step(std::uint32_t ms = 5) {
        now += ms;
        Deliver(toB, b, now);
        Deliver(toA, a, now);
        a.Update(now);
        b.Update(now);
    }
    // Reads until Receive returns a negative number, meaning no whole message is ready. The buffer
    // has the size of the largest message, so none is refused for lack of room.
    std::vector<Bytes> Drain(Kcp& k) {
        std::vector<Bytes> out;
        Bytes buffer(k.MaxMessageSize());
        for (int n; (n = k.Receive(buffer)) >= 0;) out.emplace_back(buffer.begin(), buffer.begin() + n);
        return out;
    }
};

TEST(KcpTest, PushSegmentCarriesTheTwentyFourByteLittleEndianHeader) {
    std::vector<Bytes> sent;
    Kcp kcp(0xA1B2C3D4, [&](std::span<const std::uint8_t> d) { sent.emplace_back(d.begin(), d.end()); });
    kcp.SetNoDelay(1, 10, 0, true);
    // The send and receive windows differ so that the header check below can tell which of them is
    // advertised: it must be 64, the receive window.
    kcp.SetWindowSize(32, 64);
    ASSERT_EQ(kcp.Send(Bytes{9, 8, 7}), 0);
    kcp.Update(1234);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& d = sent[0];
    ASSERT_EQ(d.size(), 24u + 3u);
    EXPECT_EQ(Read32(d, 0), 0xA1B2C3D4u);  // conversation
    EXPECT_EQ(d[4], Kcp::kPush);
    EXPECT_EQ(d[5], 0);                     // last fragment
    EXPECT_EQ(d[6] | (d[7] << 8), 64);      // free receive window
    EXPECT_EQ(Read32(d, 8), 1234u);         // timestamp
    EXPECT_EQ(Read32(d, 12), 0u);           // sequence number
    EXPECT_EQ(Read32(d, 16), 0u);           // unacknowledged
    EXPECT_EQ(Read32(d, 20), 3u);           // length
    EXPECT_EQ(Bytes(d.begin() + 24, d.end()), (Bytes{9, 8, 7}));
}

TEST(KcpTest, LongMessageIsSplitIntoFragmentsCountingDownAndReassembledWhole) {
    std::vector<Bytes> sent;
    Kcp kcp(1, [&](std::span<const std::uint8_t> d) { sent.emplace_back(d.begin(), d.end()); });
    kcp.SetMtu(124);  // 100 bytes of data per segment
    // The last argument switches the congestion window off, so that one Update can send all four
    // segments.
    kcp.SetNoDelay(1, 10, 0, true);
    const Bytes message = Message(350, 3);
    ASSERT_EQ(kcp.Send(message), 0);
    kcp.Update(0);
    ASSERT_EQ(sent.size(), 4u);  // one segment per datagram at this MTU
    std::vector<int> fragments;
    for (const Bytes& d : sent) fragments.push_back(d[5]);
    // Counting down lets the first fragment tell how many follow: 350 bytes make three full
    // segments of 100 and a last one of 50.
    EXPECT_EQ(fragments, (std::vector<int>{3, 2, 1, 0}));

    Kcp receiver(1, [](std::span<const std::uint8_t>) {});
    receiver.SetMtu(124);
    // Out of order: the message is complete only when every fragment is in.
    for (int i : {2, 0, 3}) ASSERT_EQ(receiver.Input(sent[std::size_t(i)]), 0);
    EXPECT_EQ(receiver.PeekSize(), -1);
    ASSERT_EQ(receiver.Input(sent[1]), 0);
    ASSERT_EQ(receiver.PeekSize(), 350);
    Bytes out(350);
    ASSERT_EQ(receiver.Receive(out), 350);
    EXPECT_EQ(out, message);

    // More fragments than the receive window (or the one-byte field) can hold are refused.
    kcp.SetWindowSize(32, 3);
    // The message still needs four fragments, but the receive window is now three. An empty
    // message has its own error code.
    EXPECT_EQ(kcp.Send(Message(350, 1)), -2);
    EXPECT_EQ(kcp.Send(Bytes{}), -1);
}

TEST(KcpTest, MalformedInputIsRefused) {
    Kcp kcp(5, [](std::span<const std::uint8_t>) {});
    // A bare acknowledgement header with no data, accepted as it stands. The variants below start
    // from it and spoil one property each, so a refusal can be traced to that property.
    Bytes good{5, 0, 0, 0, Kcp::kAck, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(kcp.Input(good), 0);
    Bytes shortOne(good.begin(), good.begin() + 23);
    EXPECT_LT(kcp.Input(shortOne), 0);
    Bytes otherConversation = good;
    otherConversation[0] = 6;
    EXPECT_LT(kcp.Input(otherConversation), 0);
    Bytes badCommand = good;
    badCommand[4] = 99;
    EXPECT_LT(kcp.Input(badCommand), 0);
    Bytes lengthPastEnd = good;
    lengthPastEnd[4] = Kcp::kPush;
    // The header claims ten bytes of data, but the datagram ends right after the header.
    lengthPastEnd[20] = 10;
    EXPECT_LT(kcp.Input(lengthPastEnd), 0);

    // Fragments that do not count down to 0 never form a message.
    Kcp receiver(5, [](std::span<const std::uint8_t>) {});
    // Builds a push segment with one byte of data. Only the low byte of sn is written, so it has
    // to stay below 256.
    auto push = [](std::uint32_t sn, std::uint8_t frg) {
        Bytes d{5, 0, 0, 0, Kcp::kPush, frg, 32, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(sn), 0, 0, 0,
                0, 0, 0, 0, 1, 0, 0, 0, 0xEE};
        return d;
    };
    ASSERT_EQ(receiver.Input(push(0, 1)), 0);
    ASSERT_EQ(receiver.Input(push(1, 5)), 0);
    // Each segment is well formed alone, so Input takes both. Fragment 1 promises a final fragment
    // 0, but 5 follows, and PeekSize reports this as -2 instead of the -1 used for a message still
    // incomplete.
    EXPECT_EQ(receiver.PeekSize(), -2);
}

// One retransmission mode for the lossy link test. The name becomes part of the test's name, so it
// must be unique and free of spaces.
struct LossCase {
    const char* name;
    int nodelay;
    int fastResend;
    bool noCwnd;
};

class KcpLossTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(KcpLossTest, EveryMessageArrivesOnceAndInOrderOverALossyLink) {
    const LossCase c = GetParam();
    Pair pair;
    pair.loss = 0.25;
    pair.reorder = 0.3;
    pair.duplicate = 0.05;
    for (Kcp* k : {&pair.a, &pair.b}) {
        k->SetNoDelay(c.nodelay, 10, c.fastResend, c.noCwnd);
        k->SetWindowSize(64, 64);
        k->SetMtu(400);
        // High enough that the repeated losses on this link do not get it declared dead.
        k->SetDeadLink(1000);
    }
    std::vector<Bytes> expected;
    for (int i = 0; i < 120; ++i) {
        // Sizes run from 1 to 700 bytes, so with 376 data bytes per segment some messages need
        // two. Message 50 needs 22 fragments, which still fits the window of 64. Seeds stay
        // distinct because there are fewer than 256 messages.
        expected.push_back(Message(i == 50 ? 8000 : std::size_t(1 + i * 13 % 700), std::uint8_t(i)));
        ASSERT_EQ(pair.a.Send(expected.back()), 0);
    }
    std::vector<Bytes> got;
    // The limit is simulated time, 200 seconds in steps of 5 ms, and only keeps a stalled transfer
    // from looping forever.
    for (int step = 0; step < 40000 && got.size() < expected.size(); ++step) {
        pair.Step();
        for (Bytes& m : pair.Drain(pair.b)) got.push_back(std::move(m));
    }
    ASSERT_EQ(got.size(), expected.size());
    EXPECT_EQ(got, expected);
    // Everything is acknowledged in the end.
    for (int step = 0; step < 4000 && pair.a.WaitSend() > 0; ++step) pair.Step();
    EXPECT_EQ(pair.a.WaitSend(), 0u);
    EXPECT_FALSE(pair.a.Dead());
}

INSTANTIATE_TEST_SUITE_P(Modes, KcpLossTest,
                         ::testing::Values(LossCase{"NoDelayFastResendNoCwnd", 1, 2, true},
                                           LossCase{"NormalWithCwnd", 0, 0, false},
                                           LossCase{"GentleBackOffWithCwnd", 2, 3, false}),
                         [](const auto& info) { return info.param.name; });

TEST(KcpTest, RoundTripEstimateFollowsTheLinkDelay) {
    Pair pair;
    pair.a.SetNoDelay(1, 5, 0, true);
    pair.b.SetNoDelay(1, 5, 0, true);
    for (int i = 0; i < 50; ++i) {
        pair.a.Send(Bytes{1});
        // If both ends send on each step, a segment stamped 5 reaches b at 10 and its
        // acknowledgement reaches a at 15. Input runs before Update, so the clock of a still reads
        // 10 and the sample is 10 - 5 = 5.
        for (int s = 0; s < 4; ++s) pair.Step();
        pair.Drain(pair.b);
    }
    // Five ms each way; the ack is timed against the clock of the last update, so 5 to 15 ms.
    EXPECT_GE(pair.a.RoundTripEstimate(), 5u);
    EXPECT_LE(pair.a.RoundTripEstimate(), 15u);
    EXPECT_LE(pair.a.RetransmissionTimeout(), 60u);
}

TEST(KcpTest, AcksEchoingAbsurdTimestampsKeepTheEstimateBounded) {
    Kcp kcp{0x11223344, [](std::span<const std::uint8_t>) {}};
    // Close to the largest positive signed value, so an echoed timestamp of 1 looks like a round
    // trip of about 24 days instead of one from the future. Adding up a few such samples would
    // overflow 32 bits.
    const std::uint32_t now = 0x7ffffff0u;
    kcp.Update(now);
    for (const std::uint32_t ts : {1u, 2u, 0x40000000u, 3u}) {
        Bytes ack(24, 0);
        const auto put32 = [&ack](std::size_t at, std::uint32_t v) {
            for (int i = 0; i < 4; ++i) ack[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        put32(0, 0x11223344);
        ack[4] = 82;  // ack
        ack[6] = 32;  // window
        put32(8, ts);
        // The odd timestamp does not make the segment malformed: it is accepted, and only the
        // estimate has to stay within bounds.
        EXPECT_EQ(kcp.Input(ack), 0);
    }
    EXPECT_LE(kcp.RoundTripEstimate(), 60000u);
    EXPECT_LE(kcp.RetransmissionTimeout(), 60000u);
}

TEST(KcpTest, LinkIsDeadAfterTooManyRetransmissions) {
    int datagrams = 0;
    Kcp kcp(1, [&](std::span<const std::uint8_t>) { ++datagrams; });
    kcp.SetNoDelay(1, 10, 0, true);
    kcp.SetDeadLink(5);
    kcp.Send(Bytes{1, 2, 3});
    std::uint32_t now = 0;
    // Nothing ever acknowledges the segment, so it is resent until the limit is hit. Stopping at
    // once keeps later sends out of the count.
    for (int i = 0; i < 2000 && !kcp.Dead(); ++i) kcp.Update(now += 10);
    EXPECT_TRUE(kcp.Dead());
    // The limit includes the first transmission: one original and four repeats.
    EXPECT_EQ(datagrams, 5);
}

TEST(KcpTest, FullReceiverClosesTheWindowAndSenderProbesUntilItOpens) {
    Pair pair;
    for (Kcp* k : {&pair.a, &pair.b}) {
        k->SetNoDelay(1, 10, 0, true);
        // The send window of 16 could take all twelve messages, so only the receive window of 4
        // holds the sender back.
        k->SetWindowSize(16, 4);
        k->SetDeadLink(1000);
    }
    for (int i = 0; i < 12; ++i) pair.a.Send(Bytes{static_cast<std::uint8_t>(i)});
    for (int i = 0; i < 100; ++i) pair.Step();
    // b reads nothing: only its window's worth left a, the rest waits.
    EXPECT_EQ(pair.a.WaitSend(), 4u);  // four read into its queue, four more buffered behind them
    // Once the reader drains, a window update lets the rest through.
    std::vector<Bytes> got;
    // Draining on each step frees room in b. The long limit leaves time for a to find out that the
    // window has opened again.
    for (int i = 0; i < 2000 && got.size() < 12; ++i) {
        pair.Step();
        for (Bytes& m : pair.Drain(pair.b)) got.push_back(std::move(m));
    }
    ASSERT_EQ(got.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(got[std::size_t(i)], Bytes{static_cast<std::uint8_t>(i)});
}

}  // namespace
