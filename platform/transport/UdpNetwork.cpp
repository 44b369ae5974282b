#include "platform/transport/UdpNetwork.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/uio.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::transport {

namespace {

class UdpSocket final : public DatagramSocket {
public:
    UdpSocket(int fd, bool ipv6) : fd_(fd), ipv6_(ipv6) {
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        if (getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size) == 0)
            port_ = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port
                                                      : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    }
    ~UdpSocket() override { close(fd_); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool SendTo(const Endpoint& to, std::span<const std::uint8_t> datagram) override {
        ssize_t sent = -1;
        if (ipv6_) {
            sockaddr_in6 address{};
            address.sin6_family = AF_INET6;
            address.sin6_port = htons(to.Port);
            std::memcpy(&address.sin6_addr, to.Address.data(), 16);
            sent = sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&address), sizeof address);
        } else {
            if (!to.IsIpv4()) return false;
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(to.Port);
            std::memcpy(&address.sin_addr, to.Address.data() + 12, 4);
            sent = sendto(fd_, datagram.data(), datagram.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                          reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
        return sent == static_cast<ssize_t>(datagram.size());
    }

    // Reads in batches: one system call takes every datagram waiting (up to kBatch), the first straight
    // into the caller's buffer and the rest into this socket's own slots, handed out by the calls that
    // follow. A batch that came back short emptied the system's queue, so the next call reports nothing
    // without asking again: callers read until nothing is left, once per tick, and a datagram that arrived
    // meanwhile is read at the next tick. That saves the system call which would only say "nothing more"
    // after nearly every datagram.
    std::optional<std::size_t> ReceiveFrom(Endpoint& from, std::span<std::uint8_t> buffer) override {
        while (next_ < count_) {
            const Slot& slot = slots_[next_++];
            if (!slot.valid) continue;
            const std::size_t size = std::min(buffer.size(), slot.size);
            if (size) std::memcpy(buffer.data(), slot.bytes.data(), size);
            from = slot.from;
            return size;
        }
        if (drained_) {
            drained_ = false;
            return std::nullopt;
        }
        if (slots_.empty()) Prepare();
        // Slot 0 is the caller's buffer; the lengths of the names are in and out parameters.
        vectors_[0] = {buffer.data(), buffer.size()};
        for (std::size_t i = 0; i < kBatch; ++i) {
            addresses_[i].ss_family = AF_UNSPEC;
            headers_[i].msg_hdr.msg_namelen = sizeof addresses_[i];
            headers_[i].msg_hdr.msg_flags = 0;
        }
        int got = -1;
        for (;;) {
            got = recvmmsg(fd_, headers_.data(), kBatch, MSG_DONTWAIT, nullptr);
            // A port-unreachable report from an earlier send says nothing about the datagrams; go on.
            if (got < 0 && (errno == ECONNREFUSED || errno == EINTR)) continue;
            break;
        }
        if (got <= 0) return std::nullopt;
        const std::size_t received = static_cast<std::size_t>(got);
        drained_ = received < kBatch;
        count_ = received - 1;
        next_ = 0;
        for (std::size_t i = 1; i < received; ++i) {
            Slot& slot = slots_[i - 1];
            slot.size = headers_[i].msg_len;
            slot.valid = ToEndpoint(addresses_[i], slot.from);
        }
        if (ToEndpoint(addresses_[0], from)) return std::min<std::size_t>(headers_[0].msg_len, buffer.size());
        return ReceiveFrom(from, buffer);  // not an internet address (never seen on a UDP socket): skip it
    }

    std::uint16_t LocalPort() const override { return port_; }

private:
    static constexpr std::size_t kBatch = 8;
    static constexpr std::size_t kSlotSize = 65536;  // the largest datagram, so none is ever cut

    struct Slot {
        std::vector<std::uint8_t> bytes;
        std::size_t size = 0;
        Endpoint from;
        bool valid = false;
    };

    // Allocated at the first read: a socket that only sends never needs them.
    void Prepare() {
        slots_.resize(kBatch - 1);
        for (std::size_t i = 0; i < kBatch; ++i) {
            if (i > 0) {
                std::vector<std::uint8_t>& bytes = slots_[i - 1].bytes;
                bytes.resize(kSlotSize);
                vectors_[i] = {bytes.data(), bytes.size()};
            }
            headers_[i].msg_hdr.msg_iov = &vectors_[i];
            headers_[i].msg_hdr.msg_iovlen = 1;
            headers_[i].msg_hdr.msg_name = &addresses_[i];
        }
    }

    static bool ToEndpoint(const sockaddr_storage& address, Endpoint& to) {
        if (address.ss_family == AF_INET6) {
            const auto* a = reinterpret_cast<const sockaddr_in6*>(&address);
            std::memcpy(to.Address.data(), &a->sin6_addr, 16);
            to.Port = ntohs(a->sin6_port);
            return true;
        }
        if (address.ss_family == AF_INET) {
            const auto* a = reinterpret_cast<const sockaddr_in*>(&address);
            to = Endpoint::Ipv4(ntohl(a->sin_addr.s_addr), ntohs(a->sin_port));
            return true;
        }
        return false;
    }

    int fd_;
    bool ipv6_;
    std::uint16_t port_ = 0;
    std::vector<Slot> slots_;  // the rest of the last batch
    std::array<mmsghdr, kBatch> headers_{};
    std::array<iovec, kBatch> vectors_{};
    std::array<sockaddr_storage, kBatch> addresses_{};
    std::size_t count_ = 0, next_ = 0;
    bool drained_ = false;
};

void SetBuffers(int fd, const KcpConfig& config) {
    // The system may grant less than asked; that is not an error.
    if (config.RecvBufferSize > 0)
        setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &config.RecvBufferSize, sizeof config.RecvBufferSize);
    if (config.SendBufferSize > 0)
        setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &config.SendBufferSize, sizeof config.SendBufferSize);
}

}  // namespace

