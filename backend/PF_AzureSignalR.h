#pragma once

// "SignalRConnectionInfoGetFunction": the realtime hub's address and an access token for the signed-in player.
namespace Jov::PF::Azure_SignalR {

class SignalRConnectionData {
public:
    static constexpr const char* kFunctionName = "SignalRConnectionInfoGetFunction";
    // Opens the waiting overlay, then connects with the answer and announces it. The reply carries the token,
    // so it is never written to the log.
    static void Run();
};

}  // namespace Jov::PF::Azure_SignalR

namespace Jov {

// The hub function of the cloud-function part.
class PF_AzureSignalR {
public:
    void SignalRConnection();
};

}  // namespace Jov
