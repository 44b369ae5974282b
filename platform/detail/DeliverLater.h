#pragma once

#include <functional>

namespace engine {
class Runtime;
}

namespace platform::detail {

// Hands an SDK's answer to the main thread as the device would: at the asynchronous-continuation stage of a
// later frame, once `latencySeconds` of real time (the runtime's clock, so tests never sleep) have passed.
// No latency still means a later frame, never inside the call that asked.
void DeliverLater(engine::Runtime& runtime, double latencySeconds, std::function<void()> answer);

}  // namespace platform::detail
