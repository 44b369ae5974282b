#pragma once

#include <time.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "SentDatagrams.h"
#include "platform/transport/Datagram.h"

// What sending costs with nothing else done: the baseline for a server's CPU per sent datagram. A thread
// of its own sends, through a socket of the same network the server's comes from, as many datagrams of the
// same sizes as the server sent, in the same bursts (give or take a millisecond: it follows the server's
// record once a millisecond), round robin to as many loopback receivers as the server has clients. So the
// two are measured in the same run, under the same load from the rest of the machine. The receivers are
// read on another thread, as the clients read theirs: a full receive queue drops a datagram before it is
// delivered, which would make the baseline cheaper than the server's sends.
class BareSender {
public:
    // `processor`: where the sending thread runs, if it is to be pinned. The reading thread runs wherever
    // the starting thread may.
    BareSender(std::shared_ptr<platform::transport::DatagramNetwork> network, SentDatagrams& follow,
               std::size_t receivers, std::optional<unsigned> processor);
    ~BareSender();
    BareSender(const BareSender&) = delete;
    BareSender& operator=(const BareSender&) = delete;

    // Opens the sockets and starts both threads. False when a socket cannot be opened.
    bool Start();
    void Stop();

    // The sending thread's CPU clock (valid once started) and what it has sent.
    clockid_t CpuClock() const { return cpuClock_; }
    std::uint64_t Sent() const { return sent_.load(std::memory_order_relaxed); }
    // Datagrams of the server's it could not follow (it fell more than the record behind).
    std::uint64_t Skipped() const { return skipped_.load(std::memory_order_relaxed); }

private:
    void SendLoop();
    void ReadLoop();

    std::shared_ptr<platform::transport::DatagramNetwork> network_;
    SentDatagrams& follow_;
    std::size_t receiverCount_;
    std::optional<unsigned> processor_;
    std::unique_ptr<platform::transport::DatagramSocket> socket_;
    std::vector<std::unique_ptr<platform::transport::DatagramSocket>> receivers_;
    std::vector<platform::transport::Endpoint> destinations_;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> sent_{0};
    std::atomic<std::uint64_t> skipped_{0};
    clockid_t cpuClock_{};
    std::thread sender_;
    std::thread reader_;
};
