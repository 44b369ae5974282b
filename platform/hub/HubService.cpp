/*
 * Runs the hub in process: Push queues one delivery per started connection, and a single receive
 * thread takes them from the front and calls the handlers. One mutex guards the settings, the
 * lists, the queue and the flags; it is released while a token check or a delivery runs outside
 * code. wake_ tells the thread of work or shutdown, and idle_ tells FlushReceives that the queue
 * has drained.
 */
#include "platform/hub/HubService.h"

#include <utility>

#include "platform/hub/HubConnection.h"

namespace platform::hub {

// The thread starts in the initializer list; receiver_ is declared last, so the mutex, queue and
// flags it uses are already constructed.
HubService::HubService(engine::Runtime&) : receiver_([this] { ReceiveLoop(); }) {}

HubService::~HubService() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Deliveries still waiting are dropped; one already running finishes before the join
        // returns.
        queue_.clear();
    }
    wake_.notify_all();
    receiver_.join();
}

void HubService::Install(std::string baseUrl, TokenCheck tokenCheck) {
    std::lock_guard lock(mutex_);
    baseUrl_ = std::move(baseUrl);
    tokenCheck_ = std::move(tokenCheck);
    installed_ = true;
}

bool HubService::Installed() const {
    std::lock_guard lock(mutex_);
    return installed_;
}

std::string HubService::Admit(const std::string& url, const std::string& token) const {
    TokenCheck check;
    {
        std::lock_guard lock(mutex_);
        // The base must end at a path boundary: with base "x/hub", "x/hub/chat" passes and
        // "x/hubs" does not.
        const bool underBase = installed_ && !baseUrl_.empty() && url.compare(0, baseUrl_.size(), baseUrl_) == 0 &&
                               (url.size() == baseUrl_.size() || url[baseUrl_.size()] == '/');
        const std::string address = url.substr(0, url.find('?'));
        if (!underBase) return "No hub answers at " + address;
        if (refused_.count(url) != 0) return "The hub refused the connection to " + address;
        check = tokenCheck_;
    }
    // The check runs on a copy after the lock is released, so it may call back into the hub
    // without deadlock. A token with no check installed is refused.
    if (!token.empty() && !(check && check(token))) return "The hub refused the access token (401 Unauthorized)";
    return "";
}

void HubService::Started(std::shared_ptr<HubConnection> connection) {
    std::lock_guard lock(mutex_);
    started_.push_back(std::move(connection));
}

void HubService::Received(const std::string& method, const std::string& first, const std::string& second) {
    {
        std::lock_guard lock(mutex_);
        invocations_.push_back(method + "(" + first + ", " + second + ")");
    }
    // Push locks the same non-recursive mutex, so the block above has to end first.
    if (method == "SendMessage") Push("ReceiveMessage", first, second);
}

void HubService::RefuseUrl(std::string url) {
    std::lock_guard lock(mutex_);
    refused_.insert(std::move(url));
}

void HubService::Push(const std::string& method, const std::string& first, const std::string& second) {
    {
        std::lock_guard lock(mutex_);
        for (const auto& connection : started_) queue_.push_back({connection, method, first, second});
    }
    wake_.notify_all();
}

void HubService::FlushReceives() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough, since the last delivery may still be running. A handler must
    // not call this: it would wait for its own delivery to end.
    idle_.wait(lock, [this] { return stopping_ || (queue_.empty() && !delivering_); });
}

int HubService::StartedConnections() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(started_.size());
}

std::vector<std::string> HubService::Invocations() const {
    std::lock_guard lock(mutex_);
    return invocations_;
}

void HubService::ReceiveLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) break;
        Delivery delivery = std::move(queue_.front());
        queue_.pop_front();
        delivering_ = true;
        lock.unlock();
        delivery.connection->Deliver(delivery.method, delivery.first, delivery.second);
        lock.lock();
        delivering_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    delivering_ = false;
    idle_.notify_all();
}

}  // namespace platform::hub
