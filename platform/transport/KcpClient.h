#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/transport/Datagram.h"
#include "platform/transport/KcpTypes.h"

namespace platform::transport {

class KcpPeer;

// The client side of the transport: one connection to a server. Every callback runs on the thread that
// calls Tick(), during that call; a received segment is valid only during its callback. A connect that
// fails in any way (the name does not resolve, no answer, the socket cannot be opened) ends in the
// disconnected callback, after the error callback that says why.
class KcpClient {
public:
    using ConnectedHandler = std::function<void()>;
    using DataHandler = std::function<void(std::span<const std::uint8_t> message, KcpChannel channel)>;
    using DisconnectedHandler = std::function<void()>;
    using ErrorHandler = std::function<void(ErrorCode error, const std::string& reason)>;

    // `network` defaults to real UDP.
    KcpClient(ConnectedHandler onConnected, DataHandler onData, DisconnectedHandler onDisconnected, ErrorHandler onError, KcpConfig config,
              std::shared_ptr<DatagramNetwork> network = nullptr);
    ~KcpClient();
    KcpClient(const KcpClient&) = delete;
    KcpClient& operator=(const KcpClient&) = delete;

    // Starts connecting; the outcome arrives through the callbacks during later ticks. Ignored (with a
    // warning) while a connection is open or being opened.
    // A port outside 1..65535 fails like any other connect.
    void Connect(const std::string& address, int port);
    // Receives, runs the callbacks and the timers, and sends what is due.
    void Tick();
    // Sends one message. Before the handshake completes it is kept and sent after it.
    void Send(std::span<const std::uint8_t> message, KcpChannel channel);
    // Closes the connection (telling the server) and reports disconnected, at once.
    void Disconnect();

    bool Connected() const;
    bool Connecting() const;
    std::uint16_t LocalPort() const;

private:
    void Close();

    ConnectedHandler onConnected_;
    DataHandler onData_;
    DisconnectedHandler onDisconnected_;
    ErrorHandler onError_;
    KcpConfig config_;
    std::shared_ptr<DatagramNetwork> network_;
    std::unique_ptr<DatagramSocket> socket_;
    std::vector<std::uint8_t> receiveBuffer_ = std::vector<std::uint8_t>(65536);
    std::unique_ptr<KcpPeer> peer_;
    std::unique_ptr<KcpPeer> retired_;  // a finished connection, kept while its callback may still run
    Endpoint server_;
    bool active_ = false;           // between Connect and the disconnected callback
    bool failPending_ = false;      // a connect that failed before any datagram, reported at the next tick
    ErrorCode failCode_ = ErrorCode::Unexpected;
    std::string failText_;
};

}  // namespace platform::transport
