/*
 * Queues an SDK's answer on the runtime, as a real-time timer for a positive latency and otherwise
 * as a next-frame post.
 */
#include "platform/detail/DeliverLater.h"

#include "engine/Runtime.h"

namespace platform::detail {

void DeliverLater(engine::Runtime& runtime, double latencySeconds, std::function<void()> answer) {
    if (latencySeconds > 0)
        runtime.AddTimer(runtime.TimeData().realTime + latencySeconds, std::move(answer));
    else
        runtime.PostNextFrame(std::move(answer));
}

}  // namespace platform::detail
