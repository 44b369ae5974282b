#pragma once

#include <string>
#include <vector>

namespace MAVO3::Server::Domain::Models {
struct RandomPlayer;
}  // namespace MAVO3::Server::Domain::Models

// The online-play functions: which truck and driver each player of a room uses, then the look of one
// player's truck and driver. Neither answer touches the client's caches; both go to the room and spawn code.
// The namespace of the game's developer scripts begins with an underscore and a capital, which C++ reserves,
// so the underscore moves to the end: DEV_.
namespace DEV_::Scripts::PlayFab::PF_Azure::Azure_Multiplayer {

// "MultiplayerRandomPlayerGetFunction": the room's players with their selected truck and driver, as room
// player records. The room manager always gets an answer: an error envelope brings an empty list.
class RealPlayerData {
public:
    static constexpr const char* kFunctionName = "MultiplayerRandomPlayerGetFunction";
    // An empty room sends nothing.
    static void Run(int firstIndex, int actorNumber, const std::vector<MAVO3::Server::Domain::Models::RandomPlayer>& players);
};

// "MultiplayerPlayerTruckInfoGetFunction": the look of one player's truck and driver. The answer names its
// player, so answers arriving in any order still match their players.
class MultiplayerTruckCharacterData {
public:
    static constexpr const char* kFunctionName = "MultiplayerPlayerTruckInfoGetFunction";
    static void Run(const std::string& playFabId, const std::string& truckInstanceId, const std::string& characterInstanceId);
};

// Computer-driven room players: not offered, so it does nothing.
class RandomPlayerAIData {
public:
    static void Run(int firstIndex, int actorNumber, int count);
};

}  // namespace DEV_::Scripts::PlayFab::PF_Azure::Azure_Multiplayer

namespace Jov {

// The online-play functions of the cloud-function part, each forwarding to its wrapper.
class PF_AzureMultiplayer {
public:
    void OnlinePlayerList(int firstIndex, int actorNumber, const std::vector<MAVO3::Server::Domain::Models::RandomPlayer>& players);
    void MultiplayerTruckCharacter(const std::string& playFabId, const std::string& truckInstanceId,
                                   const std::string& characterInstanceId);
    void RandomPlayerAI(int firstIndex, int actorNumber, int count);
};

}  // namespace Jov
