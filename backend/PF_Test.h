#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

class PlayFabManager;

// A developer tool for trying parts of the backend client by hand: each entry raises a bus event as a screen
// would, calls one operation of a part, or works out a level from a test amount of experience. In developer
// builds only; nothing in the game calls it.
class PF_Test : public engine::Component {
public:
    void OnCreated() override;

    void SelectFreeDrive();
    void StartFreeDrive();
    void OnRewardedVideoAdWatchToEarnRewarded();
    void OnRewardedVideoAdLuckyRewarded();
    void SearchFriendsWithPlayFabIdTest();
    void AddFriendWithPlayFabIdTest();
    void RemoveFriendWithPlayFabIdTest();
    // Spends `texp` level by level and logs the level it reaches; what is left stays for the next run.
    void ExpLevelTest();
    // The experience summed over the levels up to `level`. Past the highest level the rules cover it returns
    // what it has summed.
    int GetCurrentLevelMaxExperience(int level);
    void GetProfileMissionDataTest();
    // Starts, pays for and confirms one purchase, each sent without waiting; every answer is ignored.
    void PayForPurchaseTest();

    // Every entry of the developer menu that takes no argument, by label, in menu order.
    struct Entry {
        const char* label;
        void (PF_Test::*run)();
    };
    static const std::vector<Entry>& MenuEntries();

    engine::Ref<PlayFabManager> playFabManager;
    int watchToEarnAdDataTestIndex = 0;
    std::string playFabId;
    int texp = 1500;
    int level = 0;
};

}  // namespace Jov
