#pragma once

#include <string>

namespace MAVO3::Server::Domain::Models {
struct ViolationCount;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// Rewards and penalties decided by the backend: the level-up of a won street event and the check of traffic
// violations. The client writes the answer into its caches and tells the screens.
namespace PF::Azure_GamePlay {

// "ProfileCurrentLevelUpFunction": a won street event, by the name the event progress list gives it.
class EventCompletedData {
public:
    static constexpr const char* kFunctionName = "ProfileCurrentLevelUpFunction";
    static void Run(const std::string& eventName);
};

// "CheckViolationFunction": the fines for the violations counted since `currentData`; a mail tells the player
// of each kind that rose.
class ViolationCheckData {
public:
    static constexpr const char* kFunctionName = "CheckViolationFunction";
    static void Run(const MAVO3::Server::Domain::Models::ViolationCount& currentData,
                    const MAVO3::Server::Domain::Models::ViolationCount& newData);
};

}  // namespace PF::Azure_GamePlay

// The daily-login prize and the VIP bar.
namespace PF::Azure_Other {

// "DailyLoginClaimFunction": the day's prize of the running campaign.
class DailyLoginClaimData {
public:
    static constexpr const char* kFunctionName = "DailyLoginClaimFunction";
    static void Run();
};

// "VipFillFunction": fills the VIP bar up to a number of segments.
class VipFillData {
public:
    static constexpr const char* kFunctionName = "VipFillFunction";
    static void Run(int increaseRate);
};

}  // namespace PF::Azure_Other

// The gameplay functions of the cloud-function part, each forwarding to its wrapper.
class PF_AzureGamePlay {
public:
    void EventCompleted(const std::string& eventId);
    void ViolationCheck(const MAVO3::Server::Domain::Models::ViolationCount& currentData,
                        const MAVO3::Server::Domain::Models::ViolationCount& newData);
    void DailyLoginClaim();
    void VipFill(int increaseRate);
};

}  // namespace Jov
