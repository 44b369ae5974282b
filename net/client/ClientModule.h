#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/transport/Datagram.h"
#include "platform/transport/KcpClient.h"
#include "platform/transport/KcpTypes.h"

namespace TorvenNet::Client::Core {

// The client's end of the game-server connection: it owns one transport client, ticks it, queues outgoing
// frames and sends them once per send tick, and raises every received frame as a message on the matching
// hub of ClientEventHandler. Tick() and SendTick() run on the main thread; Send() may be called from any
// thread.
class ClientModule {
public:
    using Channel = platform::transport::KcpChannel;

    // `config` goes to the transport unchanged; `network` defaults to real UDP.
    explicit ClientModule(platform::transport::KcpConfig config,
                          std::shared_ptr<platform::transport::DatagramNetwork> network = nullptr);
    ~ClientModule();
    ClientModule(const ClientModule&) = delete;
    ClientModule& operator=(const ClientModule&) = delete;

    void Connect(const std::string& ip, int port);
    // Receives: the transport's callbacks and the hubs' handlers run inside this call.
    void Tick();
    // Queues the frame; nothing leaves before the next SendTick().
    void Send(std::vector<std::uint8_t> data, Channel channel);
    void Send(std::span<const std::uint8_t> data, Channel channel) { Send(std::vector<std::uint8_t>(data.begin(), data.end()), channel); }
    // Sends every queued frame, oldest first, including frames queued while it runs. A failed send is
    // logged and ends this send tick; the failed frame is lost, the rest wait for the next one.
    void SendTick();
    void Disconnect();
    // Decodes one received frame and raises its message on the hub of its kind. A frame that cannot be read,
    // or whose handler throws, throws; a kind without a hub is logged. It needs nothing of a connection.
    static void Dispatch(std::span<const std::uint8_t> frame);

private:
    void OnConnected();
    void OnData(std::span<const std::uint8_t> segment, Channel channel);
    void OnDisconnected();
    void OnError(platform::transport::ErrorCode error, const std::string& message);
    bool TakeOldest(std::pair<std::vector<std::uint8_t>, Channel>& out);

    std::unique_ptr<platform::transport::KcpClient> _client;
    // The send queue is a deque under a mutex rather than a lock-free ring. A frame that is queued must
    // leave (a reliable frame may be a room request or a ready flag), and an unbounded lock-free queue needs
    // a memory-reclamation scheme; a bounded ring would have to refuse frames when full. The lock is
    // uncontended in practice (the main thread queues nearly everything) and is held only for one push or
    // one pop, never across the transport's send, so senders on other threads are never held up by
    // the network.
    std::mutex queueMutex_;
    std::deque<std::pair<std::vector<std::uint8_t>, Channel>> _clientActionQueue;
    bool sending_ = false;      // inside the transport's send, during SendTick
    bool sendFailed_ = false;
    std::string sendError_;
};

}  // namespace TorvenNet::Client::Core
