#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/backend/sdk/Transport.h"

namespace platform::backend::service {
class BackendService;
}

namespace platform::backend::embedded {

// The service running inside the game process, reached through the same JSON a networked service would get.
class EmbeddedTransport : public Transport {
public:
    enum class Mode {
        // Tests and scripted runs: at each pump, the calls of earlier frames run on the main thread in order.
        Inline,
        // The game: one worker thread runs the calls in order, keeping the database's file syncs off the frame.
        Worker,
    };

    EmbeddedTransport(std::shared_ptr<service::BackendService> service, Mode mode);
    ~EmbeddedTransport() override;

    void Submit(WireCall call) override;
    void Drain(std::uint64_t currentFrame, const std::function<void(WireAnswer)>& sink) override;
    void Shutdown() override;

    service::BackendService& service() { return *service_; }

private:
    WireAnswer Execute(const WireCall& call);
    void WorkerLoop();

    std::shared_ptr<service::BackendService> service_;
    Mode mode_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<WireCall> queued_;
    std::deque<WireAnswer> completed_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace platform::backend::embedded
