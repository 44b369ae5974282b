#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/backend/sdk/SdkJson.h"

namespace platform::backend {

// One call on its way to the service: {"call", "ticket", "seq", "body"}.
struct WireCall {
    std::uint64_t id = 0;       // the facade's own handle for matching the answer
    std::uint64_t frame = 0;    // the frame the call was made in
    std::string call;
    std::string ticket;
    std::uint64_t seq = 0;      // per-session order
    Json body;
};

// Its answer: {"code": 200, "status": "OK", "data"} or {"code", "status", "error", "errorCode", "errorMessage",
// "errorDetails"}.
struct WireAnswer {
    std::uint64_t id = 0;
    Json message;
};

// Moves calls to the service and answers back. Submit returns at once; Drain hands over the answers that
// completed, in completion order, on the caller's (main) thread. A transport may execute a call only once
// every call submitted before it has been executed (one player's calls apply in order).
class Transport {
public:
    virtual ~Transport() = default;
    virtual void Submit(WireCall call) = 0;
    // currentFrame lets a transport that executes on the main thread run only the calls of earlier frames.
    virtual void Drain(std::uint64_t currentFrame, const std::function<void(WireAnswer)>& sink) = 0;
    // Stops executing; pending calls are dropped.
    virtual void Shutdown() = 0;
};

}  // namespace platform::backend
