#pragma once

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace Jov {

// Where the realtime hub is and the access token of its publish/subscribe connection, as the deployment sets
// them: one per engine runtime (engine::Runtime::Current().System<SignalRSettings>()). The token is a
// credential: it is asked for when a connection starts and never kept, logged or shown.
struct SignalRSettings {
    explicit SignalRSettings(engine::Runtime&) {}

    std::string hubBaseUrl;
    std::function<std::string()> pubSubAccessToken;
};

}  // namespace Jov