UdpNetwork::UdpNetwork(std::shared_ptr<const engine::Clock> clock)
    : clock_(clock ? std::move(clock) : std::make_shared<engine::WallClock>()) {}

std::uint32_t UdpNetwork::NowMs() const { return static_cast<std::uint32_t>(clock_->Now() * 1000.0); }

std::optional<Endpoint> UdpNetwork::Resolve(const std::string& host, std::uint16_t port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &results) != 0 || !results) return std::nullopt;
    std::optional<Endpoint> found;
    // Prefer IPv4: it works with both kinds of socket.
    for (int pass = 0; pass < 2 && !found; ++pass) {
        for (addrinfo* r = results; r && !found; r = r->ai_next) {
            if (pass == 0 && r->ai_family == AF_INET) {
                const auto* a = reinterpret_cast<const sockaddr_in*>(r->ai_addr);
                found = Endpoint::Ipv4(ntohl(a->sin_addr.s_addr), port);
            } else if (pass == 1 && r->ai_family == AF_INET6) {
                const auto* a = reinterpret_cast<const sockaddr_in6*>(r->ai_addr);
                Endpoint e;
                std::memcpy(e.Address.data(), &a->sin6_addr, 16);
                e.Port = port;
                found = e;
            }
        }
    }
    freeaddrinfo(results);
    return found;
}

std::unique_ptr<DatagramSocket> UdpNetwork::Open(std::uint16_t port, const KcpConfig& config) {
    if (config.DualMode) {
        const int fd = socket(AF_INET6, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            const int off = 0;
            setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
            SetBuffers(fd, config);
            sockaddr_in6 address{};
            address.sin6_family = AF_INET6;
            address.sin6_addr = in6addr_any;
            address.sin6_port = htons(port);
            if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
                return std::make_unique<UdpSocket>(fd, true);
            close(fd);
        }
        // No IPv6 on this machine: fall back to IPv4 alone.
    }
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return nullptr;
    SetBuffers(fd, config);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    address.sin_port = htons(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return nullptr;
    }
    return std::make_unique<UdpSocket>(fd, false);
}

}  // namespace platform::transport
