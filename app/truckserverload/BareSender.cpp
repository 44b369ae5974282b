/*
 * Replays the sizes of another sender's datagrams to loopback sockets, so that the cost of the
 * sending alone can be read from one thread's CPU clock. Start opens the sockets and launches both
 * threads. SendLoop takes new sizes from the shared record every millisecond and sends that many
 * filler bytes, while ReadLoop empties the receivers. The threads share only the stop flag and the
 * receivers opened before they start; the counters are atomic because other threads read them.
 */
#include "BareSender.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <span>

#include "platform/transport/KcpTypes.h"

namespace transport = platform::transport;

namespace {

constexpr std::uint32_t Loopback = 0x7F000001;  // 127.0.0.1
constexpr std::size_t LargestDatagram = 65536;

}  // namespace

// At least one receiver, since SendLoop indexes destinations_ without checking for an empty list.
BareSender::BareSender(std::shared_ptr<transport::DatagramNetwork> network, SentDatagrams& follow, std::size_t receivers,
                       std::optional<unsigned> processor)
    : network_(std::move(network)), follow_(follow), receiverCount_(std::max<std::size_t>(1, receivers)), processor_(processor) {}

BareSender::~BareSender() { Stop(); }

// A failure returns before any thread exists, so Stop then has nothing to join.
bool BareSender::Start() {
    // The socket kinds the server and its clients open: the transport's default configuration.
    const transport::KcpConfig config;
    socket_ = network_->Open(0, config);
    if (!socket_) return false;
    for (std::size_t i = 0; i < receiverCount_; ++i) {
        auto receiver = network_->Open(0, config);
        if (!receiver) return false;
        destinations_.push_back(transport::Endpoint::Ipv4(Loopback, receiver->LocalPort()));
        receivers_.push_back(std::move(receiver));
    }
    // The reader starts first, so the receivers are already being emptied when datagrams arrive.
    reader_ = std::thread([this] { ReadLoop(); });
    sender_ = std::thread([this] { SendLoop(); });
    pthread_getcpuclockid(sender_.native_handle(), &cpuClock_);
    return true;
}

// May be called again, as the destructor does: a joined thread is no longer joinable.
void BareSender::Stop() {
    stop_ = true;
    if (sender_.joinable()) sender_.join();
    if (reader_.joinable()) reader_.join();
}

void BareSender::SendLoop() {
    pthread_setname_np(pthread_self(), "bare-sender");
    if (processor_) {
        cpu_set_t only;
        CPU_ZERO(&only);
        CPU_SET(*processor_, &only);
        pthread_setaffinity_np(pthread_self(), sizeof only, &only);
    }
    const std::vector<std::uint8_t> payload(LargestDatagram, 0x5A);
    std::vector<std::uint16_t> sizes;
    std::size_t next = 0;
    // Only what the server sends from now on: it may have sent a great deal before.
    sizes.reserve(1u << 16);
    follow_.TakeNew(sizes);
    sizes.clear();
    auto wake = std::chrono::steady_clock::now();
    while (!stop_.load(std::memory_order_relaxed)) {
        sizes.clear();
        if (const std::uint64_t skipped = follow_.TakeNew(sizes))
            skipped_.fetch_add(skipped, std::memory_order_relaxed);
        for (const std::uint16_t size : sizes) {
            socket_->SendTo(destinations_[next], std::span<const std::uint8_t>(payload.data(), size));
            if (++next == destinations_.size()) next = 0;
            // Only this thread writes the counter, so a plain load and store is enough and spares
            // the measured thread an atomic read-modify-write.
            sent_.store(sent_.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        }
        // The server's tick interval: its sends come in bursts a millisecond apart.
        wake += std::chrono::milliseconds(1);
        const auto now = std::chrono::steady_clock::now();
        // After a late pass the schedule restarts from now, so lost milliseconds are not made up
        // with a run of passes without sleep.
        if (wake < now) wake = now;
        else std::this_thread::sleep_until(wake);
    }
}

void BareSender::ReadLoop() {
    pthread_setname_np(pthread_self(), "bare-receivers");
    std::vector<std::uint8_t> buffer(LargestDatagram);
    transport::Endpoint from;
    while (!stop_.load(std::memory_order_relaxed)) {
        // Drains each queue in turn and discards the data.
        for (const auto& receiver : receivers_)
            while (receiver->ReceiveFrom(from, buffer)) {
            }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
