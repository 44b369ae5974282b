#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/backend/sdk/AuthenticationContext.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "platform/backend/sdk/PlayFabSettings.h"
#include "platform/backend/sdk/SdkJson.h"
#include "platform/backend/sdk/Transport.h"

namespace engine {
class Runtime;
}

namespace platform::backend {

template <class Result>
using ResultCallback = std::function<void(const Result&)>;
using ErrorCallback = std::function<void(const PlayFabError&)>;

// The backend SDK of one engine run: takes calls, hands them to the transport, and runs exactly one handler
// per call from Pump(), once per frame on the main thread, never inside the call and never in the frame the
// call was made. How calls travel is the transport's business.
class PlayFabSdk {
public:
    explicit PlayFabSdk(engine::Runtime& runtime);
    ~PlayFabSdk();
    PlayFabSdk(const PlayFabSdk&) = delete;
    PlayFabSdk& operator=(const PlayFabSdk&) = delete;

    // The SDK of the current engine run.
    static PlayFabSdk& Current();

    void SetTransport(std::shared_ptr<Transport> transport);
    bool HasTransport() const { return transport_ != nullptr; }

    // Delivers the answers of earlier frames. The engine runs it in its async stage each frame.
    void Pump();
    // No handler runs afterwards; pending calls are dropped.
    void Shutdown();

    PlayFabSettings& Settings() { return settings_; }
    const PlayFabSettings& Settings() const { return settings_; }

    const PlayFabAuthenticationContext& AuthenticationContext() const { return context_; }
    bool IsClientLoggedIn() const { return context_.IsClientLoggedIn(); }
    void ForgetAuthentication();

    // One call: serialise the request, send it, and later run exactly one of the two handlers.
    template <class Request, class Result>
    void Call(std::string_view name, const Request& request, ResultCallback<Result> onResult, ErrorCallback onError) {
        Json body = request;
        Send(name, std::move(body), [onResult = std::move(onResult)](const Json& data) {
            Result result = data.template get<Result>();
            return [onResult = std::move(onResult), result = std::move(result)] {
                if (onResult) onResult(result);
            };
        }, std::move(onError));
    }

    // ---- Test controls ----
    // The next call of this name fails with the error instead of reaching the service.
    void FailNextCall(const std::string& name, PlayFabError error);
    // Answers wait at least this many frames after their call, or this many seconds of game clock.
    void SetLatencyFrames(int frames) { latencyFrames_ = frames < 1 ? 1 : frames; }
    void SetLatencySeconds(double seconds) { latencySeconds_ = seconds; }
    // While held, answers wait; releasing lets them go at the next pump.
    void HoldAnswers(bool hold) { holding_ = hold; }
    // Every call answers ServiceUnavailable (503) without reaching the service.
    void SetServiceUnavailable(bool unavailable) { unavailable_ = unavailable; }
    int CallCount(const std::string& name) const;
    int PendingCount() const { return static_cast<int>(pending_.size()); }

private:
    using Delivery = std::function<void()>;
    // Turns an answer's data into the success delivery; throws when the data does not fit the result record.
    using ResultReader = std::function<Delivery(const Json& data)>;

    struct Pending {
        std::string name;
        std::uint64_t frame = 0;
        double madeAt = 0;
        ResultReader read;
        ErrorCallback onError;
        bool isSignIn = false;
    };
    struct Arrived {
        std::uint64_t id;
        Json message;
    };

    void Send(std::string_view name, Json body, ResultReader read, ErrorCallback onError);
    bool Due(const Pending& pending) const;
    void Deliver(const Pending& pending, const Json& message);
    void RunGuarded(const std::string& name, const std::function<void()>& work);

    engine::Runtime& runtime_;
    int hookId_ = 0;
    std::shared_ptr<Transport> transport_;
    PlayFabSettings settings_;
    PlayFabAuthenticationContext context_;
    std::uint64_t nextId_ = 1;
    std::uint64_t nextSeq_ = 1;
    std::unordered_map<std::uint64_t, Pending> pending_;
    std::deque<Arrived> arrived_;
    bool shutDown_ = false;

    std::map<std::string, std::deque<PlayFabError>, std::less<>> failNext_;
    std::map<std::string, int, std::less<>> callCounts_;
    int latencyFrames_ = 1;
    double latencySeconds_ = 0;
    bool holding_ = false;
    bool unavailable_ = false;
};

// The error record for an answer message that is not a success (also used by transports for their own faults).
PlayFabError ErrorFromAnswer(const Json& message);
Json ErrorMessage(int httpCode, PlayFabErrorCode code, const std::string& name, const std::string& message);

}  // namespace platform::backend
