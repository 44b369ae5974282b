#pragma once

#include <string>

#include "backend/PF_Part.h"

namespace Jov {

// The backend's friend operations: the friends list, another player's account and user data, adding and
// removing a friend. Nothing of their answers is kept in the game; each is only logged.
class PF_Friends : public PF_Part {
public:
    // Stores the owner and sends the friends-list read. The part is ready at once: the start-up never waits
    // on friends.
    void Init(PlayFabManager* pm);

    void GetFriends();
    void SearchFriendsWithPlayFabId(const std::string& playFabId);
    void AddFriendWithPlayFabId(const std::string& playFabId);
    // Removes the friend, then reads the removed player's user data.
    void RemoveFriendWithPlayFabId(const std::string& playFabId);
    // Another player's user data. Only the key names and sizes reach the log: the values are that player's.
    void GetUserData(const std::string& playFabId);
};

}  // namespace Jov
