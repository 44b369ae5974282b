#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
class Runtime;
}

namespace platform::hub {

class HubConnection;

// The realtime hub, in process: one per engine runtime (engine::Runtime::Current().System<HubService>()).
// It answers only once installed, at its base address; every address below it is a hub path. A presented
// access token must be one the backend issued (the installer gives the check); a connection without a token
// is let in, since the hub is only installed in developer builds, for their test screen. Client methods are
// delivered on the hub's own receive thread, in the order they were sent.
class HubService {
public:
    using TokenCheck = std::function<bool(std::string_view token)>;

    explicit HubService(engine::Runtime&);
    ~HubService();
    HubService(const HubService&) = delete;
    HubService& operator=(const HubService&) = delete;

    void Install(std::string baseUrl, TokenCheck tokenCheck);
    bool Installed() const;

    // Why a start to this address with this token is refused, or "" when it is let in.
    std::string Admit(const std::string& url, const std::string& token) const;
    void Started(std::shared_ptr<HubConnection> connection);
    // The hub's side of an invocation: "SendMessage"(user, text) sends "ReceiveMessage"(user, text) to every
    // started connection. Other methods are accepted and go nowhere.
    void Received(const std::string& method, const std::string& first, const std::string& second);

    // Test controls.
    void RefuseUrl(std::string url);
    // Sends a client method to every started connection, as the hub's server side would.
    void Push(const std::string& method, const std::string& first, const std::string& second);
    // Returns once everything queued so far has been delivered.
    void FlushReceives();
    int StartedConnections() const;
    // Invocations the hub received, oldest first, as "method(first, second)".
    std::vector<std::string> Invocations() const;

private:
    struct Delivery {
        std::shared_ptr<HubConnection> connection;
        std::string method, first, second;
    };
    void ReceiveLoop();

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::string baseUrl_;
    TokenCheck tokenCheck_;
    bool installed_ = false;
    std::set<std::string> refused_;
    std::vector<std::shared_ptr<HubConnection>> started_;
    std::vector<std::string> invocations_;
    std::deque<Delivery> queue_;
    bool delivering_ = false;
    bool stopping_ = false;
    std::thread receiver_;
};

}  // namespace platform::hub
