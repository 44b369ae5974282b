#pragma once

#include <functional>
#include <string_view>

namespace TorvenNet::Server {

// Where the server's log lines go. Empty outputs drop their lines.
struct ServerLog {
    using Output = std::function<void(std::string_view line)>;

    Output Info;
    Output Warning;
    Output Error;
};

}  // namespace TorvenNet::Server
