#pragma once

#include <string>

namespace Jov {

// Cloud functions of friends.
namespace PF::Azure_Friends {

// "FriendAddFunction": sent without a parameter; its answer carries nothing but the envelope's error.
class AddFriendData {
public:
    static constexpr const char* kFunctionName = "FriendAddFunction";
    static void Run(const std::string& itemInstanceId, const std::string& itemId);
};

}  // namespace PF::Azure_Friends

// The friends function of the cloud-function part.
class PF_AzureFriends {
public:
    void AddFriend(const std::string& itemInstanceId, const std::string& itemId);
};

}  // namespace Jov
