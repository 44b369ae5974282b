/*
 * Asks the server which truck and driver each player of a room uses and how one player's truck and
 * driver look, then passes the answers on as PlayFab events. A forwarder in PF_AzureMultiplayer
 * calls the matching static Run, which builds the request and gives Frame::Execute a callback for
 * the answer. The callback turns missing text into empty strings before it raises its events.
 * Nothing is kept here between calls, so the events are the one way a result leaves this code.
 */
#include "backend/PF_AzureMultiplayer.h"

#include <memory>

#include "backend/PF_Azure.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/online/MultiplayerCharacter.h"
#include "models/online/MultiplayerTruck.h"
#include "models/online/MultiplayerTruckCharacterRequest.h"
#include "models/online/MultiplayerTruckCharacterResponse.h"
#include "models/online/PlayerOnlineInstance.h"
#include "models/online/RandomPlayer.h"
#include "models/online/RandomPlayerAIRequest.h"
#include "models/online/RandomPlayerAIResponse.h"
#include "multiplayer/RuntimePlayer.h"

namespace DEV_::Scripts::PlayFab::PF_Azure::Azure_Multiplayer {

namespace M = MAVO3::Server::Domain::Models;
namespace Frame = Jov::PF::Frame;
using TorvenNet_::Management::Lobby::Runtime::RuntimePlayer;

void RealPlayerData::Run(int firstIndex, int actorNumber, const std::vector<M::RandomPlayer>& players) {
    // No event follows for an empty room either, so a caller must not wait for OnOnlinePlayer
    // after passing no players.
    if (players.empty()) return;
    // Starts as an existing empty list, not a null one, because the loop below pushes through the
    // pointer.
    M::List<M::Shared<M::RandomPlayer>> listed{M::Empty};
    // Each player is copied into a record of its own, so the request does not point into the
    // caller's vector.
    for (const M::RandomPlayer& player : players) listed->push_back(std::make_shared<M::RandomPlayer>(player));
    Frame::Execute<M::RandomPlayerAIRequest, M::RandomPlayerAIResponse>(
        {kFunctionName, ""}, M::RandomPlayerAIRequest(firstIndex, actorNumber, listed), [](const M::RandomPlayerAIResponse& response) {
            std::vector<RuntimePlayer> roomPlayers;
            if (response.playerOnlineInstanceList) {
                for (const auto& entry : *response.playerOnlineInstanceList) {
                    // Null entries are dropped, so the room list can be shorter than the answer's:
                    // three entries with one null give two players.
                    if (!entry) continue;
                    RuntimePlayer player;
                    // The connection id, master flag and ready flag are fixed here and do not come
                    // from the answer.
                    player.ConnectionId = 0;
                    player.PlayFabId = entry->PlayFabId.value_or("");
                    player.DisplayName = entry->DisplayName.value_or("");
                    player.TruckInstanceId = entry->TruckInstanceId.value_or("");
                    player.CharacterInstanceId = entry->CharacterInstanceId.value_or("");
                    player.IsMaster = false;
                    player.IsReady = true;
                    roomPlayers.push_back(std::move(player));
                }
            }
            Jov::Events::PlayFab::OnOnlinePlayer.Call(roomPlayers);
        },
        [] {
            // Listeners receive the same empty list as for an answer without players, so they
            // cannot tell the two cases apart.
            std::vector<RuntimePlayer> none;
            Jov::Events::PlayFab::OnOnlinePlayer.Call(none);
        });
}

void MultiplayerTruckCharacterData::Run(const std::string& playFabId, const std::string& truckInstanceId,
                                        const std::string& characterInstanceId) {
    engine::Log::Info("MultiplayerTruckCharacterData: 0 ");
    Frame::Execute<M::MultiplayerTruckCharacterRequest, M::MultiplayerTruckCharacterResponse>(
        {kFunctionName, ""}, M::MultiplayerTruckCharacterRequest(playFabId, truckInstanceId, characterInstanceId),
        [](const M::MultiplayerTruckCharacterResponse& response) {
            const std::string player = response.PlayFabId.value_or("");
            // A part the answer lacks becomes a default-constructed model, so both events below
            // fire for each answer and carry the same player id.
            M::MultiplayerCharacter character = response.multiplayerCharacter ? *response.multiplayerCharacter : M::MultiplayerCharacter{};
            M::MultiplayerTruck truck = response.multiplayerTruck ? *response.multiplayerTruck : M::MultiplayerTruck{};
            Jov::Events::PlayFab::OnMultiplayerCharacter.Call(player, character);
            Jov::Events::PlayFab::OnMultiplayerTruck.Call(player, truck);
            Jov::Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

void RandomPlayerAIData::Run(int, int, int) {}

}  // namespace DEV_::Scripts::PlayFab::PF_Azure::Azure_Multiplayer

namespace Jov {

namespace Azure_Multiplayer = DEV_::Scripts::PlayFab::PF_Azure::Azure_Multiplayer;

void PF_AzureMultiplayer::OnlinePlayerList(int firstIndex, int actorNumber,
                                           const std::vector<MAVO3::Server::Domain::Models::RandomPlayer>& players) {
    Azure_Multiplayer::RealPlayerData::Run(firstIndex, actorNumber, players);
}

void PF_AzureMultiplayer::MultiplayerTruckCharacter(const std::string& playFabId, const std::string& truckInstanceId,
                                                    const std::string& characterInstanceId) {
    Azure_Multiplayer::MultiplayerTruckCharacterData::Run(playFabId, truckInstanceId, characterInstanceId);
}

void PF_AzureMultiplayer::RandomPlayerAI(int firstIndex, int actorNumber, int count) {
    Azure_Multiplayer::RandomPlayerAIData::Run(firstIndex, actorNumber, count);
}

}  // namespace Jov
